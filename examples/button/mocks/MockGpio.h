/* Mock of the Gpio driver: records expected calls and checks the calls
   that the module under test makes. Every report ends the test through
   UnityFail or UnityAssertEqualNumber. */
#ifndef MOCKGPIO_H
#define MOCKGPIO_H

#include <stdint.h>

#include "Gpio.h"
#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Empty the whole shared arena, this module's queues and the numbering,
   and release GlobalOrderError; Init and Destroy do the same. */
void MockGpio_Init(void);
void MockGpio_Destroy(void);

/* Fails at the test's line for the first queue, in interface order, that
   still holds an expectation, then for a set GlobalOrderError. */
void MockGpio_Verify(void);

/* Expect one call with argument pin, compared as 0x and 2 hex digits; the
   call returns toReturn. A full arena fails the test at line. */
void Gpio_read_CMockExpectAndReturn(UnityLine line, uint8_t pin,
                                    uint8_t toReturn);

/* Expect one call with arguments pin and level, compared in that order,
   each as 0x and 2 hex digits. A full arena fails the test at line. */
void Gpio_write_CMockExpect(UnityLine line, uint8_t pin, uint8_t level);

#ifdef __cplusplus
}
#endif

#endif /* MOCKGPIO_H */
