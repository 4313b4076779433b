#include "unity.h"

#include <float.h>
#include <stdlib.h>
#include <string.h>

#include "port/unity_port.h"
#include "unity_run.h"

UnityState Unity;

const char* const UnityStrNull = "NULL";
const char* const UnityStrSpacer = ". ";
const char* const UnityStrExpected = " Expected ";
const char* const UnityStrWas = " Was ";
const char* const UnityStrElement = " Element ";
const char* const UnityStrMemory = " Memory Mismatch";
const char* const UnityStrDelta = " Values Not Within Delta ";
const char* const UnityStrPointless =
    " You Asked Me To Compare Nothing, Which Was Pointless.";
const char* const UnityStrNullPointerForExpected =
    " Expected pointer to be NULL";
const char* const UnityStrNullPointerForActual = " Actual pointer was NULL";
const char* const UnityStrAtLeast = " Expected At Least ";
const char* const UnityStrMoreThan = " Expected More Than ";
const char* const UnityStrAtMost = " Expected At Most ";
const char* const UnityStrLessThan = " Expected Less Than ";
const char* const UnityStrInRange = " Expected In Range ";
const char* const UnityStrTo = " To ";
const char* const UnityStrStopped =
    "Stopped: a check failed or ignored where no test is running.\n";

/* The last character printed: a FAIL line's context follows a sentence
   that already ends with a period without doubling it. */
static char UnityLastChar;

/* Every character of the framework leaves through the port's output. */
static void UnityPutChar(char c) {
  UnityLastChar = c;
  UnityPortOutputChar(c);
}

void UnityPrintChar(char c) { UnityPutChar(c); }

/* Prints a literal text that needs no escapes. */
static void UnityPutText(const char* text) {
  while (*text != '\0') UnityPutChar(*text++);
}

void UnityPrint(const char* text) {
  if (text == NULL) return;
  for (const unsigned char* p = (const unsigned char*)text; *p != 0; ++p) {
    if (*p >= 0x20 && *p <= 0x7E) {
      UnityPutChar((char)*p);
    } else if (*p == 0x0D) {
      UnityPutChar('\\');
      UnityPutChar('r');
    } else if (*p == 0x0A) {
      UnityPutChar('\\');
      UnityPutChar('n');
    } else {
      UnityPutChar('\\');
      UnityPrintNumberHex(*p, 2);
    }
  }
}

/* Largest power of ten not above value: digits come out most significant
   first without a digit buffer. */
template <typename Unsigned>
static void UnityPrintDecimal(Unsigned value) {
  Unsigned divisor = 1;
  while (value / divisor > 9) divisor *= 10;
  do {
    UnityPutChar((char)('0' + (value / divisor) % 10));
    divisor /= 10;
  } while (divisor != 0);
}

/* A minus sign and the magnitude, exact for the most negative value too. */
template <typename Signed, typename Unsigned>
static void UnityPrintSignedDecimal(Signed value) {
  Unsigned magnitude = (Unsigned)value;
  if (value < 0) {
    UnityPutChar('-');
    magnitude = (Unsigned)0 - magnitude;
  }
  UnityPrintDecimal(magnitude);
}

void UnityPrintNumberUnsigned(uint32_t value) { UnityPrintDecimal(value); }

void UnityPrintNumber(int32_t value) {
  UnityPrintSignedDecimal<int32_t, uint32_t>(value);
}

void UnityPrintNumberUnsigned64(uint64_t value) { UnityPrintDecimal(value); }

void UnityPrintNumber64(int64_t value) {
  UnityPrintSignedDecimal<int64_t, uint64_t>(value);
}

void UnityPrintNumberHex64(uint64_t value, int8_t digits) {
  UnityPutChar('0');
  UnityPutChar('x');
  for (int k = digits - 1; k >= 0; --k) {
    /* A digit above bit 63 is 0; shifting by 64 or more is undefined. */
    const unsigned nibble = k < 16 ? (unsigned)(value >> (4 * k)) & 0xFu : 0u;
    UnityPutChar((char)(nibble < 10 ? '0' + nibble : 'A' + nibble - 10));
  }
}

