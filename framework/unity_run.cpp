#include "unity_run.h"

#include <setjmp.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "port/unity_coverage.h"
#include "port/unity_port.h"

/* The mock modules of the run in progress, for resetTest: a test calls it
   with no way to name its runner. */
static const UnityMockModule* RunMocks;
static uint32_t RunMockCount;

static const char* const FilterPrefix = "--filter=";
static const char* const TimeoutPrefix = "--timeout=";
static const char* const FirstPrefix = "--first=";
static const char* const MutantPrefix = "--mutant=";
static const char* const ShufflePrefix = "--shuffle=";
static const char* const RepeatPrefix = "--repeat=";

uint32_t UnityMutant;
uint32_t UnityMutantReached;

/* Only a runner built with a mutant-schemata source defines the count, so
   the reference is weak: every other runner reads no mutant at all. */
extern "C" const uint32_t UnityMutantCount __attribute__((weak));

static uint32_t MutantCount(void) { return &UnityMutantCount == NULL ? 0 : UnityMutantCount; }

int UnityMutantOn(uint32_t id) {
  if (id != UnityMutant) return 0;
  UnityMutantReached = 1;
  return 1;
}

/* The time limit of each test when the command line gives none; a build
   option, 0 (none) by default. */
#ifndef UNITY_TIME_LIMIT
#define UNITY_TIME_LIMIT 0
#endif

static void MocksInit(void) {
  for (uint32_t i = 0; i < RunMockCount; ++i) RunMocks[i].Init();
}

static void MocksVerify(void) {
  for (uint32_t i = 0; i < RunMockCount; ++i) RunMocks[i].Verify();
}

/* Whether --arena-peak was given, the runner's arena reader (null in a
   runner without mocks, whose tests hold 0 bytes), and the most that the
   running test's expectations held so far. */
static int RunArenaPeakWanted;
static uint32_t (*RunArenaBytesUsed)(void);
static uint32_t RunArenaPeak;

static void MocksDestroy(void) {
  if (RunArenaBytesUsed != NULL) {
    const uint32_t used = RunArenaBytesUsed();
    if (used > RunArenaPeak) RunArenaPeak = used;
  }
  for (uint32_t i = 0; i < RunMockCount; ++i) RunMocks[i].Destroy();
}

void UnityResetTest(void) {
  MocksVerify();
  MocksDestroy();
  tearDown();
  MocksInit();
  setUp();
}

void resetTest(void) { UnityResetTest(); }

/* The runner's own text leaves through the port's output, a character at
   a time as the framework's does. */
static void RunPutText(const char* text) {
  while (*text != '\0') UnityPortOutputChar(*text++);
}

/* The time limit of the test in progress, for the Before hook. */
static uint32_t RunLimitSeconds;

static void PortTestBegin(void) { UnityPortTestBegin(RunLimitSeconds); }

/* The mocks around the library's steps of a test: their Init first, their
   Verify after tearDown (so what tearDown expects is verified too), their
   Destroy whatever happened; the port brackets it all. */
static const UnityTestHooks RunHooks = {PortTestBegin, MocksInit, MocksVerify, MocksDestroy,
                                        UnityPortTestEnd};

/* Set while a round runs after its setUpAll failed: its tests fail
   without running. */
static int RunSetUpAllFailed;

static void RunOne(const UnityTestEntry* test, uint32_t limitSeconds) {
  Unity.TestName = test->Name;
  Unity.TestLine = test->Line;
  ++Unity.TestCount;
  if (RunSetUpAllFailed) {
    if (setjmp(Unity.AbortPoint) == 0) UnityFailRunningTest(" setUpAll failed");
    UnityConcludeTest();
    return;
  }
  RunLimitSeconds = limitSeconds;
  RunArenaPeak = 0;
  UnityRunTestSteps(test->Func, &RunHooks);
  if (RunArenaPeakWanted) {
    RunPutText("Arena high-water mark of ");
    UnityPrint(test->Name);
    RunPutText(": ");
    UnityPrintNumberUnsigned(RunArenaPeak);
    RunPutText(" bytes\n");
    UnityPortOutputFlush();
  }
  UnityCoverageTestEnd();
}

