/* The matchers, counts of calls and stretches of a generated mock (the
   sensor example's), from C99 on the host and on every target: each form
   passing, then each report. Every test from test_rangeBelow on fails on
   purpose, and its line is part of the checked-in output. */
#include <stddef.h>
#include <stdint.h>

#include "MockI2c.h"
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

static const uint8_t kCommand[2] = {0x24, 0x00};
static I2cStatus g_status;

/* A matcher gets the actual argument and accepts it by returning nonzero. */
static int IsEven(uint16_t ms) { return ms % 2u == 0u; }
static int IsCommand(const uint8_t* data) { return data != NULL && data[0] == 0x24; }
static int IsClocked(I2cStatus* status) { return status != NULL; }

/* Options apply to the expectation recorded just before them. The recorded ms of 0 lies outside 10
   to 20, yet both calls pass, so the range and matcher replace it. The calls use 10 and 20 to show
   that both ends are included. */
void test_rangeAndMatchers(void) {
  I2c_delay_CMockExpect(__LINE__, 0);
  I2c_delay_CMockRepeat(__LINE__, 2);
  I2c_delay_CMockRange_ms(__LINE__, 10, 20);
  I2c_delay_CMockMatch_ms(__LINE__, IsEven);
  I2c_write_CMockExpectAndReturn(__LINE__, 0x44, NULL, 2, I2C_OK);
  I2c_write_CMockMatch_data(__LINE__, IsCommand);
  I2c_write_CMockRange_length(__LINE__, 1, 2);
  I2c_status_CMockExpect(__LINE__, NULL);
  I2c_status_CMockMatch_status(__LINE__, IsClocked);
  I2c_delay(10);
  I2c_delay(20);
  (void)I2c_write(0x44, kCommand, 2);
  I2c_status(&g_status);
}

/* The third delay(1) goes beyond the minimum of 2 and is still taken. The write then ends that
   count, and delay(2) falls to the next expectation, where one call is enough. */
void test_countsOfCalls(void) {
  I2c_delay_CMockExpect(__LINE__, 1);
  I2c_delay_CMockAtLeast(__LINE__, 2);
  I2c_write_CMockExpectAndReturn(__LINE__, 0x44, kCommand, 2, I2C_OK);
  I2c_delay_CMockExpect(__LINE__, 2);
  I2c_delay_CMockBetween(__LINE__, 1, 2);
  I2c_delay(1);
  I2c_delay(1);
  I2c_delay(1);
  (void)I2c_write(0x44, kCommand, 2);
  I2c_delay(2);
}

/* The delay is recorded before the read but may come until the next two expectations, read and
   status, are done. Here it comes at the last allowed place. */
void test_stretch(void) {
  I2c_write_CMockExpectAndReturn(__LINE__, 0x44, kCommand, 2, I2C_OK);
  I2c_delay_CMockExpect(__LINE__, 15);
  I2c_delay_CMockWithinNext(__LINE__, 2);
  I2c_read_CMockExpectAndReturn(__LINE__, 0x44, NULL, 6, I2C_OK);
  I2c_status_CMockExpect(__LINE__, NULL);
  (void)I2c_write(0x44, kCommand, 2);
  (void)I2c_read(0x44, NULL, 6);
  I2c_status(NULL);
  I2c_delay(15);
}

void test_rangeBelow(void) {
  I2c_delay_CMockExpect(__LINE__, 0);
  I2c_delay_CMockRange_ms(__LINE__, 10, 20);
  I2c_delay(9);
}

void test_matcherRefuses(void) {
  I2c_delay_CMockExpect(__LINE__, 0);
  I2c_delay_CMockMatch_ms(__LINE__, IsEven);
  I2c_delay(7);
}

void test_nullMatcher(void) {
  I2c_delay_CMockExpect(__LINE__, 0);
  I2c_delay_CMockMatch_ms(__LINE__, NULL);
}

/* Each call is right in itself. That two of three were made can be known only when the test is
   over. */
void test_atLeastShort(void) {
  I2c_delay_CMockExpect(__LINE__, 1);
  I2c_delay_CMockAtLeast(__LINE__, 3);
  I2c_delay(1);
  I2c_delay(1);
}

/* The total does reach 2, but the write comes after the first delay, while the count is still one
   short. */
void test_countAfterItsTurn(void) {
  I2c_delay_CMockExpect(__LINE__, 1);
  I2c_delay_CMockAtLeast(__LINE__, 2);
  I2c_write_CMockExpectAndReturn(__LINE__, 0x44, kCommand, 2, I2C_OK);
  I2c_delay(1);
  (void)I2c_write(0x44, kCommand, 2);
  I2c_delay(1);
}

/* The third call has the right value, but the maximum of 2 is used up and no other expectation is
   left. */
void test_betweenMostReached(void) {
  I2c_delay_CMockExpect(__LINE__, 1);
  I2c_delay_CMockBetween(__LINE__, 1, 2);
  I2c_delay(1);
  I2c_delay(1);
  I2c_delay(1);
}

/* No call is made, which a minimum of 0 would allow, so the failure shows that a minimum of 0 is
   refused. */
void test_countOfZero(void) {
  I2c_delay_CMockExpect(__LINE__, 1);
  I2c_delay_CMockBetween(__LINE__, 0, 2);
}

/* A stretch opens only at the delay's own place in the order, after the write, so coming first is
   too early. */
void test_aheadOfItsStretch(void) {
  I2c_write_CMockExpectAndReturn(__LINE__, 0x44, kCommand, 2, I2C_OK);
  I2c_delay_CMockExpect(__LINE__, 15);
  I2c_delay_CMockWithinNext(__LINE__, 1);
  I2c_read_CMockExpectAndReturn(__LINE__, 0x44, NULL, 6, I2C_OK);
  I2c_delay(15);
}

/* A stretch of 1 covers only the read. The status call closes it, where the 2 in test_stretch
   would still let the delay pass. */
void test_afterItsStretch(void) {
  I2c_write_CMockExpectAndReturn(__LINE__, 0x44, kCommand, 2, I2C_OK);
  I2c_delay_CMockExpect(__LINE__, 15);
  I2c_delay_CMockWithinNext(__LINE__, 1);
  I2c_read_CMockExpectAndReturn(__LINE__, 0x44, NULL, 6, I2C_OK);
  I2c_status_CMockExpect(__LINE__, NULL);
  (void)I2c_write(0x44, kCommand, 2);
  (void)I2c_read(0x44, NULL, 6);
  I2c_status(NULL);
  I2c_delay(15);
}

/* The latest expectation is the status, not the delay, so the option has nothing of its own
   function to apply to. */
void test_stretchNotLatest(void) {
  I2c_delay_CMockExpect(__LINE__, 15);
  I2c_status_CMockExpect(__LINE__, NULL);
  I2c_delay_CMockWithinNext(__LINE__, 1);
}
