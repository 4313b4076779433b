/* Compiled as C99 only: the sensor example's headers, its mock with the
   options among them, stay plain C with C linkage. */
#include "Hygro.h"
#include "I2c.h"
#include "MockDisplay.h"
#include "MockI2c.h"
#include "cmock.h"
#include "cmock_options.h"
#include "unity.h"

void HeadersCompileAsC_options(void);

static I2cResult HeadersCompileAsC_read(uint8_t address, uint8_t* buffer,
                                        uint16_t length, uint32_t calls) {
  (void)address;
  (void)buffer;
  (void)length;
  return calls == 0 ? I2C_OK : I2C_NACK;
}

void HeadersCompileAsC_options(void) {
  static const uint8_t command[2] = {0x24, 0x00};
  HygroReading reading;
  I2c_write_CMockExpectAndReturn(1, HYGRO_ADDRESS, 0, 2, I2C_OK);
  I2c_write_CMockContents_data(2, command, 2);
  I2c_delay_CMockAnyNumber();
  I2c_read_CMockCallback(HeadersCompileAsC_read);
  (void)Hygro_measure(&reading);
}
