/* The run loop of a generated runner: a table of tests, the mock modules
   whose life cycle brackets every test, and the runner's command line.
   A runner is the two tables and a main that calls UnityRunTable:

     static const UnityTestEntry Tests[] = {
       {test_Button_init, "test_Button_init", 14},
     };
     static const UnityMockModule Mocks[] = {
       {MockGpio_Init, MockGpio_Verify, MockGpio_Destroy},
     };
     static const UnityRunner Runner = {"test/TestButton.c", Tests, 1, Mocks, 1,
                                        CMock_Guts_MemBytesUsed, 0, 0};
     int main(int argc, char** argv) { return UnityRunTable(&Runner, argc, argv); }

   No heap and no buffer: the filter is read from argv as each test is
   matched. */
#ifndef UNITY_RUN_H
#define UNITY_RUN_H

#include <stdint.h>

#include "unity.h"
#include "unity_checks.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One test: its function, the name its result line carries, and the line
   of its definition, which its PASS line and --list print. */
typedef struct UnityTestEntry {
  void (*Func)(void);
  const char* Name;
  int32_t Line;
} UnityTestEntry;

/* The life cycle of one mock module. Init empties the shared arena and
   resets the order globals, Verify fails the test for a pending
   expectation, Destroy releases whatever the test left behind. */
typedef struct UnityMockModule {
  void (*Init)(void);
  void (*Verify)(void);
  void (*Destroy)(void);
} UnityMockModule;

/* What a runner runs. Tests and Mocks are read, never written; Mocks may
   be null when MockCount is 0. SourceFile is the first field of every
   result line and of every --list line. ArenaBytesUsed reads the mocks'
   arena fill mark (CMock_Guts_MemBytesUsed) for --arena-peak; null in a
   runner without mocks, so that the framework links no arena of its own.
   SetUpAll and TearDownAll, null when the test file has none, are the
   suite fixtures that each round of the run calls around its tests. */
typedef struct UnityRunner {
  const char* SourceFile;
  const UnityTestEntry* Tests;
  uint32_t TestCount;
  const UnityMockModule* Mocks;
  uint32_t MockCount;
  uint32_t (*ArenaBytesUsed)(void);
  const UnityTestEntry* SetUpAll;
  const UnityTestEntry* TearDownAll;
} UnityRunner;

/* Exit status of a command line that the runner refuses. */
enum { UnityRunUsageError = 2 };

/* Longest time limit that --timeout takes, in seconds (one day). */
enum { UnityRunTimeoutMax = 86400 };

/* Largest seed that --shuffle=SEED takes, and most rounds of --repeat. */
enum { UnityRunSeedMax = 999999999, UnityRunRepeatMax = 65535 };

/* Runs the runner's tests as its command line says and returns the exit
   status for main:
   - no argument: every test in table order; each test takes the steps
     of UnityRunTestSteps: its mocks' Init, setUp and the test under one
     protection point, tearDown (unless ignored) under a second, the
     mocks' Verify under a third (unless the test failed or was ignored),
     so that an expectation recorded in tearDown is verified too, then the
     mocks' Destroy, and is concluded; then the summary. Returns the
     failure count, 255 for 255 failures or more;
   - --filter=GLOB[:GLOB...]: only the tests whose names match one of the
     globs (* any run of characters, ? any one), in table order; repeated
     --filter arguments add their globs;
   - --list: prints "path:line:name" for every test that would run, runs
     nothing and returns 0;
   - --timeout=SECONDS (1 to 86400): the time limit the platform port
     gets for each test;
   - --first=NAME[:NAME...]: the named tests run first, in that order,
     then the others in table order; repeated --first arguments add names;
   - --stop-at-failure: no test runs after the first that fails; the
     summary counts the tests that ran;
   - --mutant=N (0 to UnityMutantCount): the mutant that the run's
     mutation points take, 0 none; with N above 0 one line follows the
     summary, "mutant N reached" or "mutant N not reached";
   - --arena-peak: after each test's result line, one line
     "Arena high-water mark of NAME: N bytes", the most of the arena that
     the test's expectations held at once (read before each release of the
     mocks, so a resetTest inside the test counts too); in a runner
     without ArenaBytesUsed every test holds 0 bytes;
   - --shuffle[=SEED] (SEED 0 to UnityRunSeedMax): the tests that no
     --first names run in an order that the seed picks; a line
     "Shuffle seed: N" comes before the results, so --shuffle=N repeats
     the order of a run with a seed of its own picking;
   - --repeat=K (1 to UnityRunRepeatMax): the whole selection runs K
     times, round k with the seed N+k-1, and one summary counts them all;
   - each round calls SetUpAll first and TearDownAll last, each under
     protection: a failed SetUpAll prints its own FAIL line and every test
     of the round then fails at its own line with " setUpAll failed",
     without running; a failed fixture counts as a test and a failure;
   - --help: prints the usage on standard output and returns 0.
   An unknown or malformed argument, a --first name that no test has, a
   mutant the runner does not have, or a filter that matches no test,
   prints one line on standard error, runs nothing and returns
   UnityRunUsageError. argc may be 0 (a target start-up without a
   command line). */
int UnityRunTable(const UnityRunner* runner, int argc, char** argv);

/* The row of rows at index, for the entry of one row in a generated
   runner. */
const void* UnityRowAt(const UnityRows* rows, uint32_t index);

/* Nonzero when name matches glob: * stands for any run of characters
   (also none), ? for exactly one, every other character for itself. */
int UnityGlobMatch(const char* glob, const char* name);

/* Called from within a test: verifies the running test's mocks (a
   pending expectation fails the test), releases them, runs tearDown,
   then the mocks' Init and setUp, so the test goes on with no pending
   expectation and order numbers from 1. Uses the mock modules of the
   UnityRunTable call that runs the test; none outside one. C++ test
   files that declare resetTest themselves, without this header, link to
   a C++ twin of it. */
void resetTest(void);

/* The same as resetTest, under the framework's prefix. */
void UnityResetTest(void);

/* The mutant that --mutant=N picked for the run, 0 for none. A
   mutant-schemata source (written by the mutate tool) reads it at each of
   its mutation points. */
extern uint32_t UnityMutant;

/* Set to 1 by the mutation point of UnityMutant when the code under test
   reaches it; the run loop clears it before the first test. */
extern uint32_t UnityMutantReached;

/* The number of mutants a runner accepts with --mutant: defined by the
   mutant-schemata source linked into it; without one a runner takes only
   --mutant=0. */
extern const uint32_t UnityMutantCount;

/* Nonzero when mutant id is the one picked for the run; notes that it was
   reached. Each mutation point of a schemata source calls it. */
int UnityMutantOn(uint32_t id);

/* Tells the exit watch that a test starts (nonzero) or has its verdict
   (0). A program that ends while a test runs (exit from the code under
   test, or a return from main) prints that test's FAIL line ending in
   " Program Ended During The Test" (unless it has failed already), the
   summary so far, and ends at once with the failure count, at least 1,
   as its exit status. The run loop and UnityDefaultTestRun call it; the
   first call registers the watch with atexit. */
void UnityWatchExit(int running);

#ifdef __cplusplus
}
#endif

#endif /* UNITY_RUN_H */
