#include <stddef.h>

#include "MockDisplay.h"
#include "MockI2c.h"
#include "Hygro.h"
#include "cmock.h"
#include "unity_checks.h"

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
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Contents_data, heater, sizeof heater);
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Hygro_wrongSecondByte(void)
{
  static const uint8_t lowRepeatability[2] = {0x24, 0x16};
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Contents_data, lowRepeatability, 2);
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Hygro_statusIntoNull(void)
{
  const I2cStatus idle = {0, 0, 400};
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &idle, 1);
  I2c_status(NULL);
}

void test_Hygro_repeatNotUsedUp(void)
{
  const I2cStatus busy = {1, 0, 400};
  I2c_delay_CMockAnyNumber();
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &busy, 1);
  BT_RECORD(I2c_status, Repeat, 5);
  Hygro_waitIdle(3);
}

void test_Hygro_optionWithoutExpectation(void)
{
  static const uint8_t frame[6] = {0};
  BT_RECORD(I2c_read, Output_buffer, frame, sizeof frame);
}

void test_Hygro_repeatNotLatest(void)
{
  BT_CALL(I2c_delay, HYGRO_CONVERSION_MS);
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_delay, Repeat, 2);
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
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 4);
  BT_RECORD(I2c_write, Contents_data, command, sizeof command);
}

void test_Hygro_waitTooShort(void)
{
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Unchecked_data);
  BT_CALL(I2c_delay, 0);
  BT_RECORD(I2c_delay, Range_ms, 20, 1000);
  HygroReading reading;
  Hygro_measure(&reading);
}

static int IsReservedAddress(uint8_t address) { return address < 0x08; }

void test_Hygro_addressRefused(void)
{
  BT_CALL_RETURNS(I2c_write, 0, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Match_address, IsReservedAddress);
  BT_RECORD(I2c_write, Unchecked_data);
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Hygro_pollsTooFew(void)
{
  const I2cStatus busy = {1, 0, 400};
  I2c_delay_CMockAnyNumber();
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &busy, 1);
  BT_RECORD(I2c_status, Between, 5, 10);
  Hygro_waitIdle(3);
}

void test_Hygro_waitOutsideItsStretch(void)
{
  /* The wait may come after the read or the status poll, not before. */
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Unchecked_data);
  BT_CALL_RETURNS(I2c_read, HYGRO_ADDRESS, NULL, 6, I2C_OK);
  BT_CALL(I2c_delay, HYGRO_CONVERSION_MS);
  BT_RECORD(I2c_delay, WithinNext, 1);
  BT_CALL(I2c_status, NULL);
  HygroReading reading;
  Hygro_measure(&reading);
}

/* The reports of the plain expectations, each value in its type's terms:
   an unsigned number in hex and decimal, a signed one in decimal, an enum
   by name, a float or double to its last digit, a text cut after 32
   characters; contents by element and member; a call out of order with
   the call expected next and this call's arguments. */
void test_Hygro_waitInMicroseconds(void)
{
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Unchecked_data);
  BT_CALL(I2c_delay, 15000);
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Hygro_pollRecordedBeforeItsWait(void)
{
  const I2cStatus busy = {1, 0, 400};
  const I2cStatus idle = {0, 0, 400};
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &busy, 1);
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &idle, 1);
  BT_CALL(I2c_delay, 1);
  Hygro_waitIdle(3);
}

void test_Hygro_statusContents(void)
{
  const I2cStatus expected = {0, 0, 400};
  I2cStatus status = {0, 0, 100};
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Contents_status, &expected, 1);
  I2c_status(&status);
}

void test_Hygro_waitWithItsPurpose(void)
{
  BT_CONTEXT_N("sample", 3);
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Unchecked_data);
  BT_CALL(I2c_delay, 15000);
  BT_RECORD(I2c_delay, Message, "Conversion time");
  HygroReading reading;
  Hygro_measure(&reading);
}

void test_Display_unitByName(void)
{
  BT_CALL(Display_show, "humidity", 41.5f, DISPLAY_PERCENT);
  Display_show("humidity", 41.5f, DISPLAY_CELSIUS);
}

void test_Display_unitWithoutName(void)
{
  BT_CALL(Display_show, "humidity", 41.5f, DISPLAY_PERCENT);
  Display_show("humidity", 41.5f, (DisplayUnit)7);
}

void test_Display_valueToItsLastDigit(void)
{
  BT_CALL(Display_show, "humidity", 41.5f, DISPLAY_PERCENT);
  Display_show("humidity", 41.499996f, DISPLAY_PERCENT);
}

void test_Display_longLabel(void)
{
  BT_CALL(Display_show, "relative humidity at the air inlet", 41.5f, DISPLAY_PERCENT);
  Display_show("relative humidity at the air outlet", 41.5f, DISPLAY_PERCENT);
}

void test_Display_negativeOffset(void)
{
  BT_CALL(Display_calibrate, -25, 1.0);
  Display_calibrate(25, 1.0);
}

void test_Display_gainToItsLastDigit(void)
{
  BT_CALL(Display_calibrate, -25, 1.0);
  Display_calibrate(-25, 1.0000000000000002);
}

void test_Display_placeMember(void)
{
  static const DisplayPlace fields[2] = {{0, 0}, {1, 16}};
  const DisplayPlace drawn[2] = {{0, 0}, {1, 17}};
  BT_CALL(Display_moveTo, NULL, 2);
  BT_RECORD(Display_moveTo, Contents_places, fields, 2);
  Display_moveTo(drawn, 2);
}