/* glob is the range [glob, end). A star remembers where it stood, so a
   later mismatch retries with one more character under the star. */
static int GlobMatchRange(const char* glob, const char* end, const char* name) {
  const char* star = NULL;
  const char* resume = NULL;
  while (*name != '\0') {
    if (glob != end && *glob == '*') {
      star = ++glob;
      resume = name;
    } else if (glob != end && (*glob == '?' || *glob == *name)) {
      ++glob;
      ++name;
    } else if (star != NULL) {
      glob = star;
      name = ++resume;
    } else {
      return 0;
    }
  }
  while (glob != end && *glob == '*') ++glob;
  return glob == end;
}

int UnityGlobMatch(const char* glob, const char* name) {
  if (glob == NULL) return 0;
  return GlobMatchRange(glob, glob + strlen(glob), name == NULL ? "" : name);
}

/* Text is compared by hand here: the C library's strcmp, strncmp and
   strchr are tuned for long strings and together larger than these loops,
   which counts on a small board. */

static int StartsWith(const char* text, const char* prefix) {
  while (*prefix != '\0' && *text == *prefix) ++text, ++prefix;
  return *prefix == '\0';
}

/* Nonzero when text is option. */
static int IsOption(const char* text, const char* option) {
  return StartsWith(text, option) && text[strlen(option)] == '\0';
}

/* Nonzero when the length characters at a and at b agree; neither range
   holds a null character before the first difference. */
static int SameRange(const char* a, const char* b, size_t length) {
  for (; length != 0; --length, ++a, ++b) {
    if (*a != *b) return 0;
  }
  return 1;
}

/* The end of the first item of a colon-separated list: its colon, or the
   list's null character. */
static const char* ItemEnd(const char* list) {
  while (*list != ':' && *list != '\0') ++list;
  return list;
}

/* Nonzero when name matches one glob of the colon-separated list. */
static int MatchesList(const char* globs, const char* name) {
  for (;;) {
    const char* end = ItemEnd(globs);
    if (GlobMatchRange(globs, end, name)) return 1;
    if (*end == '\0') return 0;
    globs = end + 1;
  }
}

/* A glob list needs at least one glob and no empty one. */
static int GlobListWellFormed(const char* globs) {
  if (*globs == '\0' || *globs == ':') return 0;
  for (const char* p = globs; *p != '\0'; ++p) {
    if (*p == ':' && (p[1] == ':' || p[1] == '\0')) return 0;
  }
  return 1;
}

/* Digits only, at most max; returns 0 when the text is no such number. */
static int ParseBounded(const char* text, uint32_t max, uint32_t* value) {
  uint32_t n = 0;
  if (*text == '\0') return 0;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return 0;
    n = n * 10u + (uint32_t)(*text - '0');
    if (n > max) return 0;
  }
  *value = n;
  return 1;
}

/* Whole seconds from 1 to UnityRunTimeoutMax; 0 otherwise. */
static uint32_t ParseSeconds(const char* text) {
  uint32_t seconds = 0;
  return ParseBounded(text, UnityRunTimeoutMax, &seconds) ? seconds : 0;
}

typedef struct RunOptions {
  int list;
  int help;
  int filtered;
  uint32_t limitSeconds;
  int stopAtFailure;
  uint32_t mutant;
  int arenaPeak;
  int shuffle;
  uint32_t seed;
  uint32_t repeat;
} RunOptions;

/* The index of the test named by the range [name, end), or TestCount. */
static uint32_t FindTest(const UnityRunner* runner, const char* name, const char* end) {
  const size_t length = (size_t)(end - name);
  for (uint32_t i = 0; i < runner->TestCount; ++i) {
    const char* candidate = runner->Tests[i].Name == NULL ? "" : runner->Tests[i].Name;
    if (SameRange(candidate, name, length) && candidate[length] == '\0') return i;
  }
  return runner->TestCount;
}

/* Nonzero when every name of a --first list is a test of the runner. */
static int FirstListKnown(const UnityRunner* runner, const char* names) {
  for (;;) {
    const char* end = ItemEnd(names);
    if (FindTest(runner, names, end) == runner->TestCount) return 0;
    if (*end == '\0') return 1;
    names = end + 1;
  }
}

