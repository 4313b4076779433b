/* Tests of the C module Flash, written in C. The runner that runnergen
   writes from this file is C too; it resets, verifies and releases the
   Led and Timer mocks around every test. Two tests fail and one is
   ignored on purpose: the whole output is compared with checked-in text,
   and its lines name the lines of this file, so keep the layout. */
#include "Flash.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "unity_checks.h"
#include "unity_run.h"

static uint16_t s_period;

void setUp(void) { s_period = 100; }

void tearDown(void) {}

static void ExpectBlinks(int times) {
  int i;
  for (i = 0; i < times; ++i) {
    BT_CALL(Led_on);
    BT_CALL(Timer_wait, s_period);
    BT_CALL(Led_off);
    BT_CALL(Timer_wait, s_period);
  }
}

void test_Flash_blinkTwice(void)
{
  ExpectBlinks(2);
  BT_EQ_U32(400, Flash_blink(2, s_period));
}

void test_Flash_blinkNone(void)
{
  BT_EQ_U32_MSG(0, Flash_blink(0, s_period), "no time spent");
}

/* resetTest verifies what the test expected so far and starts it afresh:
   setUp runs again, so the period is back at 100 ms. */
void test_Flash_resetStartsAfresh(void)
{
  s_period = 20;
  ExpectBlinks(1);
  BT_EQ_U32(40, Flash_blink(1, 20));
  resetTest();
  BT_EQ_U16(100, s_period);
  ExpectBlinks(1);
  BT_EQ_U32(200, Flash_blink(1, s_period));
}

/* Fails on purpose: the module waits 50 ms where 100 ms are expected, and
   the report names the expectation's line. */
void test_Flash_wrongPeriodIsReported(void)
{
  BT_CALL(Led_on);
  BT_CALL(Timer_wait, 100);
  BT_CALL(Led_off);
  BT_CALL(Timer_wait, 100);
  (void)Flash_blink(1, 50);
}

/* Fails on purpose at verify: one blink expected, none made. */
void test_Flash_missingBlinkIsReported(void)
{
  BT_CALL(Led_on);
  (void)Flash_blink(0, 100);
}

void test_Flash_ignored(void)
{
  BT_IGNORE_MSG("not on this board");
}
