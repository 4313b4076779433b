// Helpers that check and record for their caller: the _AT forms take the
// caller's line, so a failure names the line that called the helper, or
// the row of a table, never a line inside the helper. The helper and the
// table are the guide's examples, byte for byte.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "I2c.h"
#include "MockI2c.h"
#include "Support.h"
#include "unity.h"
#include "unity_checks.h"

namespace {

// A stand-in module under test: an accelerometer on the I2C bus, read one
// register at a time, and its scale of 16 mg per step. The faults that the
// tests plant: the register it reads for the mode, and reading the raw
// value as unsigned.
const uint8_t kAddress = 0x19;
uint8_t g_modeRegister;
bool g_rawUnsigned;

uint8_t ReadRegister(uint8_t reg) {
  uint8_t value = 0;
  (void)I2c_write(kAddress, &reg, 1);
  (void)I2c_read(kAddress, &value, 1);
  return value;
}
uint8_t Accel_identity(void) { return ReadRegister(0x0F); }
uint8_t Accel_mode(void) { return ReadRegister(g_modeRegister); }
int16_t Accel_toMilliG(uint8_t raw) {
  return (int16_t)((g_rawUnsigned ? (int)raw : (int)(int8_t)raw) * 16);
}

/* Records the write of a register's number and the read of its value at
   the caller's line: a failure in either call names the line that called
   the helper. */
static void ExpectRegisterRead(UnityLine line, uint8_t reg, uint8_t value) {
  BT_CALL_RETURNS_AT(line, I2c_write, kAddress, NULL, 1, I2C_OK);
  BT_RECORD_AT(line, I2c_write, Contents_data, &reg, 1);
  BT_CALL_RETURNS_AT(line, I2c_read, kAddress, NULL, 1, I2C_OK);
  BT_RECORD_AT(line, I2c_read, Output_buffer, &value, 1);
}

constexpr int kReadsLine = __LINE__;
void test_Accel_readsIdentityAndMode(void)
{
  ExpectRegisterRead(BT_LINE, 0x0F, 0x33);
  ExpectRegisterRead(BT_LINE, 0x20, 0x07);
  BT_EQ_X8(0x33, Accel_identity());
  BT_EQ_X8(0x07, Accel_mode());
}

constexpr int kScaleLine = __LINE__;
static const struct {
  UnityLine line;
  uint8_t raw;
  int16_t milliG;
} kScale[] = {
  {BT_LINE, 0x00, 0},
  {BT_LINE, 0x01, 16},
  {BT_LINE, 0x7F, 2032},
  {BT_LINE, 0x80, -2048},
};

void test_Accel_scale(void)
{
  for (size_t i = 0; i < sizeof kScale / sizeof kScale[0]; ++i) {
    BT_EQ_I16_AT(kScale[i].line, kScale[i].milliG, Accel_toMilliG(kScale[i].raw));
  }
}

class CallerLine : public UnityFixture {
 protected:
  void SetUp() override {
    UnityFixture::SetUp();
    MockI2c_Init();
    g_modeRegister = 0x20;
    g_rawUnsigned = false;
  }
  void TearDown() override { MockI2c_Destroy(); }
};

std::string FailLine(int line) { return "f:" + std::to_string(line) + ":t:FAIL:"; }

}  // namespace

TEST_F(CallerLine, HelperRecordsAtItsCallersLine) {
  Outcome r = RunProtected(test_Accel_readsIdentityAndMode);
  EXPECT_FALSE(r.jumped) << r.out;
  MockI2c_Verify();
  EXPECT_EQ(0, Unity.TestFailed);

  // The mode read asks for another register: the second call of the
  // helper, two lines below the test's first line, is named.
  MockI2c_Destroy();
  MockI2c_Init();
  g_modeRegister = 0x21;
  r = RunProtected(test_Accel_readsIdentityAndMode);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ(0u, r.out.find(FailLine(kReadsLine + 4))) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("'I2c_write'")) << r.out;
}

TEST_F(CallerLine, TableRowFailsAtItsOwnLine) {
  Outcome r = RunProtected(test_Accel_scale);
  EXPECT_FALSE(r.jumped) << r.out;
  g_rawUnsigned = true;  // 0x80 reads as +128: the last row fails
  r = RunProtected(test_Accel_scale);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ(FailLine(kScaleLine + 9) + " Expected -2048 Was 2048\n", r.out);
}