void UnityPrintNumberHex(uint32_t value, int8_t digits) {
  UnityPrintNumberHex64(value, digits);
}

void UnityPrintPointer(const void* p) {
  UnityPrintNumberHex64((uint64_t)(uintptr_t)p, (int8_t)(2 * sizeof p));
}

void UnityPrintNumberByStyle(int32_t value, UnityNumberStyle style) {
  if (style & 0x10) {
    UnityPrintNumber(value);
  } else if (style & 0x20) {
    UnityPrintNumberUnsigned((uint32_t)value);
  } else {
    UnityPrintNumberHex((uint32_t)value, (int8_t)(2 * (style & 0x0F)));
  }
}

void UnityPrintMask(uint32_t mask, uint32_t value) {
  for (uint32_t bit = 0x80000000u; bit != 0; bit >>= 1) {
    if ((mask & bit) == 0) {
      UnityPutChar('X');
    } else {
      UnityPutChar((value & bit) ? '1' : '0');
    }
  }
}

void UnityTestResultsBegin(const char* file, UnityLine line) {
  UnityPrint(file);
  UnityPutChar(':');
  UnityPrintNumber(line);
  UnityPutChar(':');
  UnityPrint(Unity.TestName);
  UnityPutChar(':');
}

void UnityTestResultsFailBegin(UnityLine line) {
  UnityTestResultsBegin(Unity.SourceFile, line);
  UnityPutText("FAIL:");
}

void UnityAddMsgIfSpecified(const char* msg) {
  if (msg == NULL) return;
  UnityPrint(UnityStrSpacer);
  UnityPrint(msg);
}

/* Ends a result line and hands it on at once, so that a crash later in the
   run cannot lose it in the stream's buffer. */
static void UnityEndLine(void) {
  UnityPutChar('\n');
  UnityPortOutputFlush();
}

/* An abort point that was never saved, or that UnityEnd cleared, is all
   zero bytes: no test is running that a jump could return to. */
static int UnityAbortPointArmed(void) {
  const unsigned char* p = (const unsigned char*)&Unity.AbortPoint;
  for (size_t i = 0; i < sizeof Unity.AbortPoint; ++i) {
    if (p[i] != 0) return 1;
  }
  return 0;
}

/* The running test's failure label and the note of the checks in
   progress: file scope, read by every FAIL line, cleared when the test is
   concluded. */
static struct {
  const char* Text; /* null: no label */
  int32_t Number;
  int HasNumber;
  const char* Note; /* null: none */
} UnityLabel;

void UnitySetContext(const char* text) {
  UnityLabel.Text = text;
  UnityLabel.HasNumber = 0;
}

void UnitySetContextNumber(const char* text, int32_t number) {
  UnityLabel.Text = text;
  UnityLabel.Number = number;
  UnityLabel.HasNumber = 1;
}

void UnitySetFailureNote(const char* note) { UnityLabel.Note = note; }

/* ". " and text, or only the blank after a line that ends with a period. */
static void UnityPrintSentence(const char* text) {
  if (UnityLastChar != '.') UnityPutChar('.');
  UnityPutChar(' ');
  UnityPrint(text);
}

void UnityPrintContext(void) {
  if (UnityLabel.Text == NULL) return;
  UnityPrintSentence("Context: ");
  UnityPrint(UnityLabel.Text);
  if (UnityLabel.HasNumber) {
    UnityPutChar(' ');
    UnityPrintNumber(UnityLabel.Number);
  }
}

/* Marks the test and leaves it: the flag, the newline, the jump. Without
   a running test there is nowhere to jump to: the program stops with a
   failing status instead. */
[[noreturn]] static void UnityAbort(uint16_t* flag) {
  *flag = 1;
  if (flag == &Unity.TestFailed) {
    if (UnityLabel.Note != NULL) UnityPrintSentence(UnityLabel.Note);
    UnityPrintContext();
  }
  UnityEndLine();
  if (!UnityAbortPointArmed()) {
    UnityPutText(UnityStrStopped);
    exit(EXIT_FAILURE);
  }
  longjmp(Unity.AbortPoint, 1);
}

