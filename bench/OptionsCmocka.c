/* The options rows with cmocka's equivalents: expect_memory for the
   contents, a pointer queued with will_return and copied by the mock for
   the output, expect_any_always with will_return_always for any number of
   calls. cmocka has no callback of its own; that row has no cmocka figure.
     OptionsCmocka rows           one callgrind dump per row
     OptionsCmocka heap [none]    every row once (none: no row), for memcheck
   Under callgrind it runs with --toggle-collect=BenchOptionsRegion. cmocka
   checks what is left and releases its lists after each test function,
   outside the collected region. */
#include <setjmp.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <cmocka.h>
#include <valgrind/callgrind.h>

#include "I2c.h"
#include "OptionsBench.h"

static uint8_t g_bytes[16];
static uint8_t g_buffer[16];
static int g_row;

I2cResult I2c_write(uint8_t address, const uint8_t* data, uint16_t length) {
  check_expected(address);
  check_expected_ptr(data);
  check_expected(length);
  return (I2cResult)mock();
}

I2cResult I2c_read(uint8_t address, uint8_t* buffer, uint16_t length) {
  check_expected(address);
  check_expected_ptr(buffer);
  check_expected(length);
  if (g_row == OptionsOutput) memcpy(buffer, mock_ptr_type(const uint8_t*), length);
  return (I2cResult)mock();
}

void I2c_delay(uint16_t ms) { check_expected(ms); }

void BenchOptionsRegion(int row, uint32_t n) __attribute__((noinline));
void BenchOptionsRegion(int row, uint32_t n) {
  uint32_t i;
  switch (row) {
    case OptionsPlain:
      for (i = 0; i < n; ++i) {
        expect_value(I2c_read, address, 0x44);
        expect_value(I2c_read, buffer, cast_ptr_to_largest_integral_type(g_buffer));
        expect_value(I2c_read, length, 16);
        will_return(I2c_read, I2C_OK);
      }
      break;
    case OptionsContents:
      for (i = 0; i < n; ++i) {
        expect_value(I2c_write, address, 0x44);
        expect_memory(I2c_write, data, g_bytes, 16);
        expect_value(I2c_write, length, 16);
        will_return(I2c_write, I2C_OK);
      }
      break;
    case OptionsOutput:
      for (i = 0; i < n; ++i) {
        expect_value(I2c_read, address, 0x44);
        expect_any(I2c_read, buffer);
        expect_value(I2c_read, length, 16);
        will_return(I2c_read, cast_ptr_to_largest_integral_type(g_bytes));
        will_return(I2c_read, I2C_OK);
      }
      break;
    case OptionsRange:
      for (i = 0; i < n; ++i) expect_in_range(I2c_delay, ms, 10, 20);
      break;
    default:
      expect_any_always(I2c_read, address);
      expect_any_always(I2c_read, buffer);
      expect_any_always(I2c_read, length);
      will_return_always(I2c_read, I2C_OK);
      break;
  }
  for (i = 0; i < n; ++i) {
    if (row == OptionsContents) {
      (void)I2c_write(0x44, g_buffer, 16);
    } else if (row == OptionsRange) {
      I2c_delay(15);
    } else {
      (void)I2c_read(0x44, g_buffer, 16);
    }
  }
}

/* One test per row and size; its state names the row. */
typedef struct {
  int row;
  uint32_t n;
  int dump;
  char name[48];
} RowCase;

static void RowTest(void** state) {
  RowCase* c = (RowCase*)*state;
  g_row = c->row;
  if (c->row == OptionsOutput) {
    memset(g_buffer, 0, sizeof g_buffer);
  } else {
    memcpy(g_buffer, g_bytes, sizeof g_buffer);
  }
  BenchOptionsRegion(c->row, c->n);
  if (c->row == OptionsOutput) assert_memory_equal(g_buffer, g_bytes, 16);
  if (c->dump) CALLGRIND_DUMP_STATS_AT(c->name);
}

/* The rows that cmocka has: all but the callback and the spied calls. */
static const int kCmockaRows[] = {OptionsPlain, OptionsContents, OptionsOutput, OptionsAny,
                                  OptionsRange};
enum { kRows = sizeof kCmockaRows / sizeof kCmockaRows[0],
       kSizes = sizeof kOptionsSizes / sizeof kOptionsSizes[0] };

static int RunRows(uint32_t only, int dump) {
  static RowCase cases[kRows * kSizes];
  static struct CMUnitTest tests[kRows * kSizes];
  size_t count = 0;
  size_t r;
  size_t k;
  for (r = 0; r < kRows; ++r) {
    const int row = kCmockaRows[r];
    for (k = 0; k < kSizes; ++k) {
      RowCase* c = &cases[count];
      if (only != 0 && kOptionsSizes[k] != only) continue;
      c->row = row;
      c->n = kOptionsSizes[k];
      c->dump = dump;
      snprintf(c->name, sizeof c->name, "options/cmocka/%s/%u", kOptionsRow[row],
               (unsigned)c->n);
      tests[count] = (struct CMUnitTest){.name = c->name, .test_func = RowTest, .initial_state = c};
      ++count;
    }
  }
  return _cmocka_run_group_tests("options", tests, count, NULL, NULL);
}

int main(int argc, char** argv) {
  int i;
  const char* mode = argc > 1 ? argv[1] : "";
  for (i = 0; i < 16; ++i) g_bytes[i] = (uint8_t)(i * 13 + 1);
  /* "heap none" runs nothing: the program's own allocations, to subtract. */
  if (strcmp(mode, "heap") == 0) return argc < 3 ? RunRows(100, 0) : 0;
  if (strcmp(mode, "rows") == 0) {
    /* A warm-up run keeps lazy binding and first use out of the rows. */
    if (RunRows(10, 0) != 0) return 1;
    CALLGRIND_ZERO_STATS;
    return RunRows(0, 1);
  }
  fprintf(stderr, "usage: %s rows | heap\n", argv[0]);
  return 2;
}
