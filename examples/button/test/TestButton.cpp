#include "Button.h"
#include "MockGpio.h"
#include "unity.h"

/* The expectations and checks pass __LINE__: the runner's list and the
   result lines name these lines, so the layout of this file is part of its
   contract. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Button_init(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);

  Button_init();
}

void test_Button_press(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);
  Button_init();

  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 1);

  UnityAssertEqualNumber(0, Button_poll(), "first sample", __LINE__,
                         UnityStyleUnsigned8);
  UnityAssertEqualNumber(0, Button_poll(), "second sample", __LINE__,
                         UnityStyleUnsigned8);
  UnityAssertEqualNumber(1, Button_poll(), "third sample settles", __LINE__,
                         UnityStyleUnsigned8);
}

void test_Button_bounce(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);
  Button_init();

  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 0);
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);

  for (int sample = 0; sample < 5; ++sample) {
    UnityAssertEqualNumber(0, Button_poll(), "a bounce restarts the count",
                           __LINE__, UnityStyleUnsigned8);
  }
}

void test_Button_release(void)
{
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);
  Button_init();

  for (int sample = 0; sample < ButtonStableSamples; ++sample) {
    Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 1);
  }
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 1);
  for (int sample = 0; sample < ButtonStableSamples; ++sample) {
    Gpio_read_CMockExpectAndReturn(__LINE__, ButtonPin, 0);
  }
  Gpio_write_CMockExpect(__LINE__, ButtonLampPin, 0);

  for (int sample = 1; sample < 2 * ButtonStableSamples; ++sample) {
    Button_poll();
  }
  UnityAssertEqualNumber(0, Button_poll(), "released again", __LINE__,
                         UnityStyleUnsigned8);
}
