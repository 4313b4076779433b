/* The display that shows the sensor's readings: a value with its unit in
   a labelled field, the calibration it applies to what it shows, and the
   place on the screen where the next field goes. */
#ifndef DISPLAY_H
#define DISPLAY_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { DISPLAY_CELSIUS = 0, DISPLAY_PERCENT = 1 } DisplayUnit;

/* A place on the screen; the compiler pads the byte after Row. */
typedef struct {
  uint8_t Row;
  uint16_t Column;
} DisplayPlace;

/* Shows value in unit in the field named label. */
void Display_show(const char* label, float value, DisplayUnit unit);

/* Shifts what is shown by offset hundredths of a unit, then scales it by
   gain. */
void Display_calibrate(int16_t offset, double gain);

/* Moves to each of count places in turn, drawing the fields there. */
void Display_moveTo(const DisplayPlace* places, uint16_t count);

/* Fills place with where the next field goes. */
void Display_cursor(DisplayPlace* place);

#ifdef __cplusplus
}
#endif

#endif /* DISPLAY_H */
