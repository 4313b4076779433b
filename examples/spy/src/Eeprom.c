/*
 * Writes a buffer to the chip in pieces that each stay within one page. A piece takes three steps
 * in order: write enable, then header and data under one chip select, then status polls until the
 * busy bit clears. The first failure ends the write, with earlier pages already sent.
 */
#include "Eeprom.h"

#include "Spi.h"

enum { kWriteEnable = 0x06, kWrite = 0x02, kReadStatus = 0x05, kBusy = 0x01 };

/* One command byte, with the chip selected around it. */
static SpiResult Eeprom_command(uint8_t command) {
  Spi_select(1);
  const SpiResult result = Spi_send(&command, 1);
  Spi_select(0);
  return result;
}

/* Polls the status register until the write in progress ends. */
static EepromResult Eeprom_waitReady(void) {
  for (uint16_t poll = 0; poll < EEPROM_MAX_POLLS; ++poll) {
    const uint8_t command = kReadStatus;
    uint8_t status = kBusy;
    Spi_select(1);
    const SpiResult sent = Spi_send(&command, 1);
    const SpiResult received = Spi_receive(&status, 1);
    Spi_select(0);
    /* Checked only after the chip is deselected, so an error return does not leave it selected. */
    if (sent != SPI_OK || received != SPI_OK) return EEPROM_BUS_ERROR;
    if ((status & kBusy) == 0) return EEPROM_OK;
  }
  return EEPROM_TIMEOUT;
}

EepromResult Eeprom_write(uint16_t address, const uint8_t* data, uint16_t length) {
  while (length > 0) {
    /* Bytes left in the current page: at address 30 room is 2, so 20 bytes go out as 2, 16 and 2. */
    const uint16_t room = (uint16_t)(EEPROM_PAGE_BYTES - address % EEPROM_PAGE_BYTES);
    const uint16_t chunk = length < room ? length : room;
    const uint8_t header[3] = {kWrite, (uint8_t)(address >> 8), (uint8_t)address};
    if (Eeprom_command(kWriteEnable) != SPI_OK) return EEPROM_BUS_ERROR;
    Spi_select(1);
    const SpiResult sentHeader = Spi_send(header, 3);
    const SpiResult sentData = Spi_send(data, chunk);
    Spi_select(0);
    if (sentHeader != SPI_OK || sentData != SPI_OK) return EEPROM_BUS_ERROR;
    const EepromResult ready = Eeprom_waitReady();
    if (ready != EEPROM_OK) return ready;
    address = (uint16_t)(address + chunk);
    data += chunk;
    length = (uint16_t)(length - chunk);
  }
  return EEPROM_OK;
}
