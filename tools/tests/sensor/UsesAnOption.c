/* Uses an option of a mock made without OPTIONS: the build must stop at a
   name that says OPTIONS. */
#include "MockSensor.h"

void UsesAnOption(void) { Sensor_read_CMockRepeat(1, 2); }
