/* The runner of the shipped tests, written by hand: every step of a test
   inline, with the mock hooks of its own. */
#include <setjmp.h>
#include <stddef.h>

#include "MockLed.h"
#include "MockTimer.h"
#include "cmock.h"
#include "unity.h"

void test_Application_init(void);
void test_Application_run(void);
void resetTest(void);

/* Resets the order globals and every mock module; empties the arena. */
static void CMock_Init(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockLed_Init();
  MockTimer_Init();
}

/* Fails the test for the first expectation still pending. */
static void CMock_Verify(void) {
  MockLed_Verify();
  MockTimer_Verify();
}

/* Releases the mock state, whatever the test left behind. */
static void CMock_Destroy(void) {
  MockLed_Destroy();
  MockTimer_Destroy();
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
  Unity.SourceFile = "test/TestApplication.cpp";
  UnityBegin();
  RunTest(test_Application_init, "test_Application_init", 14);
  RunTest(test_Application_run, "test_Application_run", 22);
  return ExitStatusOf(UnityEnd());
}
