#include <stddef.h>

#include "MockI2c.h"
#include "Hygro.h"
#include "unity_checks.h"

/* The check and call macros record the line they stand on: the runner's
   list and the result lines name these lines, so the layout of this file
   is part of its contract. */
void setUp(void) {
}

void tearDown(void) {
}

static const uint8_t kMeasure[2] = {0x24, 0x00};

/* 25.00 degrees and 50.00 percent, each word followed by its CRC. */
static const uint8_t kFrame[6] = {0x66, 0x66, 0x93, 0x80, 0x00, 0xA2};

static void CheckReading(int16_t centidegrees, uint16_t centipercent,
                         const HygroReading* reading, UnityLine line) {
  UnityAssertEqualNumber(centidegrees, reading->Centidegrees, "temperature",
                         line, UnityStyleSigned16);
  UnityAssertEqualNumber(centipercent, reading->Centipercent, "humidity",
                         line, UnityStyleUnsigned16);
}

void test_Hygro_crc8(void)
{
  const uint8_t word[2] = {0xBE, 0xEF};
  BT_EQ_X8_MSG(0x92, Hygro_crc8(word, 2), "datasheet example");
}

void test_Hygro_measure(void)
{
  /* The command is compared by contents, the frame is written into the
     driver's own buffer; neither address is known to the test. */
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Contents_data, kMeasure, sizeof kMeasure);
  BT_CALL(I2c_delay, HYGRO_CONVERSION_MS);
  BT_CALL_RETURNS(I2c_read, HYGRO_ADDRESS, NULL, 6, I2C_OK);
  BT_RECORD(I2c_read, Output_buffer, kFrame, sizeof kFrame);

  HygroReading reading = {0, 0};
  BT_EQ_U8_MSG(HYGRO_OK, Hygro_measure(&reading), "result");
  CheckReading(2500, 5000, &reading, BT_LINE);
}

void test_Hygro_crcError(void)
{
  /* Only the frame matters here: the wait may come any number of times and
     the command bytes are left to test_Hygro_measure. */
  static const uint8_t damaged[6] = {0x66, 0x66, 0x94, 0x80, 0x00, 0xA2};
  I2c_delay_CMockAnyNumber();
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Unchecked_data);
  BT_CALL_RETURNS(I2c_read, HYGRO_ADDRESS, NULL, 6, I2C_OK);
  BT_RECORD(I2c_read, Output_buffer, damaged, sizeof damaged);

  HygroReading reading = {7, 7};
  BT_EQ_U8_MSG(HYGRO_CRC_ERROR, Hygro_measure(&reading), "result");
  CheckReading(7, 7, &reading, BT_LINE);
}

void test_Hygro_nack(void)
{
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_NACK);
  BT_RECORD(I2c_write, Contents_data, kMeasure, sizeof kMeasure);

  HygroReading reading = {0, 0};
  BT_EQ_U8_MSG(HYGRO_BUS_ERROR, Hygro_measure(&reading), "result");
}

void test_Hygro_waitIdle(void)
{
  /* Busy for three polls, then idle: one record serves the three busy
     polls; the 1 ms waits between them are not this test's concern. */
  const I2cStatus busy = {1, 0, 400};
  const I2cStatus idle = {0, 0, 400};
  I2c_delay_CMockAnyNumber();
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &busy, 1);
  BT_RECORD(I2c_status, Repeat, 3);
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &idle, 1);

  BT_EQ_U8_MSG(HYGRO_OK, Hygro_waitIdle(10), "idle at the fourth");
}

/* A model of the sensor: each read returns the next of four temperatures
   at 50.00 percent, with correct CRCs. */
