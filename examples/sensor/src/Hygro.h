/* A temperature and humidity sensor on I2C: a measure command, a wait for
   the conversion, a read of six bytes (two 16-bit words, each followed by
   its CRC-8) and their conversion to hundredths of a unit. */
#ifndef HYGRO_H
#define HYGRO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { HYGRO_ADDRESS = 0x44, HYGRO_CONVERSION_MS = 15 };

typedef enum {
  HYGRO_OK = 0,
  HYGRO_BUS_ERROR = 1,
  HYGRO_CRC_ERROR = 2,
  HYGRO_BUSY = 3
} HygroResult;

typedef struct {
  int16_t Centidegrees; /* -4500 to 13000 */
  uint16_t Centipercent; /* 0 to 10000 relative humidity */
} HygroReading;

/* CRC-8 of length bytes: polynomial 0x31, initial value 0xFF. */
uint8_t Hygro_crc8(const uint8_t* data, uint16_t length);

/* One measurement into reading; reading is left alone unless HYGRO_OK. */
HygroResult Hygro_measure(HygroReading* reading);

/* Polls the bus status up to tries times, 1 ms apart, until it is idle. */
HygroResult Hygro_waitIdle(uint8_t tries);

/* The mean of count measurements (count 1 to 255); stops at the first
   that fails and returns its result. */
HygroResult Hygro_average(uint8_t count, HygroReading* reading);

#ifdef __cplusplus
}
#endif

#endif /* HYGRO_H */
