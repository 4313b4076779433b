/* Debounces a push button on a Gpio input and shows its settled state on
   a lamp output. The settled state changes only after ButtonStableSamples
   samples in a row that differ from it; a bounce restarts the count. */
#ifndef BUTTON_H
#define BUTTON_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  ButtonPin = 2,          /* input: 1 while the button is pressed */
  ButtonLampPin = 7,      /* output: follows the settled state */
  ButtonStableSamples = 3 /* samples in a row that settle a change */
};

/* Settles on released and switches the lamp off: Gpio_write(7, 0). */
void Button_init(void);

/* Takes one sample of the button pin (Gpio_read(2)); when it settles a
   change, writes the new state to the lamp pin. Returns the settled state:
   1 pressed, 0 released. */
uint8_t Button_poll(void);

#ifdef __cplusplus
}
#endif

#endif /* BUTTON_H */