/* The common end of every failing check. */
[[noreturn]] static void UnityFailAndAbort(const char* msg) {
  UnityAddMsgIfSpecified(msg);
  UnityAbort(&Unity.TestFailed);
}

void UnityFailEnd(const char* msg) { UnityFailAndAbort(msg); }

static int UnityGuard(void) {
  return Unity.TestFailed != 0 || Unity.TestIgnored != 0;
}

[[noreturn]] static void UnityFailNumbers(int32_t expected, int32_t actual,
                                          const char* msg, UnityLine line,
                                          UnityNumberStyle style) {
  UnityTestResultsFailBegin(line);
  UnityPrint(UnityStrExpected);
  UnityPrintNumberByStyle(expected, style);
  UnityPrint(UnityStrWas);
  UnityPrintNumberByStyle(actual, style);
  UnityFailAndAbort(msg);
}

void UnityAssertEqualNumber(int32_t expected, int32_t actual, const char* msg,
                            UnityLine line, UnityNumberStyle style) {
  /* Equal values return whether or not the guard holds, so the cheap
     comparison comes first. */
  if (expected == actual || UnityGuard()) return;
  UnityFailNumbers(expected, actual, msg, line, style);
}

/* The operand width of a 64-bit check: 1, 2 or 4 as the style says,
   8 for every other code. */
static unsigned UnityWidth64(UnityNumberStyle style) {
  const unsigned width = style & 0x0Fu;
  return width == 1 || width == 2 || width == 4 ? width : 8;
}

/* Casts value to the style's width, with its sign under bit 0x10. */
static int64_t UnityCastToWidth(int64_t value, UnityNumberStyle style) {
  const int isSigned = (style & 0x10) != 0;
  switch (UnityWidth64(style)) {
    case 1:
      return isSigned ? (int64_t)(int8_t)value : (int64_t)(uint8_t)value;
    case 2:
      return isSigned ? (int64_t)(int16_t)value : (int64_t)(uint16_t)value;
    case 4:
      return isSigned ? (int64_t)(int32_t)value : (int64_t)(uint32_t)value;
    default:
      return value;
  }
}

static void UnityPrintNumberByStyle64(int64_t value, UnityNumberStyle style) {
  if (style & 0x10) {
    UnityPrintNumber64(value);
  } else if (style & 0x20) {
    UnityPrintNumberUnsigned64((uint64_t)value);
  } else {
    UnityPrintNumberHex64((uint64_t)value, (int8_t)(2 * UnityWidth64(style)));
  }
}

/* The FAIL line "<what><value> Was <actual>" of the 64-bit checks. */
[[noreturn]] static void UnityFailWas64(const char* what, int64_t value,
                                        int64_t actual, const char* msg,
                                        UnityLine line,
                                        UnityNumberStyle style) {
  UnityTestResultsFailBegin(line);
  UnityPrint(what);
  UnityPrintNumberByStyle64(value, style);
  UnityPrint(UnityStrWas);
  UnityPrintNumberByStyle64(actual, style);
  UnityFailAndAbort(msg);
}

void UnityAssertEqualNumber64(int64_t expected, int64_t actual,
                              const char* msg, UnityLine line,
                              UnityNumberStyle style) {
  expected = UnityCastToWidth(expected, style);
  actual = UnityCastToWidth(actual, style);
  if (expected == actual || UnityGuard()) return;
  UnityFailWas64(UnityStrExpected, expected, actual, msg, line, style);
}

/* -1, 0 or 1 as a is below, equal to or above b, signed under bit 0x10 of
   style, else unsigned. */
static int UnityOrder(int64_t a, int64_t b, UnityNumberStyle style) {
  if (style & 0x10) return a < b ? -1 : a > b ? 1 : 0;
  const uint64_t ua = (uint64_t)a, ub = (uint64_t)b;
  return ua < ub ? -1 : ua > ub ? 1 : 0;
}

