#include <stddef.h>

#include "MockI2c.h"
#include "Hygro.h"
#include "cmock.h"
#include "unity.h"

/* Tests that fail on purpose against the correct Hygro, one for each kind
   of report the options add: the run shows what each failure prints. The
   lines are part of the checked-in output. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Hygro_wrongCommand(void)
{
  static const uint8_t heater[2] = {0x30, 0x6D};
  I2c_write_CMockExpectAndReturn(__LINE__, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  I2c_write_CMockContents_data(__LINE__, heater, sizeof heater);
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Hygro_wrongSecondByte(void)
{
  static const uint8_t lowRepeatability[2] = {0x24, 0x16};
  I2c_write_CMockExpectAndReturn(__LINE__, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  I2c_write_CMockContents_data(__LINE__, lowRepeatability, 2);
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Hygro_statusIntoNull(void)
{
  const I2cStatus idle = {0, 0, 400};
  I2c_status_CMockExpect(__LINE__, NULL);
  I2c_status_CMockOutput_status(__LINE__, &idle, 1);
  I2c_status(NULL);
}

void test_Hygro_repeatNotUsedUp(void)
{
  const I2cStatus busy = {1, 0, 400};
  I2c_delay_CMockAnyNumber();
  I2c_status_CMockExpect(__LINE__, NULL);
  I2c_status_CMockOutput_status(__LINE__, &busy, 1);
  I2c_status_CMockRepeat(__LINE__, 5);
  Hygro_waitIdle(3);
}

void test_Hygro_optionWithoutExpectation(void)
{
  static const uint8_t frame[6] = {0};
  I2c_read_CMockOutput_buffer(__LINE__, frame, sizeof frame);
}

void test_Hygro_repeatNotLatest(void)
{
  I2c_delay_CMockExpect(__LINE__, HYGRO_CONVERSION_MS);
  I2c_status_CMockExpect(__LINE__, NULL);
  I2c_delay_CMockRepeat(__LINE__, 2);
}

void test_Hygro_strictAgain(void)
{
  I2c_delay_CMockAnyNumber();
  I2c_delay(1);
  I2c_delay(2);
  I2c_delay_CMockStrict();
  I2c_delay(3);
}

void test_Hygro_contentsOutOfMemory(void)
{
  /* The record fits; then the arena is filled, and the copy of the
     contents does not fit. */
  static const uint8_t command[2] = {0x24, 0x00};
  I2c_write_CMockExpectAndReturn(__LINE__, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 4);
  I2c_write_CMockContents_data(__LINE__, command, sizeof command);
}