static const char* ProgramName(int argc, char** argv) {
  return argc > 0 && argv[0] != NULL && argv[0][0] != '\0' ? argv[0] : "runner";
}

/* Refusals go to standard error, apart from the run's output, a
   character at a time: fputs would link the C library's buffered block
   writer (with realloc), which is larger than the whole run loop on a
   small board. */
static void RunErrorText(const char* text) {
  for (; *text != '\0'; ++text) (void)fputc((unsigned char)*text, stderr);
}

/* One line on standard error: program, the complaint, the argument. */
static int Refuse(int argc, char** argv, const char* what, const char* arg) {
  RunErrorText(ProgramName(argc, argv));
  RunErrorText(": ");
  RunErrorText(what);
  RunErrorText(" '");
  RunErrorText(arg);
  RunErrorText("'; --help lists the arguments\n");
  return 0;
}

/* Reads every argument; on a refusal prints its line and returns 0. */
static int ParseOptions(const UnityRunner* runner, int argc, char** argv, RunOptions* options) {
  memset(options, 0, sizeof *options);
  options->limitSeconds = UNITY_TIME_LIMIT;
  options->repeat = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (IsOption(arg, "--list")) {
      options->list = 1;
    } else if (IsOption(arg, "--help")) {
      options->help = 1;
    } else if (StartsWith(arg, FilterPrefix)) {
      if (!GlobListWellFormed(arg + strlen(FilterPrefix))) {
        return Refuse(argc, argv, "an empty pattern in", arg);
      }
      options->filtered = 1;
    } else if (StartsWith(arg, TimeoutPrefix)) {
      options->limitSeconds = ParseSeconds(arg + strlen(TimeoutPrefix));
      if (options->limitSeconds == 0) {
        return Refuse(argc, argv, "a number out of range in", arg);
      }
    } else if (IsOption(arg, "--shuffle")) {
      options->shuffle = 1;
    } else if (StartsWith(arg, ShufflePrefix)) {
      if (!ParseBounded(arg + strlen(ShufflePrefix), UnityRunSeedMax, &options->seed)) {
        return Refuse(argc, argv, "a number out of range in", arg);
      }
      options->shuffle = 2;
    } else if (StartsWith(arg, RepeatPrefix)) {
      if (!ParseBounded(arg + strlen(RepeatPrefix), UnityRunRepeatMax, &options->repeat) ||
          options->repeat == 0) {
        return Refuse(argc, argv, "a number out of range in", arg);
      }
    } else if (IsOption(arg, "--arena-peak")) {
      options->arenaPeak = 1;
    } else if (IsOption(arg, "--stop-at-failure")) {
      options->stopAtFailure = 1;
    } else if (StartsWith(arg, FirstPrefix)) {
      const char* names = arg + strlen(FirstPrefix);
      if (!GlobListWellFormed(names)) return Refuse(argc, argv, "an empty name in", arg);
      if (!FirstListKnown(runner, names)) return Refuse(argc, argv, "a name that no test has in", arg);
    } else if (StartsWith(arg, MutantPrefix)) {
      if (!ParseBounded(arg + strlen(MutantPrefix), MutantCount(), &options->mutant)) {
        return Refuse(argc, argv, "a mutant that this runner does not have in", arg);
      }
    } else {
      return Refuse(argc, argv, "unknown argument", arg);
    }
  }
  return 1;
}

/* Nonzero when no filter was given or one of them matches name. */
static int Selected(int argc, char** argv, const char* name) {
  int filtered = 0;
  for (int i = 1; i < argc; ++i) {
    if (!StartsWith(argv[i], FilterPrefix)) continue;
    filtered = 1;
    if (MatchesList(argv[i] + strlen(FilterPrefix), name == NULL ? "" : name)) return 1;
  }
  return !filtered;
}

/* The synopsis only: every byte here is in every runner, and the guide
   tells what each argument does. */
