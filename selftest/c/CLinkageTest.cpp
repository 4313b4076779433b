// Runs the C translation unit: the framework and the mocks called from C.
#include <string>

#include "CLinkage.h"
#include "cmock.h"
#include "Support.h"
#include "unity.h"

namespace {
// Capture returns only the printed text, so each scenario leaves its run's return value here.
int g_result;
void BlinkAsExpected(void) { g_result = CLinkage_RunBlink(1500); }
void BlinkWithOtherWait(void) { g_result = CLinkage_RunBlink(1000); }
void Checks(void) { g_result = CLinkage_RunChecks(); }
int g_failLine;
void Macros(void) { g_result = CLinkage_RunMacros(&g_failLine); }
}  // namespace

TEST_F(UnityFixture, ATestWrittenInCPassesAgainstTheMocks) {
  EXPECT_EQ(
      "c:10:test_C_blink:PASS\n"
      "-----------------------\n"
      "1 Tests 0 Failures 0 Ignored\n"
      "OK\n",
      Capture(BlinkAsExpected));
  EXPECT_EQ(0, g_result);
}

TEST_F(UnityFixture, ATestWrittenInCFailsAtItsExpectation) {
  EXPECT_EQ(
      "c:14:test_C_blink:FAIL: Expected 0x03E8 Was 0x05DC. Function 'Timer_wait' "
      "called with unexpected value for argument 'ms'.\n"
      "-----------------------\n"
      "1 Tests 1 Failures 0 Ignored\n"
      "FAIL\n",
      Capture(BlinkWithOtherWait));
  EXPECT_EQ(1, g_result);
}

TEST_F(UnityFixture, EveryCheckCanBeCalledFromC) {
  EXPECT_EQ(
      "c:30:test_C_checks:FAIL: Expected 'c99' Was 'C99'. from C\n"
      "-----------------------\n"
      "1 Tests 1 Failures 0 Ignored\n"
      "FAIL\n",
      Capture(Checks));
  EXPECT_EQ(1, g_result);
}

TEST(CLinkage, RecordLayoutMacrosAgreeWithCxx) {
  EXPECT_EQ(alignof(CLinkageRecord), CLinkage_RecordAlign());
  EXPECT_EQ(CMOCK_GUTS_RECORD_BYTES(CLinkageRecord), CLinkage_RecordBytes());
  // The room is the record plus the most padding that a start aligned to 4 can need: a 16-byte
  // record aligned to 8 gives 16 + 8 - 4 = 20.
  EXPECT_EQ(sizeof(CLinkageRecord) + alignof(CLinkageRecord) - 4, CLinkage_RecordBytes());
}

TEST_F(UnityFixture, EveryPrimitiveCanBeCalledFromC) {
  // The pieces run together without separators: the tab comes out as \0x09, followed by -99, 99,
  // 0x0C99 and 0xFF.
  EXPECT_EQ(std::string("C\\0x09-99990x0C990xFF") + std::string(30, 'X') +
                "01f:1:t:f:2:t:FAIL:. m Expected 'e' Was NULLNULL",
            Capture(CLinkage_Print));
}

TEST_F(UnityFixture, CheckMacrosWorkInC) {
  // The run has to finish before g_failLine is read, and the evaluation order of function
  // arguments is not fixed, hence the separate statement.
  const std::string out = Capture(Macros);
  EXPECT_EQ("c:" + std::to_string(g_failLine) +
                ":test_C_macros:FAIL: from C\n"
                "-----------------------\n"
                "1 Tests 1 Failures 0 Ignored\n"
                "FAIL\n",
            out);
  EXPECT_EQ(1, g_result);
}
