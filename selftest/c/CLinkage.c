/* Compiled as C99: this file links only if every header of the framework,
   the mocks and the module under test declares C linkage. */
#include "CLinkage.h"

#include <stddef.h>

#include "Application.h"
#include "Led.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "Timer.h"
#include "cmock.h"
#include "unity.h"
#include "unity_checks.h"

/* UnityDefaultTestRun takes a test without arguments, so CLinkage_RunBlink leaves the expected
   second wait here before it starts the run. */
static uint16_t s_secondWait;

/* Queues one blink cycle, runs the module and verifies, all inside the test body. The numbers 11
   to 14 are labels that tell the expectations apart in a report: with s_secondWait at 1000, the
   module's last wait of 1500 fails against the one queued as 14. */
static void test_C_blink(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockLed_Init();
  MockTimer_Init();
  Led_on_CMockExpect(11);
  Timer_wait_CMockExpect(12, 500);
  Led_off_CMockExpect(13);
  Timer_wait_CMockExpect(14, s_secondWait);
  Application_run();
  MockLed_Verify();
  MockTimer_Verify();
}

int CLinkage_RunBlink(uint16_t secondWait) {
  s_secondWait = secondWait;
  Unity.SourceFile = "c";
  UnityBegin();
  UnityDefaultTestRun(test_C_blink, "test_C_blink", 10);
  /* A failed check leaves the test by a jump and skips its verify calls, so the mocks are released
     here, where both outcomes arrive. */
  MockLed_Destroy();
  MockTimer_Destroy();
  return UnityEnd();
}

/* Every check up to 29 has to pass silently; the string check labelled 30 then fails and ends the
   test, so the UnityFail after it is not reached. */
static void test_C_checks(void) {
  static const int16_t numbers[] = {-1, 2};
  static const float reals[] = {1.0f, 2.0f};
  static const char* const texts[] = {"a", NULL};
  UnityAssertEqualNumber(7, 7, NULL, 20, UnityStyleSigned32);
  /* Only the bits of mask 0xF0 count: 0x1F and 0x10 both give 0x10. */
  UnityAssertBits(0xF0u, 0x1Fu, 0x10u, NULL, 21);
  /* The limit is inclusive: 7 is exactly 2 away from 5. */
  UnityAssertNumbersWithin(2, 5, 7, NULL, 22, UnityStyleUnsigned32);
  UnityAssertFloatsWithin(0.5f, 1.0f, 1.25f, NULL, 23);
  UnityAssertEqualString("c", "c", NULL, 24);
  (void)UnityCheckArraysForNull(numbers, numbers, 25, NULL);
  UnityAssertEqualIntArray(numbers, numbers, 2, NULL, 26, UnityStyleSigned16);
  UnityAssertEqualFloatArray(reals, reals, 2, NULL, 27);
  UnityAssertEqualStringArray(texts, texts, 2, NULL, 28);
  UnityAssertEqualMemory(numbers, numbers, 2, 2, NULL, 29);
  (void)CMock_Guts_MemBytesFree();
  UnityAssertEqualString("c99", "C99", "from C", 30);
  UnityFail("not reached", 31);
}

int CLinkage_RunChecks(void) {
  Unity.SourceFile = "c";
  UnityBegin();
  UnityDefaultTestRun(test_C_checks, "test_C_checks", 19);
  return UnityEnd();
}

static int s_macroFailLine;

/* Several actual values are wider than the checked type, and pass only when cut down to it before
   the comparison: 0x1FF becomes 0xFF, which is -1 as an I8, and 0x10001 becomes 1 as a U16. Every
   use must pass until the deliberate BT_FAIL_MSG. */