static void PrintUsage(int argc, char** argv) {
  RunPutText("usage: ");
  RunPutText(ProgramName(argc, argv));
  RunPutText(
      " [--list] [--filter=GLOBS] [--timeout=SECONDS] [--first=NAMES]\n"
      "  [--stop-at-failure] [--mutant=N] [--arena-peak] [--shuffle[=SEED]] [--repeat=K]\n"
      "Exit status: failed tests, at most 255; 2: arguments refused.\n");
  UnityPortOutputFlush();
}

static void PrintListLine(const UnityRunner* runner, const UnityTestEntry* test) {
  UnityPrint(runner->SourceFile);
  RunPutText(":");
  UnityPrintNumber((UnityLine)test->Line);
  RunPutText(":");
  UnityPrint(test->Name);
  RunPutText("\n");
  UnityPortOutputFlush();
}

static void RefuseEmptySelection(int argc, char** argv) {
  RunErrorText(ProgramName(argc, argv));
  RunErrorText(": no test matches");
  for (int i = 1; i < argc; ++i) {
    if (!StartsWith(argv[i], FilterPrefix)) continue;
    RunErrorText(" ");
    RunErrorText(argv[i]);
  }
  RunErrorText("; --list shows every test\n");
}

/* Where the --first arguments name [name, name + length) first, or null
   when they do not name it: a name given twice runs at its first place. */
static const char* FirstNamed(int argc, char** argv, const char* name, size_t length) {
  for (int i = 1; i < argc; ++i) {
    if (!StartsWith(argv[i], FirstPrefix)) continue;
    const char* names = argv[i] + strlen(FirstPrefix);
    for (;;) {
      const char* stop = ItemEnd(names);
      if ((size_t)(stop - names) == length && SameRange(names, name, length)) return names;
      if (*stop == '\0') break;
      names = stop + 1;
    }
  }
  return NULL;
}

/* Runs the test at index when it is selected and the run goes on; returns
   0 once a failure has stopped the run. */
static int RunSelected(const UnityRunner* runner, const RunOptions* options, int argc,
                       char** argv, uint32_t index) {
  if (options->stopAtFailure && Unity.FailureCount != 0) return 0;
  if (Selected(argc, argv, runner->Tests[index].Name)) RunOne(&runner->Tests[index], options->limitSeconds);
  return 1;
}

/* The seed of the round in progress with --shuffle; its order is a
   permutation of [0, 2^bits) with the indices past the table left out. */
static uint32_t RunSeed;

/* A bijection of [0, mask + 1) (mask one less than a power of two) that
   the seed picks: an odd multiplier and an offset, a shift xor, and again.
   It needs no memory, however long the table. */
static uint32_t Permuted(uint32_t index, uint32_t mask) {
  uint32_t h = RunSeed * 0x9E3779B1u;
  h ^= h >> 15;
  uint32_t x = (index * (h | 1u) + (h >> 8)) & mask;
  x ^= x >> 1;
  h *= 0x85EBCA77u;
  return (x * ((h >> 3) | 1u) + (h >> 16)) & mask;
}

/* The --first tests in their order, then the rest in table order, or in
   the round's shuffled order. */
static void RunTests(const UnityRunner* runner, const RunOptions* options, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!StartsWith(argv[i], FirstPrefix)) continue;
    const char* names = argv[i] + strlen(FirstPrefix);
    for (;;) {
      const char* stop = ItemEnd(names);
      if (FirstNamed(argc, argv, names, (size_t)(stop - names)) == names &&
          !RunSelected(runner, options, argc, argv, FindTest(runner, names, stop))) {
        return;
      }
      if (*stop == '\0') break;
      names = stop + 1;
    }
  }
  if (runner->TestCount == 0) return;
  uint32_t mask = 0;
  while (mask < runner->TestCount - 1u) mask = mask * 2u + 1u;
  for (uint32_t j = 0; j <= mask; ++j) {
    const uint32_t i = options->shuffle ? Permuted(j, mask) : j;
    if (i >= runner->TestCount) continue;
    const char* name = runner->Tests[i].Name == NULL ? "" : runner->Tests[i].Name;
    if (FirstNamed(argc, argv, name, strlen(name)) != NULL) continue;
    if (!RunSelected(runner, options, argc, argv, i)) return;
  }
}

/* A suite fixture under protection and the port's bracket, with its own
   name and line in the result line of a failure. A failed or ignored
   fixture is concluded as a test of its own; one that passes prints and
   counts nothing. Returns nonzero when it passed. */
