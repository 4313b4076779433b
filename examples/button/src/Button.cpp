#include "Button.h"

#include "Gpio.h"

/* The settled state and how many samples in a row have differed from it. */
static struct {
  uint8_t Settled;
  uint8_t Differing;
} State;

void Button_init(void) {
  State.Settled = 0;
  State.Differing = 0;
  Gpio_write(ButtonLampPin, 0);
}

uint8_t Button_poll(void) {
  const uint8_t level = Gpio_read(ButtonPin) != 0 ? 1 : 0;
  if (level == State.Settled) {
    State.Differing = 0;
  } else if (++State.Differing == ButtonStableSamples) {
    State.Settled = level;
    State.Differing = 0;
    Gpio_write(ButtonLampPin, level);
  }
  return State.Settled;
}
