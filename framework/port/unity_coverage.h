/* The coverage hook of the run loop: a bare-metal build that gcov
   instruments (BLINKYTEST_COVERAGE) has no file system for its .gcda
   files, so the run loop hands gcov's data to the output after each test;
   every other build links the hook that does nothing. */
#ifndef UNITY_COVERAGE_H
#define UNITY_COVERAGE_H

#ifdef __cplusplus
extern "C" {
#endif

/* After each test, its result line printed: prints the counters of every
   instrumented object file as framed text lines (#BT-GCOV begin, file,
   data, end, done; tools/covlog reads them back), or nothing. The
   counters are not cleared, so each dump holds the run so far. */
void UnityCoverageTestEnd(void);

#ifdef __cplusplus
}
#endif

#endif /* UNITY_COVERAGE_H */
