/* A serial EEPROM of 16-byte pages on the SPI bus: a write is split at
   each page boundary, every page write is enabled first and then polled
   until the chip is no longer busy. */
#ifndef EEPROM_H
#define EEPROM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EEPROM_PAGE_BYTES 16u
/* Status polls of one page write before it gives up. */
#define EEPROM_MAX_POLLS 8u

typedef enum { EEPROM_OK = 0, EEPROM_BUS_ERROR = 1, EEPROM_TIMEOUT = 2 } EepromResult;

/* Writes length bytes of data at address, page by page. */
EepromResult Eeprom_write(uint16_t address, const uint8_t* data, uint16_t length);

#ifdef __cplusplus
}
#endif

#endif /* EEPROM_H */