static void test_C_macros(void) {
  static const uint8_t bytes[] = {1, 0xFF};
  static const uint16_t halves[] = {1, 0xFFFF};
  static const uint32_t words[] = {1, 0xFFFFFFFFu};
  static const float reals[] = {1.0f, 2.0f};
  static const char* const texts[] = {"a", "b"};
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  MockLed_Init();
  MockTimer_Init();
  BT_EQ_I8(-1, 0x1FF);
  BT_EQ_I16_MSG(-1, 0xFFFF, "m");
  BT_EQ_I32(-1, -1);
  BT_EQ_I64(-1, -1);
  BT_EQ_U8(0, 0x100);
  BT_EQ_U16(1, 0x10001);
  BT_EQ_U32(7u, 7);
  BT_EQ_U64(UINT64_MAX, UINT64_MAX);
  BT_EQ_X8(0xAB, 0x1AB);
  BT_EQ_X16(0xABCD, 0xABCD);
  BT_EQ_X32(0xABCDu, 0xABCD);
  BT_EQ_X64(0x100000000u, 0x100000000u);
  BT_EQ(3, 3);
  BT_BITS(0xF0u, 0x1Fu, 0x10u);
  BT_GE_I8(-1, 0x17F);
  BT_GT_U16(1, 2);
  BT_LE_X32(0xFFu, 0xFFu);
  BT_LT_I64_MSG(INT64_MIN + 1, INT64_MIN, "m");
  /* Passes only if the value is taken as 4294967295; as a signed 32-bit number it would be -1,
     below the bound 0. */
  BT_GE(0, 0xFFFFFFFFu);
  BT_LT(1, 0);
  BT_IN_RANGE_U8(1, 3, 0x102);
  BT_IN_RANGE_MSG(-1, 1, 0, "m");
  BT_CONTEXT_N("row", 3);
  UnitySetFailureNote("n");
  UnitySetFailureNote(NULL);
  BT_CONTEXT("label");
  BT_CONTEXT_CLEAR();
  BT_EQ_U8_AT(BT_LINE, 1, 0x101);
  BT_GE_MSG_AT(7, 0, 1, "m");
  BT_EQ_STR_AT(7, "c", "c");
  BT_EQ_ARRAY_U8_AT(7, bytes, bytes, 2);
  BT_NEAR_I8(1, 0x17F, 0x7E);
  BT_NEAR_I16(1, 0, 1);
  BT_NEAR_I32(1, 0, -1);
  BT_NEAR_U8(1, 0x100, 1);
  BT_NEAR_U16(1, 0, 1);
  BT_NEAR_U32(1, 0, 1);
  BT_NEAR_X8(1, 0, 1);
  BT_NEAR_X16(1, 0, 1);
  BT_NEAR_X32_MSG(1, 0, 1, "m");
  BT_NEAR_I64(1, INT64_MIN, INT64_MIN + 1);
  BT_NEAR_U64_MSG(1, UINT64_MAX, UINT64_MAX - 1, "m");
  BT_NEAR_X64(0, 0x100000000u, 0x100000000u);
  BT_NEAR(2, 5, 7);
  BT_NEAR_FLOAT(0.5f, 1.0f, 1.25f);
  BT_NEAR_DOUBLE(1e-9, 1.0, 1.0 + 1e-10);
  BT_EQ_STR("c", "c");
  BT_EQ_PTR(bytes, bytes);
  BT_NULL(NULL);
  BT_EQ_ARRAY_I8(bytes, bytes, 2);
  BT_EQ_ARRAY_I16(halves, halves, 2);
  BT_EQ_ARRAY_I32(words, words, 2);
  BT_EQ_ARRAY_U8(bytes, bytes, 2);
  BT_EQ_ARRAY_U16(halves, halves, 2);
  BT_EQ_ARRAY_U32(words, words, 2);
  BT_EQ_ARRAY_X8(bytes, bytes, 2);
  BT_EQ_ARRAY_X16(halves, halves, 2);
  BT_EQ_ARRAY_X32_MSG(words, words, 2, "m");
  BT_EQ_ARRAY_FLOAT(reals, reals, 2);
  BT_EQ_ARRAY_STR(texts, texts, 2);
  BT_EQ_MEM(words, words, sizeof words);
  BT_EQ_MEM_ARRAY(halves, halves, 2, 2);
  /* The two expectations queued here are used up by the direct calls to Led_on and Timer_wait
     below, so both verify calls find nothing left over. */
  BT_CALL(Led_on);
  BT_CALL_AT(BT_LINE, Timer_wait, 500);
  Led_on();
  Timer_wait(500);
  MockLed_Verify();
  MockTimer_Verify();
  /* Both statements share a line so that the stored __LINE__ equals the one the macro reports;
     splitting them would break CheckMacrosWorkInC. */
  s_macroFailLine = __LINE__; BT_FAIL_MSG("from C");
  BT_IGNORE();
}

int CLinkage_RunMacros(int* failLine) {
  int failures;
  Unity.SourceFile = "c";
  UnityBegin();
  UnityDefaultTestRun(test_C_macros, "test_C_macros", 40);
  MockLed_Destroy();
  MockTimer_Destroy();
  failures = UnityEnd();
  *failLine = s_macroFailLine;
  return failures;
}

void CLinkage_Print(void) {
  UnityPrint("C\t");
  UnityPrintNumber(-99);
  UnityPrintNumberUnsigned(99u);
  UnityPrintNumberHex(0xC99u, 4);
  UnityPrintNumberByStyle(-1, UnityStyleHex8);
  /* Mask 3 selects the two lowest bits; the other 30 print as X, and value 1 gives 01. */
  UnityPrintMask(3u, 1u);
  UnityTestResultsBegin(Unity.SourceFile, 1);
  UnityTestResultsFailBegin(2);
  UnityAddMsgIfSpecified("m");
  UnityPrintExpectedAndActualStrings("e", NULL);
  UnityPrint(UnityStrNull);
}

uint32_t CLinkage_RecordAlign(void) { return CMOCK_GUTS_ALIGNOF(CLinkageRecord); }

uint32_t CLinkage_RecordBytes(void) { return CMOCK_GUTS_RECORD_BYTES(CLinkageRecord); }
