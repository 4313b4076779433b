/*
 * Records expected driver calls on the generated mock, then makes calls that match them or depart
 * from them in one chosen way. Recording has to come first, because a call is checked against what
 * is already recorded and takes its result from there. An expectation left over can only show
 * after the test body ends.
 */
#include "MockSensor.h"
#include "unity.h"

/* The tests call the mocked driver directly, standing in for a module
   under test. Every expectation passes __LINE__, so the expected output
   depends on this file's layout. The first two tests pass; each other one
   fails on purpose with one report. */
void setUp(void) {
}

void tearDown(void) {
}

void test_Sensor_everyKindPasses(void)
{
  Sensor_init_CMockExpect(__LINE__);
  Sensor_configure_CMockExpect(__LINE__, SensorFast, true, -3);
  Sensor_write_CMockExpect(__LINE__, 0xBEEF, 0xDEADBEEFu);
  Sensor_read_CMockExpectAndReturn(__LINE__, 2, -1234);
  Sensor_ready_CMockExpectAndReturn(__LINE__, true);
  Sensor_mode_CMockExpectAndReturn(__LINE__, SensorFast);
  Sensor_status_CMockExpectAndReturn(__LINE__, 0x0Fu, 0xA5);
  Sensor_signal_CMockExpect(__LINE__, 'x');

  Sensor_init();
  Sensor_configure(SensorFast, true, -3);
  Sensor_write(0xBEEF, 0xDEADBEEFu);
  UnityAssertEqualNumber(-1234, Sensor_read(2), "read", __LINE__, UnityStyleSigned16);
  UnityAssertEqualNumber(1, Sensor_ready(), "ready", __LINE__, UnityStyleUnsigned8);
  UnityAssertEqualNumber(SensorFast, Sensor_mode(), "mode", __LINE__, UnityStyleHex32);
  UnityAssertEqualNumber(0xA5, Sensor_status(0x0Fu), "status", __LINE__, UnityStyleHex8);
  Sensor_signal('x');
}

void test_Sensor_returnsInRecordedOrder(void)
{
  Sensor_read_CMockExpectAndReturn(__LINE__, 1, 10);
  Sensor_read_CMockExpectAndReturn(__LINE__, 1, 20);

  // Both expectations take channel 1, so only their recorded order decides that 10 comes back
  // before 20.
  UnityAssertEqualNumber(10, Sensor_read(1), "first", __LINE__, UnityStyleSigned16);
  UnityAssertEqualNumber(20, Sensor_read(1), "second", __LINE__, UnityStyleSigned16);
}

void test_Sensor_enumComparedAs32Bits(void)
{
  Sensor_configure_CMockExpect(__LINE__, SensorFast, true, 0);

  Sensor_configure(SensorIdle, true, 0);
}

void test_Sensor_boolComparedAs8Bits(void)
{
  Sensor_configure_CMockExpect(__LINE__, SensorIdle, true, 0);

  Sensor_configure(SensorIdle, false, 0);
}

void test_Sensor_signedByteComparedAs8Bits(void)
{
  Sensor_configure_CMockExpect(__LINE__, SensorIdle, false, -3);

  // As 8 bits, -3 is 0xFD and differs from 0x03 in sign alone.
  Sensor_configure(SensorIdle, false, 3);
}

void test_Sensor_firstArgumentReportedFirst(void)
{
  Sensor_write_CMockExpect(__LINE__, 0x0001, 0x00000001u);

  // Both arguments differ, yet one report is due.
  Sensor_write(0x0002, 0x00000002u);
}

void test_Sensor_secondArgumentComparedAs32Bits(void)
{
  Sensor_write_CMockExpect(__LINE__, 0x0001, 0x00010000u);

  // The two values share their low 16 bits, all zero, so a comparison cut to 16 bits would miss
  // the difference.
  Sensor_write(0x0001, 0x00020000u);
}

void test_Sensor_plainCharComparedAs8Bits(void)
{
  Sensor_signal_CMockExpect(__LINE__, 'a');

  Sensor_signal('b');
}

void test_Sensor_returningCallTooMany(void)
{
  // Nothing is recorded, so no return value exists for this call.
  Sensor_read(0);
}

void test_Sensor_orderAcrossFunctions(void)
{
  Sensor_ready_CMockExpectAndReturn(__LINE__, true);
  Sensor_mode_CMockExpectAndReturn(__LINE__, SensorIdle);

  // This call fits its own expectation; only the earlier one for Sensor_ready, still unmet, makes
  // it wrong.
  Sensor_mode();
}

void test_Sensor_returningCallNotMade(void)
{
  Sensor_start_CMockExpect(__LINE__);
  Sensor_status_CMockExpectAndReturn(__LINE__, 0, 0);

  Sensor_start();
}
