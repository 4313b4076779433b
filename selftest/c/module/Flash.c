/*
 * Blinks the LED and adds up the waits it asks for, not measured time.
 */
#include "Flash.h"

#include "Led.h"
#include "Timer.h"

uint32_t Flash_blink(uint8_t times, uint16_t ms) {
  uint32_t spent = 0;
  uint8_t i;
  for (i = 0; i < times; ++i) {
    Led_on();
    Timer_wait(ms);
    Led_off();
    Timer_wait(ms);
    spent += 2u * ms;
  }
  return spent;
}
