/* General-purpose I/O driver interface: pins numbered from 0, levels 0
   (low) and 1 (high). No function reports a failure. */
#ifndef GPIO_H
#define GPIO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the level of input pin: 0 or 1. */
uint8_t Gpio_read(uint8_t pin);

/* Drives output pin to level (0 or 1). */
void Gpio_write(uint8_t pin, uint8_t level);

#ifdef __cplusplus
}
#endif

#endif /* GPIO_H */
