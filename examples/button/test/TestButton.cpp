#include "Button.h"
#include "MockGpio.h"
#include "unity_checks.h"

/* The check and call macros record the line they stand on: the runner's
   list and the result lines name these lines, so the layout of this file
   is part of its contract. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Button_init(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 0);

  Button_init();
}

void test_Button_press(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 0);
  Button_init();

  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL(Gpio_write, ButtonLampPin, 1);

  BT_EQ_U8_MSG(0, Button_poll(), "first sample");
  BT_EQ_U8_MSG(0, Button_poll(), "second sample");
  BT_EQ_U8_MSG(1, Button_poll(), "third sample settles");
}

void test_Button_bounce(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 0);
  Button_init();

  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 0);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);

  for (int sample = 0; sample < 5; ++sample) {
    BT_EQ_U8_MSG(0, Button_poll(), "a bounce restarts the count");
  }
}

void test_Button_release(void)
{
  BT_CALL(Gpio_write, ButtonLampPin, 0);
  Button_init();

  for (int sample = 0; sample < ButtonStableSamples; ++sample) {
    BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  }
  BT_CALL(Gpio_write, ButtonLampPin, 1);
  for (int sample = 0; sample < ButtonStableSamples; ++sample) {
    BT_CALL_RETURNS(Gpio_read, ButtonPin, 0);
  }
  BT_CALL(Gpio_write, ButtonLampPin, 0);

  for (int sample = 1; sample < 2 * ButtonStableSamples; ++sample) {
    Button_poll();
  }
  BT_EQ_U8_MSG(0, Button_poll(), "released again");
}
