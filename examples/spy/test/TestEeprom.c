#include <stddef.h>

#include "Eeprom.h"
#include "MockSpi.h"
#include "unity_checks.h"

/* Act, then assert: every bus call passes and is logged, with the bytes
   of each send; each test runs the driver once and then reads the log. */
void setUp(void) {
  Spi_select_CMockSpy();
  Spi_send_CMockSpy(SPI_OK);
  Spi_send_CMockSpyContents_data_By_length();
  Spi_receive_CMockSpy(SPI_OK);
}

void tearDown(void) {
}

static const uint8_t kBusy[1] = {0x01};
static const uint8_t kIdle[1] = {0x00};
static const uint8_t kData[6] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

/* The bytes of the i-th send, compared at the caller's line. */
static void CheckSent(uint32_t i, const uint8_t* expected, uint16_t length,
                      UnityLine line) {
  const Spi_send_CMockCall* call = Spi_send_CMockCallAt(i);
  if (call == NULL) {
    UnityFail("The driver made fewer sends.", line);
    return;
  }
  BT_EQ_U16_AT(line, length, call->length);
  BT_EQ_MEM_AT(line, expected, call->data_CMockContents, length);
}

/* Every select is released before the next one. */
static void CheckSelectsPaired(UnityLine line) {
  const uint32_t count = Spi_select_CMockCallCount();
  BT_EQ_U32_AT(line, 0, count % 2);
  for (uint32_t i = 0; i < count; ++i) {
    BT_EQ_U8_AT(line, i % 2 == 0 ? 1 : 0, Spi_select_CMockCallAt(i)->on);
  }
}

void test_Eeprom_writeWithinOnePage(void)
{
  static const uint8_t enable[1] = {0x06};
  static const uint8_t header[3] = {0x02, 0x00, 0x10};
  static const uint8_t busyThenIdle[2] = {0x01, 0x00};
  Spi_receive_CMockOutputSequence_buffer(busyThenIdle, 1, 2);

  BT_EQ_U8(EEPROM_OK, Eeprom_write(0x0010, kData, 4));

  BT_EQ_U32(5, Spi_send_CMockCallCount());
  CheckSent(0, enable, 1, BT_LINE);
  CheckSent(1, header, 3, BT_LINE);
  CheckSent(2, kData, 4, BT_LINE);
  BT_EQ_U32(2, Spi_receive_CMockCallCount());
  BT_CALLED_BEFORE(Spi_send, 2, Spi_receive, 0);
  CheckSelectsPaired(BT_LINE);
}

void test_Eeprom_writeSplitsAtThePageBoundary(void)
{
  static const uint8_t second[3] = {0x02, 0x00, 0x20};
  Spi_receive_CMockOutputSequence_buffer(kIdle, 1, 1);

  BT_EQ_U8(EEPROM_OK, Eeprom_write(0x001D, kData, 6));

  BT_EQ_U32(8, Spi_send_CMockCallCount());
  CheckSent(2, kData, 3, BT_LINE);
  CheckSent(5, second, 3, BT_LINE);
  CheckSent(6, kData + 3, 3, BT_LINE);
  /* The first page is done before the second is enabled. */
  BT_CALLED_BEFORE(Spi_receive, 0, Spi_send, 4);
  CheckSelectsPaired(BT_LINE);
}

void test_Eeprom_givesUpWhileBusy(void)
{
  Spi_receive_CMockOutputSequence_buffer(kBusy, 1, 1);

  BT_EQ_U8(EEPROM_TIMEOUT, Eeprom_write(0x0000, kData, 1));

  BT_EQ_U32(EEPROM_MAX_POLLS, Spi_receive_CMockCallCount());
  CheckSelectsPaired(BT_LINE);
}

void test_Eeprom_busErrorStopsTheWrite(void)
{
  static const SpiResult enableThenError[2] = {SPI_OK, SPI_ERROR};
  Spi_send_CMockReturnSequence(enableThenError, 2);

  BT_EQ_U8(EEPROM_BUS_ERROR, Eeprom_write(0x0000, kData, 6));

  BT_EQ_U32(3, Spi_send_CMockCallCount());
  BT_EQ_U32(0, Spi_receive_CMockCallCount());
  CheckSelectsPaired(BT_LINE);
}
