#include "Button.h"
#include "MockGpio.h"
#include "unity.h"

/* Tests that fail on purpose against the correct Button, one for each kind
   of report: the run shows what each failure prints. The lines are part of
   the checked-in output. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Button_wrongLevel(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 1);
  Button_init();
}

void test_Button_wrongPinAndLevel(void)
{
  Gpio_write_CMockExpect(__LINE__, 6, 1);
  Button_init();
}

void test_Button_checkFails(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);
  Button_init();
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  UnityAssertEqualNumber(1, Button_poll(), "pressed after one sample",
                         __LINE__, UnityStyleUnsigned8);
}

void test_Button_readNotMade(void)
{
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
}

void test_Button_readTooMany(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);
  Button_init();
  Button_poll();
}

void test_Button_writeEarly(void)
{
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 0);
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);
  Button_init();
}

void test_Button_outOfMemory(void)
{
  /* A record takes at least 12 of the arena's bytes (32768 by default):
     4096 cannot fit, and the first that does not ends the test. */
  for (int record = 0; record < 4096; ++record) {
    Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 0);
  }
}

void test_Button_ignored(void)
{
  UnityIgnore("no lamp on this board", __LINE__);
  Button_init();
}
