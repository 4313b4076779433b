// Instruction counts of the options of a generated mock (mockgen's mock of
// the sensor example's I2c.h with OPTIONS): a 16-byte contents compare, a
// 16-byte output, any number of calls, a callback, a spied call with and
// without its 16 bytes and a range match, beside a plain expectation at
// the same N.
//   OptionsOurs rows           one callgrind dump per row
//   OptionsOurs heap [none]    every row once (none: no row), for memcheck
// Under callgrind it runs with --toggle-collect=BenchOptionsRegion.
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "BenchSupport.h"
#include "MockI2c.h"
#include "OptionsBench.h"
#include "cmock.h"
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

static uint8_t g_bytes[16];
static uint8_t g_buffer[16];
// What a spy row logged, read before the region ends; the log itself is
// gone with the arena's reset.
static uint32_t g_loggedCount;
static uint8_t g_loggedByte;

static I2cResult Answer(uint8_t address, uint8_t* buffer, uint16_t length,
                        uint32_t calls) {
  (void)address;
  (void)buffer;
  (void)length;
  return calls == 0xFFFFFFFFu ? I2C_NACK : I2C_OK;
}

// Record, call, verify and destroy, as a test pays for it. Not inlined, so
// that callgrind collects exactly its instructions.
extern "C" __attribute__((noinline)) void BenchOptionsRegion(int row, uint32_t n) {
  switch (row) {
    case OptionsPlain:
      for (uint32_t i = 0; i < n; ++i) {
        I2c_read_CMockExpectAndReturn((UnityLine)i, 0x44, g_buffer, 16, I2C_OK);
      }
      for (uint32_t i = 0; i < n; ++i) (void)I2c_read(0x44, g_buffer, 16);
      break;
    case OptionsContents:
      for (uint32_t i = 0; i < n; ++i) {
        I2c_write_CMockExpectAndReturn((UnityLine)i, 0x44, NULL, 16, I2C_OK);
        I2c_write_CMockContents_data((UnityLine)i, g_bytes, 16);
      }
      for (uint32_t i = 0; i < n; ++i) (void)I2c_write(0x44, g_buffer, 16);
      break;
    case OptionsOutput:
      for (uint32_t i = 0; i < n; ++i) {
        I2c_read_CMockExpectAndReturn((UnityLine)i, 0x44, NULL, 16, I2C_OK);
        I2c_read_CMockOutput_buffer((UnityLine)i, g_bytes, 16);
      }
      for (uint32_t i = 0; i < n; ++i) (void)I2c_read(0x44, g_buffer, 16);
      break;
    case OptionsAny:
      I2c_read_CMockAnyNumber(I2C_OK);
      for (uint32_t i = 0; i < n; ++i) (void)I2c_read(0x44, g_buffer, 16);
      break;
    case OptionsCallback:
      I2c_read_CMockCallback(Answer);
      for (uint32_t i = 0; i < n; ++i) (void)I2c_read(0x44, g_buffer, 16);
      break;
    case OptionsSpy:
    case OptionsSpy16:
      I2c_write_CMockSpy(I2C_OK);
      if (row == OptionsSpy16) I2c_write_CMockSpyContents_data(16);
      for (uint32_t i = 0; i < n; ++i) (void)I2c_write(0x44, g_buffer, 16);
      {
        const I2c_write_CMockCall* last = I2c_write_CMockCallAt(n - 1);
        g_loggedCount = I2c_write_CMockCallCount();
        g_loggedByte = last != NULL && last->data_CMockContents != NULL
                           ? last->data_CMockContents[15]
                           : 0;
      }
      break;
    default:
      for (uint32_t i = 0; i < n; ++i) {
        I2c_delay_CMockExpect((UnityLine)i, 0);
        I2c_delay_CMockRange_ms((UnityLine)i, 10, 20);
      }
      for (uint32_t i = 0; i < n; ++i) I2c_delay(15);
      break;
  }
  MockI2c_Verify();
  MockI2c_Destroy();
}

static int g_row;
static uint32_t g_count;
static void Scenario(void) { BenchOptionsRegion(g_row, g_count); }

static void Run(int row, uint32_t n) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockI2c_Init();
  g_row = row;
  g_count = n;
  // The contents row's call passes the compared bytes; the output row's
  // buffer starts empty.
  if (row == OptionsOutput) {
    memset(g_buffer, 0, sizeof g_buffer);
  } else {
    memcpy(g_buffer, g_bytes, sizeof g_buffer);
  }
  Unity.TestFailed = 0;
  if (setjmp(Unity.AbortPoint) != 0 || Unity.TestFailed != 0) {
    fprintf(stderr, "row %s/%u failed\n", kOptionsRow[row], n);
    exit(1);
  }
  Scenario();
  if (row == OptionsOutput && memcmp(g_buffer, g_bytes, 16) != 0) {
    fprintf(stderr, "row output/%u wrote nothing\n", n);
    exit(1);
  }
  if ((row == OptionsSpy || row == OptionsSpy16) &&
      (g_loggedCount != n || g_loggedByte != (row == OptionsSpy16 ? g_buffer[15] : 0))) {
    fprintf(stderr, "row %s/%u logged %u calls\n", kOptionsRow[row], n, g_loggedCount);
    exit(1);
  }
}

int main(int argc, char** argv) {
  Unity.SourceFile = "bench/OptionsOurs.cpp";
  Unity.TestName = "test_bench";
  Unity.TestLine = 1;
  for (int i = 0; i < 16; ++i) g_bytes[i] = (uint8_t)(i * 13 + 1);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "heap") {
    // "heap none" runs nothing: the program's own allocations, to subtract.
    if (argc < 3) {
      for (int row = 0; row < OptionsRowCount; ++row) Run(row, 100);
    }
    return 0;
  }
  if (mode == "rows") {
    // A warm-up run of each row keeps lazy binding and first use out.
    for (int row = 0; row < OptionsRowCount; ++row) Run(row, 10);
    BenchZero();
    for (int row = 0; row < OptionsRowCount; ++row) {
      for (uint32_t n : kOptionsSizes) {
        Run(row, n);
        BenchDump(std::string("options/ours/") + kOptionsRow[row] + "/" + std::to_string(n));
      }
    }
    return 0;
  }
  fprintf(stderr, "usage: %s rows | heap\n", argv[0]);
  return 2;
}