void UnityAssertCompareNumber64(UnityComparison comparison, int64_t limit,
                                int64_t actual, const char* msg,
                                UnityLine line, UnityNumberStyle style) {
  if (UnityGuard()) return;
  limit = UnityCastToWidth(limit, style);
  actual = UnityCastToWidth(actual, style);
  const int order = UnityOrder(actual, limit, style);
  const char* expected;
  int holds;
  switch (comparison) {
    case UnityAtLeast:
      holds = order >= 0;
      expected = UnityStrAtLeast;
      break;
    case UnityMoreThan:
      holds = order > 0;
      expected = UnityStrMoreThan;
      break;
    case UnityAtMost:
      holds = order <= 0;
      expected = UnityStrAtMost;
      break;
    default:
      holds = order < 0;
      expected = UnityStrLessThan;
      break;
  }
  if (holds) return;
  UnityFailWas64(expected, limit, actual, msg, line, style);
}

void UnityAssertNumberInRange64(int64_t low, int64_t high, int64_t actual,
                                const char* msg, UnityLine line,
                                UnityNumberStyle style) {
  if (UnityGuard()) return;
  low = UnityCastToWidth(low, style);
  high = UnityCastToWidth(high, style);
  actual = UnityCastToWidth(actual, style);
  if (UnityOrder(actual, low, style) >= 0 &&
      UnityOrder(actual, high, style) <= 0) {
    return;
  }
  UnityTestResultsFailBegin(line);
  UnityPrint(UnityStrInRange);
  UnityPrintNumberByStyle64(low, style);
  UnityPrint(UnityStrTo);
  UnityPrintNumberByStyle64(high, style);
  UnityPrint(UnityStrWas);
  UnityPrintNumberByStyle64(actual, style);
  UnityFailAndAbort(msg);
}

void UnityAssertEqualPointer(const void* expected, const void* actual,
                             const char* msg, UnityLine line) {
  if (expected == actual || UnityGuard()) return;
  UnityTestResultsFailBegin(line);
  UnityPrint(UnityStrExpected);
  UnityPrintPointer(expected);
  UnityPrint(UnityStrWas);
  UnityPrintPointer(actual);
  UnityFailAndAbort(msg);
}

void UnityFail(const char* msg, UnityLine line) {
  if (UnityGuard()) return;
  UnityTestResultsBegin(Unity.SourceFile, line);
  UnityPutText("FAIL");
  if (msg != NULL) {
    UnityPutChar(':');
    if (msg[0] != ' ') UnityPutChar(' ');
    UnityPrint(msg);
  }
  UnityAbort(&Unity.TestFailed);
}

void UnityIgnore(const char* msg, UnityLine line) {
  if (UnityGuard()) return;
  UnityTestResultsBegin(Unity.SourceFile, line);
  UnityPutText("IGNORE");
  if (msg != NULL) {
    UnityPutChar(':');
    UnityPutChar(' ');
    UnityPrint(msg);
  }
  UnityAbort(&Unity.TestIgnored);
}

void UnityConcludeTest(void) {
  if (Unity.TestIgnored) {
    ++Unity.IgnoreCount;
  } else if (Unity.TestFailed) {
    /* Stops at the top: a run with failures must never read as passed. */
    if (Unity.FailureCount != UINT16_MAX) ++Unity.FailureCount;
  } else {
    UnityTestResultsBegin(Unity.SourceFile, (UnityLine)Unity.TestLine);
    UnityPutText("PASS");
    UnityEndLine();
  }
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
  UnityLabel.Text = NULL;
  UnityLabel.Note = NULL;
}

/* Whether a test runs, for the exit handlers; registered once. */
static struct {
  volatile int Running;
  int Registered;
} UnityExitWatch;

static const char* const UnityStrProgramEnded = " Program Ended During The Test";

