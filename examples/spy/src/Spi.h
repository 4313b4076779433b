/* The SPI bus as the EEPROM driver sees it: the chip select, a send of
   bytes and a receive into a caller's buffer. */
#ifndef SPI_H
#define SPI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { SPI_OK = 0, SPI_ERROR = 1 } SpiResult;

/* Selects the chip (1) or releases it (0). */
void Spi_select(uint8_t on);

/* Sends length bytes of data. */
SpiResult Spi_send(const uint8_t* data, uint16_t length);

/* Receives length bytes into buffer. */
SpiResult Spi_receive(uint8_t* buffer, uint16_t length);

#ifdef __cplusplus
}
#endif

#endif /* SPI_H */
