/*
 * Drives the sensor through the I2c functions: a measurement sends the command, waits, reads six
 * bytes and checks them before converting. Averaging repeats that whole sequence, while the idle
 * poll stands apart and no measurement calls it. No state is kept between calls.
 */
#include "Hygro.h"

#include "I2c.h"

/* Single shot, high repeatability, no clock stretching. */
static const uint8_t kMeasureCommand[2] = {0x24, 0x00};

uint8_t Hygro_crc8(const uint8_t* data, uint16_t length) {
  uint8_t crc = 0xFF;
  for (uint16_t i = 0; i < length; ++i) {
    crc = (uint8_t)(crc ^ data[i]);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (uint8_t)((crc & 0x80) ? (crc << 1) ^ 0x31 : crc << 1);
    }
  }
  return crc;
}

HygroResult Hygro_measure(HygroReading* reading) {
  if (I2c_write(HYGRO_ADDRESS, kMeasureCommand, sizeof kMeasureCommand) !=
      I2C_OK) {
    return HYGRO_BUS_ERROR;
  }
  I2c_delay(HYGRO_CONVERSION_MS);
  uint8_t raw[6];
  if (I2c_read(HYGRO_ADDRESS, raw, sizeof raw) != I2C_OK) {
    return HYGRO_BUS_ERROR;
  }
  // Both words are checked before reading is written, so a bad CRC leaves the caller's values
  // alone.
  if (Hygro_crc8(raw, 2) != raw[2] || Hygro_crc8(raw + 3, 2) != raw[5]) {
    return HYGRO_CRC_ERROR;
  }
  const uint32_t t = (uint32_t)(raw[0] << 8 | raw[1]);
  const uint32_t h = (uint32_t)(raw[3] << 8 | raw[4]);
  // Multiplying before dividing keeps the precision, and the largest product, 65535 * 17500, fits
  // in 32 unsigned bits. The word 0x6666 (26214) gives 7000, then 2500.
  reading->Centidegrees = (int16_t)((int32_t)(t * 17500u / 65535u) - 4500);
  reading->Centipercent = (uint16_t)(h * 10000u / 65535u);
  return HYGRO_OK;
}

HygroResult Hygro_waitIdle(uint8_t tries) {
  for (uint8_t i = 0; i < tries; ++i) {
    I2cStatus status;
    I2c_status(&status);
    if (!status.Busy) return HYGRO_OK;
    I2c_delay(1);
  }
  return HYGRO_BUSY;
}

HygroResult Hygro_average(uint8_t count, HygroReading* reading) {
  int32_t degrees = 0;
  uint32_t percent = 0;
  for (uint8_t i = 0; i < count; ++i) {
    HygroReading one;
    const HygroResult result = Hygro_measure(&one);
    if (result != HYGRO_OK) return result;
    degrees += one.Centidegrees;
    percent += one.Centipercent;
  }
  reading->Centidegrees = (int16_t)(degrees / count);
  reading->Centipercent = (uint16_t)(percent / count);
  return HYGRO_OK;
}
