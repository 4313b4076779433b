/*
 * Drives Unity by hand over a table of cases, so an aborted case ends alone and the loop goes on.
 */
#include "KindsRun.h"

#include <setjmp.h>

#include "cmock.h"
#include "unity.h"

int KindsVariant;

void setUp(void) {}
void tearDown(void) {}

int KindsRunCases(const char* file, const KindsCase* cases, int count,
                  void (*init)(void), void (*verify)(void),
                  void (*destroy)(void)) {
  int i;
  Unity.SourceFile = file;
  UnityBegin();
  for (i = 0; i < count; ++i) {
    Unity.TestName = cases[i].name;
    /* Row number in the table, from 1, not a source line. */
    Unity.TestLine = i + 1;
    Unity.TestCount++;
    KindsVariant = cases[i].variant;
    if (setjmp(Unity.AbortPoint) == 0) {
      GlobalExpectCount = 0;
      GlobalVerifyOrder = 0;
      init();
      cases[i].run();
      verify();
    }
    /* Outside the branch, so it also runs after an abort that skipped verify. */
    destroy();
    UnityConcludeTest();
  }
  return UnityEnd();
}
