/* The test framework: run state, output, result lines, checks and the
   protected running of a test. No heap, no buffer: every character goes
   straight to the port's output (UnityPortOutputChar; putchar on a host),
   and the output is flushed at the end of every result line, so a crash
   loses none. A failing check leaves the
   test through a longjmp to Unity.AbortPoint, so code between the save and
   the check must hold nothing that needs releasing. A failing check while
   the abort point is all zero bytes (never saved, or cleared by
   UnityDefaultTestRun or UnityEnd) prints its line and UnityStrStopped and
   ends the program with EXIT_FAILURE. */
#ifndef UNITY_H
#define UNITY_H

#include <setjmp.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A source line; a line above 65535 is taken modulo 65536. */
typedef uint16_t UnityLine;

/* A count of tests; adding 1 to 65535 gives 0. */
typedef uint16_t UnityCounter;

/* Operand width in the low four bits (1, 2, 4 or, for the 64-bit checks,
   8 bytes) and one kind bit: 0x10 signed decimal, 0x20 unsigned decimal,
   neither hexadecimal. */
typedef uint8_t UnityNumberStyle;

enum {
  UnityStyleSigned8 = 0x11,
  UnityStyleSigned16 = 0x12,
  UnityStyleSigned32 = 0x14,
  UnityStyleUnsigned8 = 0x21,
  UnityStyleUnsigned16 = 0x22,
  UnityStyleUnsigned32 = 0x24,
  UnityStyleHex8 = 0x41,
  UnityStyleHex16 = 0x42,
  UnityStyleHex32 = 0x44,
  UnityStyleSigned64 = 0x18,
  UnityStyleUnsigned64 = 0x28,
  UnityStyleHex64 = 0x48,
  UnityStyleIndex = 0xA4 /* element numbers: unsigned decimal */
};

typedef struct UnityState {
  const char* SourceFile; /* first field of every result line */
  const char* TestName;
  int32_t TestLine; /* readers use its low 16 bits */
  UnityCounter TestCount;
  UnityCounter FailureCount;
  UnityCounter IgnoreCount;
  uint16_t TestFailed;  /* 0 or 1 */
  uint16_t TestIgnored; /* 0 or 1 */
  jmp_buf AbortPoint;   /* where a failing check resumes the run */
} UnityState;

/* The one run state record; all zero at program start. */
extern UnityState Unity;

extern const char* const UnityStrNull;                   /* "NULL" */
extern const char* const UnityStrSpacer;                 /* ". " */
extern const char* const UnityStrExpected;               /* " Expected " */
extern const char* const UnityStrWas;                    /* " Was " */
extern const char* const UnityStrElement;                /* " Element " */
extern const char* const UnityStrMemory;                 /* " Memory Mismatch" */
extern const char* const UnityStrDelta;                  /* " Values Not Within Delta " */
extern const char* const UnityStrPointless;              /* " You Asked Me To Compare Nothing, Which Was Pointless." */
extern const char* const UnityStrNullPointerForExpected; /* " Expected pointer to be NULL" */
extern const char* const UnityStrNullPointerForActual;   /* " Actual pointer was NULL" */
extern const char* const UnityStrAtLeast;                /* " Expected At Least " */
extern const char* const UnityStrMoreThan;               /* " Expected More Than " */
extern const char* const UnityStrAtMost;                 /* " Expected At Most " */
extern const char* const UnityStrLessThan;               /* " Expected Less Than " */
extern const char* const UnityStrInRange;                /* " Expected In Range " */
extern const char* const UnityStrTo;                     /* " To " */
/* The line, ending in a newline, that stops a program whose check failed
   where no test is running. */
extern const char* const UnityStrStopped;

/* ---- Output primitives: one UnityPortOutputChar call (putchar on a host)
   per character, results ignored. ---- */

/* Prints text; 0x20..0x7E as themselves, CR as \r, LF as \n, every other
   byte as a backslash and 0x with two hex digits. Null prints nothing. */
