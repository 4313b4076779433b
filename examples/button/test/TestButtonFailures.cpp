#include "Button.h"
#include "MockGpio.h"
#include "unity_checks.h"

/* Tests that fail on purpose against the correct Button, one for each kind
   of report: the run shows what each failure prints. The lines are part of
   the checked-in output. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Button_wrongLevel(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 1);
  Button_init();
}

void test_Button_wrongPinAndLevel(void)
{
  BT_CALL(Gpio_write, 6, 1);
  Button_init();
}

void test_Button_checkFails(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 0);
  Button_init();
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_EQ_U8_MSG(1, Button_poll(), "pressed after one sample");
}

void test_Button_readNotMade(void)
{
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
}

void test_Button_readTooMany(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 0);
  Button_init();
  Button_poll();
}

void test_Button_writeEarly(void)
{
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 0);
  BT_CALL(Gpio_write, ButtonLampPin, 0);
  Button_init();
}

void test_Button_outOfMemory(void)
{
  /* A record takes at least 12 of the arena's bytes (32768 by default):
     4096 cannot fit, and the first that does not ends the test. */
  for (int record = 0; record < 4096; ++record) {
    BT_CALL_RETURNS(Gpio_read, ButtonPin, 0);
  }
}

void test_Button_ignored(void)
{
  BT_IGNORE_MSG("no lamp on this board");
  Button_init();
}
