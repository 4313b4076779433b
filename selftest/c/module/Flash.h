/* A small C module under test: flashes the LED through the Led and Timer
   drivers. */
#ifndef FLASH_H
#define FLASH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Switches the LED on and off times times, waiting ms after each switch;
   returns the time spent in ms. */
uint32_t Flash_blink(uint8_t times, uint16_t ms);

#ifdef __cplusplus
}
#endif

#endif /* FLASH_H */