void UnityPrint(const char* text);

/* One character as it is, with no escape. */
void UnityPrintChar(char c);

/* Signed decimal, no padding; -2147483648 prints in full. */
void UnityPrintNumber(int32_t value);

/* Unsigned decimal, no padding. */
void UnityPrintNumberUnsigned(uint32_t value);

/* "0x" and digits upper-case hex digits, least significant last. Digits
   above the value's 32 bits print as 0; a count of 0 or less prints "0x". */
void UnityPrintNumberHex(uint32_t value, int8_t digits);

/* The 64-bit counterparts: signed and unsigned decimal without padding,
   and "0x" with digits upper-case hex digits (above bit 63 they print 0). */
void UnityPrintNumber64(int64_t value);
void UnityPrintNumberUnsigned64(uint64_t value);
void UnityPrintNumberHex64(uint64_t value, int8_t digits);

/* "0x" and two upper-case hex digits per byte of a pointer. */
void UnityPrintPointer(const void* p);

/* The shortest decimal that reads back as the same float (or double), so
   two different values never print alike and no value prints fewer digits
   than a six-digit rounding would show: 0.1, 1.0000001, 3.1415927,
   16777216, -2.5e-7, 1e+10. Positional for decimal exponents from -5 to 9,
   else one digit, the point, the rest and e-N or e+N; -0 keeps its sign;
   inf, -inf and nan (any NaN). The same characters on every target. */
void UnityPrintFloat(float value);
void UnityPrintDouble(double value);

/* Signed decimal when bit 0x10 is set, else unsigned decimal when bit 0x20
   is set, else hex with two digits per byte of the style's width. Decimal
   prints the whole 32-bit value: widening is the caller's matter. */
void UnityPrintNumberByStyle(int32_t value, UnityNumberStyle style);

/* 32 characters from bit 31 down: X where mask is 0, else value's bit. */
void UnityPrintMask(uint32_t mask, uint32_t value);

/* ---- Result lines and run control. ---- */

/* Prints "file:line:name:" with the current test's name. */
void UnityTestResultsBegin(const char* file, UnityLine line);

/* UnityTestResultsBegin with Unity.SourceFile, then "FAIL:". */
void UnityTestResultsFailBegin(UnityLine line);

/* Prints ". " and msg when msg is not null. */
void UnityAddMsgIfSpecified(const char* msg);

/* Ends a FAIL line that the caller began with UnityTestResultsFailBegin
   and filled with its own values: ". " and msg when msg is not null, then
   the note and the label, and leaves the test as a failing check does.
   Not guarded: the caller checks Unity.TestFailed and Unity.TestIgnored
   before it begins the line. */
void UnityFailEnd(const char* msg);

/* Fails the test when the two 32-bit values differ, printing both in
   style; returns only on equality or when the test already failed or is
   ignored (the guard). */
void UnityAssertEqualNumber(int32_t expected, int32_t actual, const char* msg,
                            UnityLine line, UnityNumberStyle style);

/* Like UnityAssertEqualNumber at 1, 2, 4 or 8 bytes, the style's low
   nibble (any other width counts as 8): both values are first cast to that
   width, signed under bit 0x10, so only what is printed is compared. */
void UnityAssertEqualNumber64(int64_t expected, int64_t actual,
                              const char* msg, UnityLine line,
                              UnityNumberStyle style);

/* How actual must stand to the limit in UnityAssertCompareNumber64. */
typedef uint8_t UnityComparison;
enum {
  UnityAtLeast,  /* actual >= limit */
  UnityMoreThan, /* actual > limit */
  UnityAtMost,   /* actual <= limit */
  UnityLessThan  /* actual < limit; every higher code reads as this one */
};

/* Fails unless actual stands to limit as comparison says, both first cast
   to the style's width (1, 2, 4 or 8 bytes, as UnityAssertEqualNumber64
   casts) and compared signed under bit 0x10, else unsigned. Prints
   " Expected At Least <limit> Was <actual>" (More Than, At Most, Less
   Than), the values as UnityAssertEqualNumber64 prints them. Guarded. */
