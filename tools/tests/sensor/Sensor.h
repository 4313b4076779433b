/* A sensor driver with integer arguments and results of every width, a
   handler declared by a macro, and a linkage of its own; the tests beside
   it run its generated mock through a generated runner. */
#ifndef SENSOR_H
#define SENSOR_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { SensorIdle = 0, SensorFast = 0x12345678 } SensorMode;
typedef uint16_t SensorRegister;

/* Declares the handler of one signal line; a macro, as some drivers do. */
#define SENSOR_HANDLER(name) void Sensor_##name(char code)

void Sensor_init(void);
void Sensor_start(void);
void Sensor_configure(SensorMode mode, bool enabled, int8_t offset);
void Sensor_write(SensorRegister reg, uint32_t value);
int16_t Sensor_read(uint8_t channel);
bool Sensor_ready(void);
SensorMode Sensor_mode(void);
unsigned char Sensor_status(const unsigned int mask);
SENSOR_HANDLER(signal);

#ifdef __cplusplus
}
#endif

#endif /* SENSOR_H */