static I2cResult SensorModel(uint8_t address, uint8_t* buffer, uint16_t length,
                             uint32_t calls) {
  static const uint16_t temperatures[4] = {0x6666, 0x5C29, 0x6666, 0x5C29};
  (void)address;
  if (length != 6) return I2C_NACK;
  const uint16_t t = temperatures[calls % 4];
  buffer[0] = (uint8_t)(t >> 8);
  buffer[1] = (uint8_t)t;
  buffer[2] = Hygro_crc8(buffer, 2);
  buffer[3] = 0x80;
  buffer[4] = 0x00;
  buffer[5] = Hygro_crc8(buffer + 3, 2);
  return I2C_OK;
}

void test_Hygro_average(void)
{
  /* Four measurements against the model: 25.00, 18.00, 25.00, 18.00. */
  I2c_write_CMockAnyNumber(I2C_OK);
  I2c_delay_CMockAnyNumber();
  I2c_read_CMockCallback(SensorModel);

  HygroReading reading = {0, 0};
  BT_EQ_U8_MSG(HYGRO_OK, Hygro_average(4, &reading), "result");
  CheckReading(2150, 5000, &reading, BT_LINE);
}

void test_Hygro_checkedReadFromModel(void)
{
  /* The read is checked as recorded, then the model fills the buffer. */
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Contents_data, kMeasure, sizeof kMeasure);
  BT_CALL(I2c_delay, HYGRO_CONVERSION_MS);
  BT_CALL_RETURNS(I2c_read, HYGRO_ADDRESS, NULL, 6, I2C_TIMEOUT);
  BT_RECORD(I2c_read, Unchecked_buffer);
  I2c_read_CMockCallback(SensorModel);

  HygroReading reading = {0, 0};
  BT_EQ_U8_MSG(HYGRO_OK, Hygro_measure(&reading),
               "the model's answer replaces the recorded one");
  CheckReading(2500, 5000, &reading, BT_LINE);
}

/* Expects one measurement whose read answers result with the two words,
   each followed by its CRC; damage is added to the CRC of word damagedWord
   (0 or 1). */
static void ExpectFrame(uint16_t t, uint16_t h, int damagedWord, int damage,
                        I2cResult result)
{
  static uint8_t frame[6];
  frame[0] = (uint8_t)(t >> 8);
  frame[1] = (uint8_t)t;
  frame[2] = Hygro_crc8(frame, 2);
  frame[3] = (uint8_t)(h >> 8);
  frame[4] = (uint8_t)h;
  frame[5] = Hygro_crc8(frame + 3, 2);
  frame[damagedWord == 0 ? 2 : 5] = (uint8_t)(frame[damagedWord == 0 ? 2 : 5] + damage);
  I2c_delay_CMockAnyNumber();
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Unchecked_data);
  BT_CALL_RETURNS(I2c_read, HYGRO_ADDRESS, NULL, 6, result);
  BT_RECORD(I2c_read, Output_buffer, frame, sizeof frame);
}

/* Both ends of each word, and the word below the top, where a divisor
   or factor that is one off shows in the last digit: each row a test of
   its own, named after its first member. */
typedef struct {
  const char* name;
  uint16_t t, h;
  int16_t degrees;
  uint16_t percent;
} RangeEnd;

static const RangeEnd kRangeEnds[] = {
    {"bottom", 0x0000, 0x0000, -4500, 0},
    {"top", 0xFFFF, 0xFFFF, 13000, 10000},
    {"belowTop", 0xFFFE, 0xFFFE, 12999, 9999},
};

BT_PARAMS(kRangeEnds)
void test_Hygro_rangeEnds(const RangeEnd* row)
{
  ExpectFrame(row->t, row->h, 0, 0, I2C_OK);
  HygroReading reading = {7, 7};
  BT_EQ_U8_MSG(HYGRO_OK, Hygro_measure(&reading), "result");
  CheckReading(row->degrees, row->percent, &reading, BT_LINE);
}

