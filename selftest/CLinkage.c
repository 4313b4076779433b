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

/* The runner takes a test without parameters, so the wait reaches test_C_blink through this. */
static uint16_t s_secondWait;

/* Expectations are recorded in the order of the cycle, before Application_run; the two Verify
   calls afterwards catch expected calls that never came. The first arguments, 11 to 14, are the
   lines recorded with them. */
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
  /* Destroyed out here, after the runner returns, so that a test cut short by a failure still gets
     its mocks cleaned up. */
  MockLed_Destroy();
  MockTimer_Destroy();
  return UnityEnd();
}

static void test_C_checks(void) {
  static const int16_t numbers[] = {-1, 2};
  static const float reals[] = {1.0f, 2.0f};
  static const char* const texts[] = {"a", NULL};
  UnityAssertEqualNumber(7, 7, NULL, 20, UnityStyleSigned32);
  /* Bits outside the mask do not count: 0x1F and 0x10 both give 0x10 under 0xF0. */
  UnityAssertBits(0xF0u, 0x1Fu, 0x10u, NULL, 21);
  UnityAssertNumbersWithin(2, 5, 7, NULL, 22, UnityStyleUnsigned32);
  UnityAssertFloatsWithin(0.5f, 1.0f, 1.25f, NULL, 23);
  UnityAssertEqualString("c", "c", NULL, 24);
  (void)UnityCheckArraysForNull(numbers, numbers, 25, NULL);
  UnityAssertEqualIntArray(numbers, numbers, 2, NULL, 26, UnityStyleSigned16);
  UnityAssertEqualFloatArray(reals, reals, 2, NULL, 27);
  UnityAssertEqualStringArray(texts, texts, 2, NULL, 28);
  UnityAssertEqualMemory(numbers, numbers, 2, 2, NULL, 29);
  (void)CMock_Guts_MemBytesFree();
  /* The strings differ in case, so this check fails and ends the test; the UnityFail below would
     be reached if it returned. */
  UnityAssertEqualString("c99", "C99", "from C", 30);
  UnityFail("not reached", 31);
}

int CLinkage_RunChecks(void) {
  Unity.SourceFile = "c";
  UnityBegin();
  UnityDefaultTestRun(test_C_checks, "test_C_checks", 19);
  return UnityEnd();
}

/* Needs Unity.SourceFile set beforehand, as nothing here sets it. */
void CLinkage_Print(void) {
  UnityPrint("C\t");
  UnityPrintNumber(-99);
  UnityPrintNumberUnsigned(99u);
  UnityPrintNumberHex(0xC99u, 4);
  UnityPrintNumberByStyle(-1, UnityStyleHex8);
  UnityPrintMask(3u, 1u);
  UnityTestResultsBegin(Unity.SourceFile, 1);
  UnityTestResultsFailBegin(2);
  UnityAddMsgIfSpecified("m");
  UnityPrintExpectedAndActualStrings("e", NULL);
  UnityPrint(UnityStrNull);
}
