/* The generated mock header compiles as C99. */
#include "MockSensor.h"
