/* Compiled as C99 only: the example's headers must stay plain C with C
   linkage, as a C project would include them. */
#include "Button.h"
#include "Gpio.h"
#include "MockGpio.h"
#include "cmock.h"
#include "unity.h"
#include "unity_checks.h"

void HeadersCompileAsC_expect(void);

void HeadersCompileAsC_expect(void) {
  Gpio_read_CMockExpectAndReturn(1, ButtonPin, 1);
  Gpio_write_CMockExpect(2, ButtonLampPin, 1);
  BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
  BT_CALL(Gpio_write, ButtonLampPin, 1);
  BT_EQ_U8(0, Button_poll());
}