static int RunFixture(const UnityTestEntry* fixture, uint32_t limitSeconds) {
  Unity.TestName = fixture->Name;
  Unity.TestLine = fixture->Line;
  /* Counted while it runs, so that a program that ends inside it sums it
     up as a failed test; one that passes is no test. */
  ++Unity.TestCount;
  UnityWatchExit(1);
  UnityPortTestBegin(limitSeconds);
  if (setjmp(Unity.AbortPoint) == 0) fixture->Func();
  UnityPortTestEnd();
  UnityWatchExit(0);
  if (Unity.TestFailed == 0 && Unity.TestIgnored == 0) {
    --Unity.TestCount;
    return 1;
  }
  UnityConcludeTest();
  return 0;
}

/* One round: setUpAll, the selected tests, tearDownAll. */
static void RunRound(const UnityRunner* runner, const RunOptions* options, int argc, char** argv) {
  RunSetUpAllFailed = 0;
  if (runner->SetUpAll != NULL) RunSetUpAllFailed = !RunFixture(runner->SetUpAll, options->limitSeconds);
  RunTests(runner, options, argc, argv);
  RunSetUpAllFailed = 0;
  if (runner->TearDownAll != NULL) (void)RunFixture(runner->TearDownAll, options->limitSeconds);
}

/* A seed for a bare --shuffle: the address of a local, which differs from
   run to run where the stack is placed at random, and a count of calls. */
static uint32_t FreshSeed(void) {
  static uint32_t calls;
  volatile uint32_t local = ++calls;
  return (uint32_t)((uintptr_t)&local * 2654435761u + local) % (UnityRunSeedMax + 1u);
}

const void* UnityRowAt(const UnityRows* rows, uint32_t index) {
  return (const char*)rows->First + (size_t)index * rows->Size;
}

int UnityRunTable(const UnityRunner* runner, int argc, char** argv) {
  RunOptions options;
  if (!ParseOptions(runner, argc, argv, &options)) return UnityRunUsageError;
  if (options.help) {
    PrintUsage(argc, argv);
    return 0;
  }
  uint32_t selected = 0;
  for (uint32_t i = 0; i < runner->TestCount; ++i) {
    if (Selected(argc, argv, runner->Tests[i].Name)) ++selected;
  }
  if (options.filtered && selected == 0) {
    RefuseEmptySelection(argc, argv);
    return UnityRunUsageError;
  }
  if (options.list) {
    for (uint32_t i = 0; i < runner->TestCount; ++i) {
      if (Selected(argc, argv, runner->Tests[i].Name)) PrintListLine(runner, &runner->Tests[i]);
    }
    return 0;
  }

  RunMocks = runner->Mocks;
  RunMockCount = runner->Mocks == NULL ? 0 : runner->MockCount;
  RunArenaPeakWanted = options.arenaPeak;
  RunArenaBytesUsed = options.arenaPeak ? runner->ArenaBytesUsed : NULL;
  Unity.SourceFile = runner->SourceFile;
  UnityMutant = options.mutant;
  UnityMutantReached = 0;
  UnityBegin();
  UnityPortRunBegin();
  if (options.shuffle == 1) options.seed = FreshSeed();
  if (options.shuffle) {
    RunPutText("Shuffle seed: ");
    UnityPrintNumberUnsigned(options.seed);
    RunPutText("\n");
    UnityPortOutputFlush();
  }
  for (uint32_t round = 0; round < options.repeat; ++round) {
    if (options.stopAtFailure && Unity.FailureCount != 0) break;
    RunSeed = options.seed + round;
    RunRound(runner, &options, argc, argv);
  }
  const int failures = UnityEnd();
  if (options.mutant != 0) {
    RunPutText("mutant ");
    UnityPrintNumberUnsigned(options.mutant);
    RunPutText(UnityMutantReached ? " reached\n" : " not reached\n");
  }
  /* After the summary, so that the port's last flush carries it too. */
  UnityPortRunEnd();
  /* The exit status keeps only 8 bits: 256 failures must not read as 0. */
  return failures > 255 ? 255 : failures;
}