/* Runs inside exit() or quick_exit(): the running test fails, the
   summary so far follows and the program ends at once with the failure
   count, whatever status the code under test gave. Returning would let
   exit go on with that status, and a jump out of an exit handler is
   undefined. */
static void UnityOnExit(void) {
  if (!UnityExitWatch.Running) return;
  UnityExitWatch.Running = 0;
  if (Unity.TestFailed == 0) {
    UnityTestResultsFailBegin((UnityLine)Unity.TestLine);
    UnityPrint(UnityStrProgramEnded);
    UnityPrintContext();
    UnityEndLine();
  }
  Unity.TestIgnored = 0;
  Unity.TestFailed = 1;
  UnityConcludeTest();
  const int failures = UnityEnd();
  _Exit(failures > 255 ? 255 : failures);
}

/* quick_exit runs the handlers of at_quick_exit and none of atexit, so
   the watch takes both. picolibc declares the pair but has neither.
   newlib's at_quick_exit puts its entry on the heap and shares one object
   with quick_exit: through a weak reference the watch registers there only
   in a program whose code calls quick_exit. */
#if defined(__PICOLIBC__)
#define UNITY_WATCH_QUICK_EXIT() ((void)0)
#elif defined(__NEWLIB__)
extern "C" int at_quick_exit(void (*)(void)) __attribute__((weak));
#define UNITY_WATCH_QUICK_EXIT() \
  (at_quick_exit != NULL ? (void)at_quick_exit(UnityOnExit) : (void)0)
#else
#define UNITY_WATCH_QUICK_EXIT() ((void)at_quick_exit(UnityOnExit))
#endif

void UnityWatchExit(int running) {
  if (running && !UnityExitWatch.Registered) {
    UnityExitWatch.Registered = 1;
    (void)atexit(UnityOnExit);
    UNITY_WATCH_QUICK_EXIT();
  }
  UnityExitWatch.Running = running;
}

/* The hooks of the test in progress: file scope, since they are read
   after a jump back to the abort point. */
static const UnityTestHooks* UnityStepHooks;

static void UnityCallHook(void (*hook)(void)) {
  if (hook != NULL) hook();
}

void UnityRunTestSteps(void (*func)(void), const UnityTestHooks* hooks) {
  static const UnityTestHooks none = {NULL, NULL, NULL, NULL, NULL};
  UnityStepHooks = hooks == NULL ? &none : hooks;
  UnityWatchExit(1);
  UnityCallHook(UnityStepHooks->Before);
  if (setjmp(Unity.AbortPoint) == 0) {
    UnityCallHook(UnityStepHooks->Init);
    setUp();
    func();
  }
  /* setjmp may stand only as a whole condition or compared with a
     constant, so the ignore test is a condition of its own. */
  if (setjmp(Unity.AbortPoint) == 0) {
    if (Unity.TestIgnored == 0) tearDown();
  }
  if (setjmp(Unity.AbortPoint) == 0) {
    if (Unity.TestFailed == 0 && Unity.TestIgnored == 0) UnityCallHook(UnityStepHooks->Verify);
  }
  UnityCallHook(UnityStepHooks->Release);
  UnityCallHook(UnityStepHooks->After);
  UnityWatchExit(0);
  UnityConcludeTest();
  /* This frame ends here: a check after it must not jump into it. */
  memset(&Unity.AbortPoint, 0, sizeof Unity.AbortPoint);
}

void UnityDefaultTestRun(void (*func)(void), const char* name, int32_t line) {
  Unity.TestName = name;
  Unity.TestLine = line;
  ++Unity.TestCount;
  UnityRunTestSteps(func, NULL);
}

void UnityBegin(void) { Unity.TestCount = 0; }

int UnityEnd(void) {
  UnityPutText("-----------------------\n");
  UnityPrintNumber(Unity.TestCount);
  UnityPutText(" Tests ");
  UnityPrintNumber(Unity.FailureCount);
  UnityPutText(" Failures ");
  UnityPrintNumber(Unity.IgnoreCount);
  UnityPutText(" Ignored\n");
  UnityPutText(Unity.FailureCount == 0 ? "OK" : "FAIL");
  UnityEndLine();
  /* The run is over: a check from here to the next save of the abort point
     stops the program rather than jump into a frame that is gone. */
  memset(&Unity.AbortPoint, 0, sizeof Unity.AbortPoint);
  return Unity.FailureCount;
}