void test_Hygro_crcErrorInEitherWord(void)
{
  /* A CRC one above and one below the right one, in either word. */
  static const struct { int word, damage; } rows[] = {{0, -1}, {1, 1}, {1, -1}};
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
    ExpectFrame(0x6666, 0x8000, rows[i].word, rows[i].damage, I2C_OK);
    HygroReading reading = {7, 7};
    BT_EQ_U8_MSG(HYGRO_CRC_ERROR, Hygro_measure(&reading), "result");
    CheckReading(7, 7, &reading, BT_LINE);
  }
}

void test_Hygro_readNack(void)
{
  /* A whole frame that comes with a NACK is not taken. */
  ExpectFrame(0x6666, 0x8000, 0, 0, I2C_NACK);
  HygroReading reading = {7, 7};
  BT_EQ_U8_MSG(HYGRO_BUS_ERROR, Hygro_measure(&reading), "result");
  CheckReading(7, 7, &reading, BT_LINE);
}

void test_Hygro_waitIdleGivesUp(void)
{
  /* Busy at every one of three polls, each followed by a 1 ms wait. */
  const I2cStatus busy = {1, 0, 400};
  for (int poll = 0; poll < 3; ++poll) {
    BT_CALL(I2c_status, NULL);
    BT_RECORD(I2c_status, Output_status, &busy, 1);
    BT_CALL(I2c_delay, 1);
  }

  BT_EQ_U8_MSG(HYGRO_BUSY, Hygro_waitIdle(3), "busy after three polls");
}

void test_Hygro_averageOfOneAndAFailure(void)
{
  ExpectFrame(0x6666, 0x8000, 0, 0, I2C_OK);
  HygroReading reading = {0, 0};
  BT_EQ_U8_MSG(HYGRO_OK, Hygro_average(1, &reading), "result of one");
  CheckReading(2500, 5000, &reading, BT_LINE);

  /* The first failing measurement ends the average with its result. */
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_NACK);
  BT_RECORD(I2c_write, Unchecked_data);
  reading.Centidegrees = 7;
  BT_EQ_U8_MSG(HYGRO_BUS_ERROR, Hygro_average(4, &reading), "result");
  BT_EQ_I16_MSG(7, reading.Centidegrees, "reading kept");
}

/* The matchers, counts and stretches: where equality is too strict, an
   argument is checked by a range or by a predicate of the test's own. */
static int IsMeasureCommand(const uint8_t* data) {
  return data != NULL && data[0] == kMeasure[0] && data[1] == kMeasure[1];
}

void test_Hygro_waitsAtLeastTheConversion(void)
{
  /* Any wait from the conversion time up to a second will do, and the
     wait may come anywhere after the command, before or after the read. */
  BT_CALL_RETURNS(I2c_write, HYGRO_ADDRESS, NULL, 2, I2C_OK);
  BT_RECORD(I2c_write, Match_data, IsMeasureCommand);
  BT_CALL(I2c_delay, 0);
  BT_RECORD(I2c_delay, Range_ms, HYGRO_CONVERSION_MS, 1000);
  BT_RECORD(I2c_delay, WithinNext, 1);
  BT_CALL_RETURNS(I2c_read, HYGRO_ADDRESS, NULL, 6, I2C_OK);
  BT_RECORD(I2c_read, Output_buffer, kFrame, sizeof kFrame);

  HygroReading reading = {0, 0};
  BT_EQ_U8_MSG(HYGRO_OK, Hygro_measure(&reading), "result");
  CheckReading(2500, 5000, &reading, BT_LINE);
}

void test_Hygro_waitIdlePollsAtLeastThreeTimes(void)
{
  /* However many polls it takes before it gives up, three or more. */
  const I2cStatus busy = {1, 0, 400};
  I2c_delay_CMockAnyNumber();
  BT_CALL(I2c_status, NULL);
  BT_RECORD(I2c_status, Output_status, &busy, 1);
  BT_RECORD(I2c_status, AtLeast, 3);

  BT_EQ_U8_MSG(HYGRO_BUSY, Hygro_waitIdle(5), "busy after five polls");
}
