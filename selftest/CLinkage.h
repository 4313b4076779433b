/* Entry points of the C translation unit CLinkage.c, for the self-tests. */
#ifndef SELFTEST_CLINKAGE_H
#define SELFTEST_CLINKAGE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A whole run of one test, written in C, that expects one blink cycle
   whose second wait is secondWait ms and runs Application_run against the
   mocks. Returns what UnityEnd returns. */
int CLinkage_RunBlink(uint16_t secondWait);

/* A whole run of one test, written in C, that passes one call of every
   check and then fails UnityAssertEqualString. Returns UnityEnd's result. */
int CLinkage_RunChecks(void);

/* A whole run of one test, written in C, that passes one use of every
   check macro family and of the expectation macro, then fails with
   BT_FAIL_MSG at the line it stores in failLine. Returns UnityEnd's
   result. */
int CLinkage_RunMacros(int* failLine);

/* Calls every output primitive from C. */
void CLinkage_Print(void);

#ifdef __cplusplus
}
#endif

#endif /* SELFTEST_CLINKAGE_H */