/* ---- Scalar checks ---- */

void UnityAssertBits(uint32_t mask, uint32_t expected, uint32_t actual,
                     const char* msg, UnityLine line) {
  if (UnityGuard() || ((expected ^ actual) & mask) == 0) return;
  UnityTestResultsFailBegin(line);
  UnityPrint(UnityStrExpected);
  UnityPrintMask(mask, expected);
  UnityPrint(UnityStrWas);
  UnityPrintMask(mask, actual);
  UnityFailAndAbort(msg);
}

/* The within checks at either width: the three values read as signed
   under bit 0x10 of style, else unsigned, printed by print. The unsigned
   difference of the larger and the smaller is exact in either reading:
   the signed distance reaches 2^bits - 1 but never more. */
template <typename Signed, typename Unsigned>
static void UnityCheckWithin(Signed delta, Signed expected, Signed actual,
                             const char* msg, UnityLine line,
                             UnityNumberStyle style,
                             void (*print)(Signed, UnityNumberStyle)) {
  if (UnityGuard()) return;
  int within;
  if (style & 0x10) {
    const Unsigned distance = expected > actual
                                  ? (Unsigned)expected - (Unsigned)actual
                                  : (Unsigned)actual - (Unsigned)expected;
    within = delta >= 0 && distance <= (Unsigned)delta;
  } else {
    const Unsigned e = (Unsigned)expected, a = (Unsigned)actual;
    within = (e > a ? e - a : a - e) <= (Unsigned)delta;
  }
  if (within) return;
  UnityTestResultsFailBegin(line);
  UnityPrint(UnityStrDelta);
  print(delta, style);
  UnityPrint(UnityStrExpected);
  print(expected, style);
  UnityPrint(UnityStrWas);
  print(actual, style);
  UnityFailAndAbort(msg);
}

void UnityAssertNumbersWithin(int32_t delta, int32_t expected, int32_t actual,
                              const char* msg, UnityLine line,
                              UnityNumberStyle style) {
  UnityCheckWithin<int32_t, uint32_t>(delta, expected, actual, msg, line,
                                      style, UnityPrintNumberByStyle);
}

void UnityAssertNumbersWithin64(int64_t delta, int64_t expected,
                                int64_t actual, const char* msg,
                                UnityLine line, UnityNumberStyle style) {
  UnityCheckWithin<int64_t, uint64_t>(UnityCastToWidth(delta, style),
                                      UnityCastToWidth(expected, style),
                                      UnityCastToWidth(actual, style), msg, line,
                                      style, UnityPrintNumberByStyle64);
}

/* Rounds to the type's precision where the compiler evaluates floating
   expressions wider (x87); elsewhere it is the identity. */
template <typename Real>
static Real UnityRound(Real x) {
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
  volatile Real rounded = x;
  return rounded;
#else
  return x;
#endif
}

template <typename Real>
static Real UnityAbs(Real x) {
  return x < (Real)0 ? (Real)0 - x : x;
}

template <typename Real>
static int UnityIsNaN(Real x) {
  return x != x;
}

/* One pair of the floating checks: NaN matches only NaN; an infinite
   expected value matches only itself, under any tolerance; otherwise the
   rounded distance must not exceed |tolerance|. */
template <typename Real>
static int UnityRealsMatch(Real tolerance, Real expected, Real actual) {
  if (UnityIsNaN(expected) || UnityIsNaN(actual)) {
    return UnityIsNaN(expected) && UnityIsNaN(actual);
  }
  /* Only an infinity less itself is not a number (NaN is handled above). */
  if (UnityIsNaN(expected - expected)) {
    return expected == actual;
  }
  return !(UnityAbs(UnityRound(actual - expected)) > UnityAbs(tolerance));
}

