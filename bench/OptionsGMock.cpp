// The options rows with GoogleMock's equivalents: ElementsAreArray on a
// pointer and length, SetArrayArgument, WillRepeatedly and Invoke, SaveArg
// (and an Invoke that copies 16 bytes) for the spied calls, AllOf(Ge, Le)
// for the range, on free I2c functions forwarding to one global
// StrictMock.
//   OptionsGMock rows           one callgrind dump per row
//   OptionsGMock heap [none]    every row once (none: no row), for memcheck
// Under callgrind it runs with --toggle-collect=BenchOptionsRegion.
#include <gmock/gmock.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "BenchSupport.h"
#include "I2c.h"
#include "OptionsBench.h"

using ::testing::_;
using ::testing::AllOf;
using ::testing::AnyNumber;
using ::testing::Args;
using ::testing::DoAll;
using ::testing::ElementsAreArray;
using ::testing::Ge;
using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::Mock;
using ::testing::Le;
using ::testing::Return;
using ::testing::SaveArg;
using ::testing::SetArrayArgument;
using ::testing::StrictMock;

class I2cMock {
 public:
  MOCK_METHOD(I2cResult, I2c_write, (uint8_t address, const uint8_t* data, uint16_t length));
  MOCK_METHOD(I2cResult, I2c_read, (uint8_t address, uint8_t* buffer, uint16_t length));
  MOCK_METHOD(void, I2c_delay, (uint16_t ms));
};

static StrictMock<I2cMock>* g_mock;

I2cResult I2c_write(uint8_t address, const uint8_t* data, uint16_t length) {
  return g_mock->I2c_write(address, data, length);
}
I2cResult I2c_read(uint8_t address, uint8_t* buffer, uint16_t length) {
  return g_mock->I2c_read(address, buffer, length);
}
void I2c_delay(uint16_t ms) { g_mock->I2c_delay(ms); }

static uint8_t g_bytes[16];
static uint8_t g_buffer[16];

// What the spy rows keep of each call: its arguments, and for spy16 the
// 16 bytes behind data, appended to a history as a spy's log keeps them.
static uint8_t g_address;
static const uint8_t* g_data;
static uint16_t g_length;
static uint8_t g_saved[100][16];
static uint32_t g_savedCount;

static I2cResult Save16(uint8_t address, const uint8_t* data, uint16_t length) {
  (void)address;
  (void)length;
  memcpy(g_saved[g_savedCount++ % 100], data, 16);
  return I2C_OK;
}

static I2cResult Answer(uint8_t address, uint8_t* buffer, uint16_t length) {
  (void)address;
  (void)buffer;
  return length == 0 ? I2C_NACK : I2C_OK;
}

extern "C" __attribute__((noinline)) void BenchOptionsRegion(int row, uint32_t n) {
  StrictMock<I2cMock>& mock = *g_mock;
  {
    InSequence inOrder;
    switch (row) {
      case OptionsPlain:
        for (uint32_t i = 0; i < n; ++i) {
          EXPECT_CALL(mock, I2c_read(0x44, g_buffer, 16)).WillOnce(Return(I2C_OK));
        }
        break;
      case OptionsContents:
        for (uint32_t i = 0; i < n; ++i) {
          EXPECT_CALL(mock, I2c_write(0x44, _, 16))
              .With(Args<1, 2>(ElementsAreArray(g_bytes, 16)))
              .WillOnce(Return(I2C_OK));
        }
        break;
      case OptionsOutput:
        for (uint32_t i = 0; i < n; ++i) {
          EXPECT_CALL(mock, I2c_read(0x44, _, 16))
              .WillOnce(DoAll(SetArrayArgument<1>(g_bytes, g_bytes + 16), Return(I2C_OK)));
        }
        break;
      case OptionsAny:
        EXPECT_CALL(mock, I2c_read(_, _, _)).Times(AnyNumber()).WillRepeatedly(Return(I2C_OK));
        break;
      case OptionsCallback:
        EXPECT_CALL(mock, I2c_read(_, _, _)).Times(AnyNumber()).WillRepeatedly(Invoke(Answer));
        break;
      case OptionsSpy:
        EXPECT_CALL(mock, I2c_write(_, _, _))
            .Times(AnyNumber())
            .WillRepeatedly(DoAll(SaveArg<0>(&g_address), SaveArg<1>(&g_data),
                                  SaveArg<2>(&g_length), Return(I2C_OK)));
        break;
      case OptionsSpy16:
        EXPECT_CALL(mock, I2c_write(_, _, _))
            .Times(AnyNumber())
            .WillRepeatedly(DoAll(SaveArg<0>(&g_address), SaveArg<1>(&g_data),
                                  SaveArg<2>(&g_length), Invoke(Save16)));
        break;
      default:
        for (uint32_t i = 0; i < n; ++i) {
          EXPECT_CALL(mock, I2c_delay(AllOf(Ge(10), Le(20))));
        }
        break;
    }
  }
  for (uint32_t i = 0; i < n; ++i) {
    if (row == OptionsContents || row == OptionsSpy || row == OptionsSpy16) {
      (void)I2c_write(0x44, g_buffer, 16);
    } else if (row == OptionsRange) {
      I2c_delay(15);
    } else {
      (void)I2c_read(0x44, g_buffer, 16);
    }
  }
  const bool met = Mock::VerifyAndClearExpectations(g_mock);
  delete g_mock;
  g_mock = nullptr;
  if (!met) {
    fprintf(stderr, "row %s/%u failed\n", kOptionsRow[row], n);
    exit(1);
  }
}

static void Run(int row, uint32_t n) {
  if (row == OptionsOutput) {
    memset(g_buffer, 0, sizeof g_buffer);
  } else {
    memcpy(g_buffer, g_bytes, sizeof g_buffer);
  }
  g_mock = new StrictMock<I2cMock>;
  BenchOptionsRegion(row, n);
}

int main(int argc, char** argv) {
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
    for (int row = 0; row < OptionsRowCount; ++row) Run(row, 10);
    BenchZero();
    for (int row = 0; row < OptionsRowCount; ++row) {
      for (uint32_t n : kOptionsSizes) {
        Run(row, n);
        BenchDump(std::string("options/gmock/") + kOptionsRow[row] + "/" + std::to_string(n));
      }
    }
    return 0;
  }
  fprintf(stderr, "usage: %s rows | heap\n", argv[0]);
  return 2;
}