void UnityAssertCompareNumber64(UnityComparison comparison, int64_t limit,
                                int64_t actual, const char* msg,
                                UnityLine line, UnityNumberStyle style);

/* Fails unless low <= actual <= high, read and cast as
   UnityAssertCompareNumber64 does, so a range whose low is above its high
   holds no value. Prints " Expected In Range <low> To <high> Was
   <actual>". Guarded. */
void UnityAssertNumberInRange64(int64_t low, int64_t high, int64_t actual,
                                const char* msg, UnityLine line,
                                UnityNumberStyle style);

/* Fails when the two addresses differ, printing both as UnityPrintPointer
   does; guarded as UnityAssertEqualNumber. */
void UnityAssertEqualPointer(const void* expected, const void* actual,
                             const char* msg, UnityLine line);

/* Prints "FAIL", or "FAIL: msg" (no added blank before a message that
   begins with one), marks the test failed and jumps; guarded. */
void UnityFail(const char* msg, UnityLine line);

/* Prints "IGNORE", or "IGNORE: msg", marks the test ignored and jumps;
   guarded. */
void UnityIgnore(const char* msg, UnityLine line);

/* ---- Context of failures. ---- */

/* Labels the running test's failures: from now until the label changes, is
   cleared (text null) or the test is concluded, every FAIL line ends with
   ". Context: " and text, printed as UnityPrint prints (" Context: " after
   a line that ends with a period already). The text is kept
   as a pointer, so it must stay valid until the test ends (a literal or
   static storage). */
void UnitySetContext(const char* text);

/* The same with a number after the text: ". Context: <text> <number>",
   the number in signed decimal. */
void UnitySetContextNumber(const char* text, int32_t number);

/* Prints the label's ". Context: ..." when one is set, else nothing; the
   last piece of every FAIL line, printed by the checks, UnityFail and
   UnityFailRunningTest themselves. */
void UnityPrintContext(void);

/* A note for the failure of the checks that follow: a failing check or
   UnityFail prints ". " and note after its own message and before the
   context, until the note is set to null or the test is concluded. A mock
   sets the message of the expectation it checks around those checks and
   clears it after them. After a period only the blank is added. Kept as a pointer, like the context's text. */
void UnitySetFailureNote(const char* note);

/* Counts an ignored or failed test (the failure count stops at 65535),
   or prints the PASS line; then clears both flags. */
void UnityConcludeTest(void);

/* Runs one test: name and line stored, count taken, setUp and func under
   one protection point, tearDown (unless ignored) under a second, then
   UnityConcludeTest; the abort point is cleared on return. */
void UnityDefaultTestRun(void (*func)(void), const char* name, int32_t line);

/* What a run loop adds to the steps of one test; any member may be null.
   Before runs ahead of the protected regions and After behind them, ahead
   of the conclusion (a platform's time limit). Init runs first in the
   first region (the mocks' Init); Verify runs in a region of its own after
   tearDown, only when the test has neither failed nor been ignored, so an
   expectation recorded in tearDown is verified too; Release runs after
   every region, however they ended (the mocks' Destroy). */
typedef struct UnityTestHooks {
  void (*Before)(void);
  void (*Init)(void);
  void (*Verify)(void);
  void (*Release)(void);
  void (*After)(void);
} UnityTestHooks;

/* The steps of one test whose name, line and count are already set:
   Before; Init, setUp and func under one protection point; tearDown
   (unless ignored) under a second; Verify under a third; Release; After;
   then UnityConcludeTest. hooks may be null: then it is exactly
   UnityDefaultTestRun's sequence. The abort point is cleared on return. */
void UnityRunTestSteps(void (*func)(void), const UnityTestHooks* hooks);

/* Restarts the test count; nothing else. */
void UnityBegin(void);

