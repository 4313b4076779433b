#include "MockSensor.h"
#include "unity.h"

/* A test file that includes a generated mock header while its runner is
   given no driver: the runner still resets, verifies and releases the
   mock. The first test expects a call that never comes and fails; the
   second starts from empty mocks and passes. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Unnamed_callNeverMade(void)
{
  Sensor_init_CMockExpect(__LINE__);
}

void test_Unnamed_startsClean(void)
{
  Sensor_start_CMockExpect(__LINE__);

  Sensor_start();
}
