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

/* A record that needs the alignment of a double, laid out alike in C and
   C++. */
typedef struct {
  uint16_t line;
  double value;
} CLinkageRecord;

/* CMOCK_GUTS_ALIGNOF and CMOCK_GUTS_RECORD_BYTES of CLinkageRecord as a C
   translation unit computes them. */
uint32_t CLinkage_RecordAlign(void);
uint32_t CLinkage_RecordBytes(void);

/* Calls every output primitive from C. */
void CLinkage_Print(void);

#ifdef __cplusplus
}
#endif

#endif /* SELFTEST_CLINKAGE_H */
