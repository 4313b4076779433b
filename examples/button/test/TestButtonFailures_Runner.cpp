#include <setjmp.h>
#include <stddef.h>

#include "MockGpio.h"
#include "cmock.h"
#include "unity.h"

void test_Button_wrongLevel(void);
void test_Button_wrongPinAndLevel(void);
void test_Button_checkFails(void);
void test_Button_readNotMade(void);
void test_Button_readTooMany(void);
void test_Button_writeEarly(void);
void test_Button_outOfMemory(void);
void test_Button_ignored(void);
void resetTest(void);

/* Resets the order globals and every mock module; empties the arena. */
static void CMock_Init(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockGpio_Init();
}

/* Fails the test for the first expectation still pending. */
static void CMock_Verify(void) {
  MockGpio_Verify();
}

/* Releases the mock state, whatever the test left behind. */
static void CMock_Destroy(void) {
  MockGpio_Destroy();
}

/* Checks what the running test expected so far, then restarts its mocks
   and fixtures. */
void resetTest(void) {
  CMock_Verify();
  CMock_Destroy();
  tearDown();
  CMock_Init();
  setUp();
}

/* One test: the body and the verify step under the first protection
   point, the mocks released whatever happened, tearDown under the
   second unless the test is ignored. */
static void RunTest(void (*func)(void), const char* name, int32_t line) {
  Unity.TestName = name;
  Unity.TestLine = line;
  ++Unity.TestCount;
  if (setjmp(Unity.AbortPoint) == 0) {
    CMock_Init();
    setUp();
    func();
    CMock_Verify();
  }
  CMock_Destroy();
  if (setjmp(Unity.AbortPoint) == 0) {
    if (Unity.TestIgnored == 0) tearDown();
  }
  UnityConcludeTest();
}

/* The exit status keeps only 8 bits: 256 failures must not read as 0. */
static int ExitStatusOf(int failures) { return failures > 255 ? 255 : failures; }

int main(void) {
  Unity.SourceFile = "test/TestButtonFailures.cpp";
  UnityBegin();
  RunTest(test_Button_wrongLevel, "test_Button_wrongLevel", 14);
  RunTest(test_Button_wrongPinAndLevel, "test_Button_wrongPinAndLevel", 20);
  RunTest(test_Button_checkFails, "test_Button_checkFails", 26);
  RunTest(test_Button_readNotMade, "test_Button_readNotMade", 35);
  RunTest(test_Button_readTooMany, "test_Button_readTooMany", 40);
  RunTest(test_Button_writeEarly, "test_Button_writeEarly", 47);
  RunTest(test_Button_outOfMemory, "test_Button_outOfMemory", 54);
  RunTest(test_Button_ignored, "test_Button_ignored", 63);
  return ExitStatusOf(UnityEnd());
}