/* The scalar checks' rule: a NaN delta never holds, else the pair's. */
template <typename Real>
static int UnityRealsWithin(Real delta, Real expected, Real actual) {
  return !UnityIsNaN(delta) && UnityRealsMatch(delta, expected, actual);
}

/* The common end of a failing floating check: no values are printed. */
[[noreturn]] static void UnityFailReals(const char* msg, UnityLine line) {
  UnityTestResultsFailBegin(line);
  UnityPrint(UnityStrDelta);
  UnityFailAndAbort(msg);
}

void UnityAssertFloatsWithin(float delta, float expected, float actual,
                             const char* msg, UnityLine line) {
  if (UnityGuard() || UnityRealsWithin(delta, expected, actual)) return;
  UnityFailReals(msg, line);
}

void UnityAssertDoublesWithin(double delta, double expected, double actual,
                              const char* msg, UnityLine line) {
  if (UnityGuard() || UnityRealsWithin(delta, expected, actual)) return;
  UnityFailReals(msg, line);
}

/* Two texts are equal when both are null, or both have the same bytes up
   to and including the terminator. */
static int UnityStringsEqual(const char* expected, const char* actual) {
  if (expected == NULL || actual == NULL) return expected == actual;
  for (uint32_t i = 0;; ++i) {
    if (expected[i] != actual[i]) return 0;
    if (expected[i] == '\0') return 1;
  }
}

static void UnityPrintQuoted(const char* text) {
  if (text == NULL) {
    UnityPrint(UnityStrNull);
    return;
  }
  UnityPutChar('\'');
  UnityPrint(text);
  UnityPutChar('\'');
}

void UnityPrintExpectedAndActualStrings(const char* expected,
                                        const char* actual) {
  UnityPrint(UnityStrExpected);
  UnityPrintQuoted(expected);
  UnityPrint(UnityStrWas);
  UnityPrintQuoted(actual);
}

void UnityAssertEqualString(const char* expected, const char* actual,
                            const char* msg, UnityLine line) {
  if (UnityGuard() || UnityStringsEqual(expected, actual)) return;
  UnityTestResultsFailBegin(line);
  UnityPrintExpectedAndActualStrings(expected, actual);
  UnityFailAndAbort(msg);
}

/* ---- Array and memory checks ---- */

int UnityCheckArraysForNull(const void* expected, const void* actual,
                            UnityLine line, const char* msg) {
  if (expected == NULL && actual == NULL) return 1;
  if (expected != NULL && actual != NULL) return 0;
  UnityTestResultsFailBegin(line);
  UnityPrint(expected == NULL ? UnityStrNullPointerForExpected
                              : UnityStrNullPointerForActual);
  UnityFailAndAbort(msg);
}

/* The frame's steps before the walk: the guard, the refusal of an empty
   comparison, the pointer check. Returns 1 when the elements are to be
   compared. */
static int UnityArraysToCompare(const void* expected, const void* actual,
                                int empty, const char* msg, UnityLine line) {
  if (UnityGuard()) return 0;
  if (empty) {
    UnityTestResultsFailBegin(line);
    UnityPrint(UnityStrPointless);
    UnityFailAndAbort(msg);
  }
  return UnityCheckArraysForNull(expected, actual, line, msg) == 0;
}

static void UnityPrintElement(uint32_t index) {
  UnityPrint(UnityStrElement);
  UnityPrintNumberByStyle((int32_t)index, UnityStyleIndex);
}

/* Reads one element of width bytes without unaligned access and widens it
   to 32 bits, with its sign under the signed narrow styles. */
static int32_t UnityReadElement(const unsigned char* at, uint32_t width,
                                UnityNumberStyle style) {
  if (width == 1) {
    return style == UnityStyleSigned8 ? (int32_t)(int8_t)at[0]
                                      : (int32_t)at[0];
  }
  if (width == 2) {
    uint16_t v;
    memcpy(&v, at, sizeof v);
    return style == UnityStyleSigned16 ? (int32_t)(int16_t)v : (int32_t)v;
  }
  uint32_t v;
  memcpy(&v, at, sizeof v);
  return (int32_t)v;
}

