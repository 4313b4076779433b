#include <stddef.h>

#include "Flash.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "cmock.h"
#include "unity.h"

/* The runner names the tests by these lines: keep the layout. The mocks
   are reset in setUp and verified and released in tearDown, the way a
   program run by UnityDefaultTestRun alone does it. */
void setUp(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  MockLed_Init();
  MockTimer_Init();
}

void tearDown(void) {
  MockLed_Verify();
  MockTimer_Verify();
  MockLed_Destroy();
  MockTimer_Destroy();
}

void test_Flash_blinkTwice(void)
{
  int i;
  for (i = 0; i < 2; ++i) {
    Led_on_CMockExpect(__LINE__);
    Timer_wait_CMockExpect(__LINE__, 100);
    Led_off_CMockExpect(__LINE__);
    Timer_wait_CMockExpect(__LINE__, 100);
  }
  UnityAssertEqualNumber(400, (int32_t)Flash_blink(2, 100), NULL, __LINE__, UnityStyleUnsigned32);
}

void test_Flash_blinkNone(void)
{
  UnityAssertEqualNumber(0, (int32_t)Flash_blink(0, 100), "no time spent", __LINE__, UnityStyleUnsigned32);
}

/* Fails on purpose: the module waits 50 ms where 100 ms are expected, and
   the report names the expectation's line. */
void test_Flash_wrongPeriodIsReported(void)
{
  Led_on_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 100);
  Led_off_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 100);
  (void)Flash_blink(1, 50);
}

/* Fails on purpose at verify: one blink expected, none made. */
void test_Flash_missingBlinkIsReported(void)
{
  Led_on_CMockExpect(__LINE__);
  (void)Flash_blink(0, 100);
}

void test_Flash_ignored(void)
{
  UnityIgnore("not on this board", __LINE__);
}
