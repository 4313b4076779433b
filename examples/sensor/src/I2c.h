/* The I2C bus as the sensor driver sees it: a write of command bytes, a
   read into a caller's buffer, the bus controller's status filled into a
   caller's struct, and a wait. */
#ifndef I2C_H
#define I2C_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { I2C_OK = 0, I2C_NACK = 1, I2C_TIMEOUT = 2 } I2cResult;

typedef struct {
  uint8_t Busy;     /* 1 while a transfer or conversion runs */
  uint8_t Errors;   /* bus errors since the last status read */
  uint16_t ClockKHz;
} I2cStatus;

/* Sends length bytes of data to the device at address. */
I2cResult I2c_write(uint8_t address, const uint8_t* data, uint16_t length);

/* Reads length bytes from the device at address into buffer. */
I2cResult I2c_read(uint8_t address, uint8_t* buffer, uint16_t length);

/* Fills status with the controller's state. */
void I2c_status(I2cStatus* status);

/* Waits ms milliseconds. */
void I2c_delay(uint16_t ms);

#ifdef __cplusplus
}
#endif

#endif /* I2C_H */