static uint32_t UnityElementWidth(UnityNumberStyle style) {
  switch (style) {
    case UnityStyleSigned8:
    case UnityStyleUnsigned8:
    case UnityStyleHex8:
      return 1;
    case UnityStyleSigned16:
    case UnityStyleUnsigned16:
    case UnityStyleHex16:
      return 2;
    default:
      return 4;
  }
}

void UnityAssertEqualIntArray(const void* expected, const void* actual,
                              uint32_t count, const char* msg, UnityLine line,
                              UnityNumberStyle style) {
  if (!UnityArraysToCompare(expected, actual, count == 0, msg, line)) return;
  const uint32_t width = UnityElementWidth(style);
  const unsigned char* e = (const unsigned char*)expected;
  const unsigned char* a = (const unsigned char*)actual;
  for (uint32_t i = 0; i < count; ++i, e += width, a += width) {
    /* Equal bytes at the width mean equal elements, whatever the sign. */
    if (memcmp(e, a, width) == 0) continue;
    UnityTestResultsFailBegin(line);
    UnityPrintElement(i);
    UnityPrint(UnityStrExpected);
    UnityPrintNumberByStyle(UnityReadElement(e, width, style), style);
    UnityPrint(UnityStrWas);
    UnityPrintNumberByStyle(UnityReadElement(a, width, style), style);
    UnityFailAndAbort(msg);
  }
}

void UnityAssertEqualFloatArray(const float* expected, const float* actual,
                                uint32_t count, const char* msg,
                                UnityLine line) {
  if (!UnityArraysToCompare(expected, actual, count == 0, msg, line)) return;
  /* The float nearest 0.00001, bit pattern 0x3727C5AC. */
  const float precision = 0.00001f;
  const unsigned char* e = (const unsigned char*)expected;
  const unsigned char* a = (const unsigned char*)actual;
  for (uint32_t i = 0; i < count; ++i, e += sizeof(float), a += sizeof(float)) {
    /* Copied out: the arrays may be unaligned. */
    float expectedElement, actualElement;
    memcpy(&expectedElement, e, sizeof expectedElement);
    memcpy(&actualElement, a, sizeof actualElement);
    const float tolerance = UnityRound(expectedElement * precision);
    if (UnityRealsMatch(tolerance, expectedElement, actualElement)) continue;
    UnityTestResultsFailBegin(line);
    UnityPrintElement(i);
    UnityPrint(UnityStrDelta);
    UnityFailAndAbort(msg);
  }
}

void UnityAssertEqualStringArray(const char* const* expected,
                                 const char* const* actual, uint32_t count,
                                 const char* msg, UnityLine line) {
  if (!UnityArraysToCompare(expected, actual, count == 0, msg, line)) return;
  for (uint32_t i = 0; i < count; ++i) {
    if (UnityStringsEqual(expected[i], actual[i])) continue;
    UnityTestResultsFailBegin(line);
    if (count > 1) UnityPrintElement(i);
    UnityPrintExpectedAndActualStrings(expected[i], actual[i]);
    UnityFailAndAbort(msg);
  }
}

void UnityAssertEqualMemory(const void* expected, const void* actual,
                            uint32_t length, uint32_t count, const char* msg,
                            UnityLine line) {
  if (!UnityArraysToCompare(expected, actual, count == 0 || length == 0, msg,
                            line)) {
    return;
  }
  const unsigned char* e = (const unsigned char*)expected;
  const unsigned char* a = (const unsigned char*)actual;
  for (uint32_t i = 0; i < count; ++i, e += length, a += length) {
    if (memcmp(e, a, length) == 0) continue;
    UnityTestResultsFailBegin(line);
    if (count > 1) UnityPrintElement(i);
    UnityPrint(UnityStrMemory);
    UnityFailAndAbort(msg);
  }
}