/* Prints the three-line summary, clears the abort point and returns the
   failure count. */
int UnityEnd(void);

/* Fixtures that the program linking the framework defines. */
void setUp(void);
void tearDown(void);

/* ---- Scalar checks. Each is guarded and, on failure, prints one FAIL
   line and jumps to Unity.AbortPoint. ---- */

/* Fails when a bit that is 1 in mask differs between the two words. */
void UnityAssertBits(uint32_t mask, uint32_t expected, uint32_t actual,
                     const char* msg, UnityLine line);

/* Fails when the exact distance between expected and actual exceeds delta,
   all three read as signed under bit 0x10 of style, else unsigned. A
   negative signed delta fails every pair. */
void UnityAssertNumbersWithin(int32_t delta, int32_t expected, int32_t actual,
                              const char* msg, UnityLine line,
                              UnityNumberStyle style);

/* The same over 64 bits, printed as the 64-bit styles print; the three
   values are first cast to the style's width (a 32-bit style compares
   their low 32 bits). */
void UnityAssertNumbersWithin64(int64_t delta, int64_t expected,
                                int64_t actual, const char* msg,
                                UnityLine line, UnityNumberStyle style);

/* Single precision: a NaN delta fails, exactly one NaN of expected and
   actual fails, two NaNs pass, an infinite expected value passes only
   against the same infinity; otherwise fails when |actual - expected| >
   |delta|. Prints no values. */
void UnityAssertFloatsWithin(float delta, float expected, float actual,
                             const char* msg, UnityLine line);

/* Double precision: a NaN delta fails, exactly one NaN of expected and
   actual fails, two NaNs pass, an infinite expected value passes only
   against the same infinity; otherwise fails when |actual - expected| >
   |delta|. Prints no values. */
void UnityAssertDoublesWithin(double delta, double expected, double actual,
                              const char* msg, UnityLine line);

/* Fails unless both texts are null, or both are non-null with the same
   length and bytes. */
void UnityAssertEqualString(const char* expected, const char* actual,
                            const char* msg, UnityLine line);

/* Prints " Expected 'e' Was 'a'", a null text as NULL without quotes. */
void UnityPrintExpectedAndActualStrings(const char* expected,
                                        const char* actual);

/* ---- Array and memory checks. Count 0 (or memory length 0) fails as
   pointless before the pointers are looked at; two null arrays pass
   without a read; only the first differing element is reported. ---- */

/* Returns 1 when both are null, 0 when neither is; fails the test when
   exactly one is null. Not guarded. */
int UnityCheckArraysForNull(const void* expected, const void* actual,
                            UnityLine line, const char* msg);

/* Elements of 1, 2 or 4 bytes as the style gives (1 for 0x11/0x21/0x41,
   2 for 0x12/0x22/0x42, 4 for every other code); the arrays may be
   unaligned. */
void UnityAssertEqualIntArray(const void* expected, const void* actual,
                              uint32_t count, const char* msg, UnityLine line,
                              UnityNumberStyle style);

/* Each pair within 0.00001 of the expected element, relatively, so an
   expected 0 accepts only a zero; two NaNs match, one NaN differs, an
   infinite expected element matches only the same infinity. The arrays
   may be unaligned. Prints the element number and no values. */
void UnityAssertEqualFloatArray(const float* expected, const float* actual,
                                uint32_t count, const char* msg,
                                UnityLine line);

/* Texts compared as UnityAssertEqualString does; the element number is
   printed only when count is above 1. */
void UnityAssertEqualStringArray(const char* const* expected,
                                 const char* const* actual, uint32_t count,
                                 const char* msg, UnityLine line);

/* count elements of length bytes each, compared byte for byte; the
   element number is printed only when count is above 1. */
void UnityAssertEqualMemory(const void* expected, const void* actual,
                            uint32_t length, uint32_t count, const char* msg,
                            UnityLine line);

#ifdef __cplusplus
}
#endif

#endif /* UNITY_H */
