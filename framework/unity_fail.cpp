/* The core's side of the platform seam: how a crash or time-limit handler
   fails the running test. */
#include <setjmp.h>

#include "port/unity_port.h"
#include "unity.h"

void UnityFailRunningTest(const char* detail) {
  /* One result line per test: a crash after the test's FAIL line (in
     tearDown, say) only leaves the protected region. */
  if (Unity.TestFailed == 0 && Unity.TestIgnored == 0) {
    UnityTestResultsFailBegin(static_cast<UnityLine>(Unity.TestLine));
    UnityPrint(detail);
    UnityPrintContext();
    Unity.TestFailed = 1;
    /* Handed on at once, as every result line is: a run killed later (a
       hang in tearDown, say) keeps it. */
    UnityPortOutputChar('\n');
    UnityPortOutputFlush();
  }
  longjmp(Unity.AbortPoint, 1);
}
