#include <setjmp.h>
#include <stddef.h>

#include "MockI2c.h"
#include "cmock.h"
#include "unity.h"

void test_Hygro_crc8(void);
void test_Hygro_measure(void);
void test_Hygro_crcError(void);
void test_Hygro_nack(void);
void test_Hygro_waitIdle(void);
void test_Hygro_average(void);
void test_Hygro_checkedReadFromModel(void);
void resetTest(void);

/* Resets the order globals and every mock module; empties the arena. */
static void CMock_Init(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockI2c_Init();
}

/* Fails the test for the first expectation still pending. */
static void CMock_Verify(void) {
  MockI2c_Verify();
}

/* Releases the mock state, whatever the test left behind. */
static void CMock_Destroy(void) {
  MockI2c_Destroy();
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
  Unity.SourceFile = "test/TestHygro.cpp";
  UnityBegin();
  RunTest(test_Hygro_crc8, "test_Hygro_crc8", 29);
  RunTest(test_Hygro_measure, "test_Hygro_measure", 36);
  RunTest(test_Hygro_crcError, "test_Hygro_crcError", 52);
  RunTest(test_Hygro_nack, "test_Hygro_nack", 69);
  RunTest(test_Hygro_waitIdle, "test_Hygro_waitIdle", 79);
  RunTest(test_Hygro_average, "test_Hygro_average", 113);
  RunTest(test_Hygro_checkedReadFromModel, "test_Hygro_checkedReadFromModel", 126);
  return ExitStatusOf(UnityEnd());
}
