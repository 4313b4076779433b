// Uses an option of a mock made without OPTIONS through the generic
// macro: the build must stop at a name that says OPTIONS.
#include "MockSensor.h"
#include "unity_checks.h"

void UsesAnOption() { BT_RECORD(Sensor_read, Repeat, 2); }
