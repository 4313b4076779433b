// The check macros: each one calls its check with the invocation's line,
// the style its name says and the values cast to its width, evaluating
// every argument once; the expectation macros name the recording function.
#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>

#include "Led.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "Support.h"
#include "Timer.h"
#include "cmock.h"
#include "unity.h"
#include "unity_checks.h"

namespace {

// Counters and marks for one scenario at a time. They have file scope because a failing check
// jumps out of the scenario, so nothing it held in locals could be read afterwards. Both
// ExpectMacro and the verdict test set this one to zero before each run.
int g_evaluations;
// The line that the output must name. A scenario stores it before it invokes its check, since no
// statement after a failing check runs.
int g_line;
// Becomes 1 only in the statement after the check, so it tells a check that returned from one that
// jumped.
int g_returned;

// Counts how often an argument is evaluated.
template <typename T>
T Once(T value) {
  // The type is deduced, so the macro under test sees the argument's own type: Once(0xFFFFFFFFu)
  // stays unsigned and Once(INT64_MIN) stays 64 bits wide. The unsized macros, such as BT_EQ,
  // depend on that. Arrays and string literals arrive as pointers.
  ++g_evaluations;
  return value;
}

const char* const kMsg = "m";
// An address that is only compared and printed, never read through, so its text is known in
// advance. Compare Hex(0x20) in the rows.
const void* const kAt20 = reinterpret_cast<const void*>(uintptr_t{0x20});
// Each pair agrees in element 0 and differs in element 1, so a failure has to name Element 1 and
// not just the start of the array. The top bit of the second element is set to show the signedness
// of the style: the same 0xFF must print as -1 for I8, 255 for U8 and 0xFF for X8.
const uint8_t k8a[] = {1, 0xFF}, k8b[] = {1, 0xFE};
const uint16_t k16a[] = {1, 0xFFFF}, k16b[] = {1, 0xFFFE};
const uint32_t k32a[] = {1, 0xFFFFFFFF}, k32b[] = {1, 0xFFFFFFFE};
// Same layout as the integer pairs. The rows for float and double checks expect the text to stop
// after "Delta ", with no values printed, and since the whole line is compared, added digits would
// fail them.
const float kFa[] = {1.0f, 2.0f}, kFb[] = {1.0f, 3.0f};
const char* const kSa[] = {"a", "b"};
const char* const kSb[] = {"a", "x"};

// Builds the text of a pointer as the checks print it, at the full width of a pointer on the
// machine that runs the test.
std::string Hex(uintptr_t value) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string digits;
  // Takes the lowest four bits first and puts each digit in front of the earlier ones. With 4-byte
  // pointers 0x20 gives "0", then "20", then six more zeros: 0x00000020. With 8-byte pointers
  // there are sixteen digits.
  for (size_t i = 0; i < 2 * sizeof(void*); ++i, value >>= 4) {
    digits.insert(digits.begin(), kDigits[value & 0xF]);
  }
  return "0x" + digits;
}

const std::string kPasses;  // no FAIL line: the check returns

// Takes the parentheses off a row's argument list. The list needs them to pass through MACRO_ROWS
// as one argument in spite of its commas.
#define UNPAREN(...) __VA_ARGS__
// Gives the preprocessor a second pass. In APPLY(BT_EQ_I8, UNPAREN (a, b)) the inner macro is
// expanded first, and BT_EQ_I8(a, b) is then scanned with two arguments. Written directly,
// BT_EQ_I8(UNPAREN (a, b)) would be taken as a call with one argument.
#define APPLY(macro, ...) macro(__VA_ARGS__)

// One row per macro pair: a name, the macro without its _MSG, the
// arguments, each under Once, how many there are, and the detail of the
// FAIL line (kPasses when the check holds).
#define MACRO_ROWS(X)                                                                        \
  X(EqI8, BT_EQ_I8, (Once(0x17F), Once(-1)), 2, " Expected 127 Was -1")                      \
  X(EqI8Cut, BT_EQ_I8, (Once(0x1FF), Once(-1)), 2, kPasses)                                  \
  X(EqI16, BT_EQ_I16, (Once(0x18000), Once(0)), 2, " Expected -32768 Was 0")                 \
  X(EqI32, BT_EQ_I32, (Once(-5), Once(5)), 2, " Expected -5 Was 5")                          \
  X(EqI32Cut, BT_EQ_I32, (Once(0x100000001LL), Once(1)), 2, kPasses)                         \
  X(EqI64, BT_EQ_I64, (Once(INT64_MIN), Once(0)), 2, " Expected -9223372036854775808 Was 0") \
  X(EqU8, BT_EQ_U8, (Once(0x1FF), Once(0)), 2, " Expected 255 Was 0")                        \
  X(EqU8Cut, BT_EQ_U8, (Once(0x100), Once(0)), 2, kPasses)                                   \
  X(EqU16, BT_EQ_U16, (Once(-1), Once(0)), 2, " Expected 65535 Was 0")                       \
  X(EqU32, BT_EQ_U32, (Once(-1), Once(0)), 2, " Expected 4294967295 Was 0")                  \
  X(EqU64, BT_EQ_U64, (Once(UINT64_MAX), Once(0)), 2,                                        \
    " Expected 18446744073709551615 Was 0")                                                  \
  X(EqX8, BT_EQ_X8, (Once(0x1AB), Once(0xAC)), 2, " Expected 0xAB Was 0xAC")                 \
  X(EqX8Cut, BT_EQ_X8, (Once(0x100), Once(0)), 2, kPasses)                                   \
  X(EqX16, BT_EQ_X16, (Once(0x12345), Once(0)), 2, " Expected 0x2345 Was 0x0000")            \
  X(EqX32, BT_EQ_X32, (Once(0x1234ABCD), Once(0)), 2, " Expected 0x1234ABCD Was 0x00000000") \
  X(EqX64, BT_EQ_X64, (Once(0x0123456789ABCDEFULL), Once(0)), 2,                             \
    " Expected 0x0123456789ABCDEF Was 0x0000000000000000")                                   \
  X(Eq, BT_EQ, (Once(-5), Once(5)), 2, " Expected -5 Was 5")                                 \
  X(EqWiderActual, BT_EQ, (Once(1), Once(INT64_C(0x100000001))), 2, " Expected 1 Was 4294967297") \
  X(EqWiderExpected, BT_EQ, (Once(UINT64_C(0x100000000)), Once(0)), 2,                         \
    " Expected 4294967296 Was 0")                                                            \
  X(EqConvertsAsEqualityDoes, BT_EQ, (Once(-1), Once(0xFFFFFFFFu)), 2, kPasses)              \
  X(EqWiderKeepsTheSign, BT_EQ, (Once(-1), Once(INT64_C(0xFFFFFFFF))), 2,                     \
    " Expected -1 Was 4294967295")                                                           \
  X(EqUnsignedPrintsUnsigned, BT_EQ, (Once(UINT64_MAX), Once(0)), 2,                         \
    " Expected 18446744073709551615 Was 0")                                                  \
  X(GeI8, BT_GE_I8, (Once(-1), Once(0x80)), 2, " Expected At Least -1 Was -128")             \
  X(GeI8Equal, BT_GE_I8, (Once(5), Once(0x105)), 2, kPasses)                                 \
  X(GtI16, BT_GT_I16, (Once(5), Once(5)), 2, " Expected More Than 5 Was 5")                  \
  X(GtI16Holds, BT_GT_I16, (Once(-32768), Once(-32767)), 2, kPasses)                         \
  X(LeI8Signed, BT_LE_I8, (Once(0x10), Once(-1)), 2, kPasses)                                \
  X(LeU8Unsigned, BT_LE_U8, (Once(0x10), Once(-1)), 2, " Expected At Most 16 Was 255")       \
  X(LtX16, BT_LT_X16, (Once(0x10), Once(0x10010)), 2, " Expected Less Than 0x0010 Was 0x0010") \
  X(GeU32, BT_GE_U32, (Once(1), Once(0x100000000LL)), 2, " Expected At Least 1 Was 0")        \
  X(GeI32Holds, BT_GE_I32, (Once(-5), Once(0)), 2, kPasses)                                  \
  X(LeX32Unsigned, BT_LE_X32, (Once(0), Once(0x80000000u)), 2,                               \
    " Expected At Most 0x00000000 Was 0x80000000")                                           \
  X(GtI64, BT_GT_I64, (Once(INT64_MAX), Once(INT64_MIN)), 2,                                 \
    " Expected More Than 9223372036854775807 Was -9223372036854775808")                      \
  X(LtU64, BT_LT_U64, (Once(1), Once(UINT64_MAX)), 2,                                        \
    " Expected Less Than 1 Was 18446744073709551615")                                        \
  X(GeX64Unsigned, BT_GE_X64, (Once(1), Once(UINT64_MAX)), 2, kPasses)                       \
  X(LtX64, BT_LT_X64, (Once(0), Once(0)), 2,                                                 \
    " Expected Less Than 0x0000000000000000 Was 0x0000000000000000")                         \
  X(InRangeI8, BT_IN_RANGE_I8, (Once(-2), Once(2), Once(0x83)), 3,                           \
    " Expected In Range -2 To 2 Was -125")                                                   \
  X(InRangeU16Low, BT_IN_RANGE_U16, (Once(3), Once(9), Once(3)), 3, kPasses)                 \
  X(InRangeU16High, BT_IN_RANGE_U16, (Once(3), Once(9), Once(9)), 3, kPasses)                \
  X(InRangeU16Above, BT_IN_RANGE_U16, (Once(3), Once(9), Once(10)), 3,                       \
    " Expected In Range 3 To 9 Was 10")                                                      \
  X(InRangeX8Cut, BT_IN_RANGE_X8, (Once(0x10), Once(0x20), Once(0x115)), 3, kPasses)         \
  X(InRangeI64, BT_IN_RANGE_I64, (Once(INT64_MIN), Once(-1), Once(0)), 3,                    \
    " Expected In Range -9223372036854775808 To -1 Was 0")                                   \
  X(InRangeX32, BT_IN_RANGE_X32, (Once(0x10), Once(0x20), Once(0xF)), 3,                     \
    " Expected In Range 0x00000010 To 0x00000020 Was 0x0000000F")                            \
  X(Ge, BT_GE, (Once(0), Once(-1)), 2, " Expected At Least 0 Was -1")                        \
  X(GeUnsignedPair, BT_GE, (Once(0), Once(0xFFFFFFFFu)), 2, kPasses)                         \
  X(GeConvertsAsCDoes, BT_GE, (Once(-1), Once(0u)), 2, " Expected At Least 4294967295 Was 0") \
  X(LtWider, BT_LT, (Once(1), Once(INT64_C(0x100000000))), 2,                                \
    " Expected Less Than 1 Was 4294967296")                                                  \
  X(GtWiderUnsigned, BT_GT, (Once(UINT64_MAX), Once(0)), 2,                                  \
    " Expected More Than 18446744073709551615 Was 0")                                        \
  X(InRange, BT_IN_RANGE, (Once(1), Once(10), Once(11)), 3, " Expected In Range 1 To 10 Was 11") \
  X(InRangeEmpty, BT_IN_RANGE, (Once(5), Once(1), Once(3)), 3, " Expected In Range 5 To 1 Was 3") \
  X(InRangeWider, BT_IN_RANGE, (Once(0), Once(INT64_C(0x100000000)), Once(INT64_C(0x100000000))), 3, \
    kPasses)                                                                                 \
  X(Bits, BT_BITS, (Once(0xF), Once(0x5), Once(0x7)), 3,                                     \
    " Expected " + std::string(28, 'X') + "0101 Was " + std::string(28, 'X') + "0111")      \
  X(NearI8, BT_NEAR_I8, (Once(1), Once(-1), Once(1)), 3,                                     \
    " Values Not Within Delta 1 Expected -1 Was 1")                                          \
  X(NearI8Cut, BT_NEAR_I8, (Once(1), Once(0x17F), Once(0x7E)), 3, kPasses)                   \
  X(NearI16, BT_NEAR_I16, (Once(2), Once(-32768), Once(0x18002)), 3, kPasses)                \
  X(NearI32, BT_NEAR_I32, (Once(1), Once(0), Once(2)), 3,                                    \
    " Values Not Within Delta 1 Expected 0 Was 2")                                           \
  X(NearU8, BT_NEAR_U8, (Once(1), Once(0x100), Once(0x1FF)), 3,                              \
    " Values Not Within Delta 1 Expected 0 Was 255")                                         \
  X(NearU16, BT_NEAR_U16, (Once(1), Once(0x10000), Once(0x10001)), 3, kPasses)               \
  X(NearU32, BT_NEAR_U32, (Once(1), Once(0), Once(-1)), 3,                                   \
    " Values Not Within Delta 1 Expected 0 Was 4294967295")                                  \
  X(NearX8, BT_NEAR_X8, (Once(1), Once(0x100), Once(0x1FF)), 3,                              \
    " Values Not Within Delta 0x01 Expected 0x00 Was 0xFF")                                  \
  X(NearX8Cut, BT_NEAR_X8, (Once(1), Once(0x100), Once(0x1)), 3, kPasses)                    \
  X(NearX16, BT_NEAR_X16, (Once(1), Once(0x10), Once(0x20)), 3,                              \
    " Values Not Within Delta 0x0001 Expected 0x0010 Was 0x0020")                            \
  X(NearX32, BT_NEAR_X32, (Once(1), Once(0), Once(2)), 3,                                    \
    " Values Not Within Delta 0x00000001 Expected 0x00000000 Was 0x00000002")                \
  X(NearI64, BT_NEAR_I64, (Once(1), Once(INT64_MIN), Once(INT64_MIN + 2)), 3,                \
    " Values Not Within Delta 1 Expected -9223372036854775808 Was -9223372036854775806")     \
  X(NearU64, BT_NEAR_U64, (Once(1), Once(0), Once(-1)), 3,                                   \
    " Values Not Within Delta 1 Expected 0 Was 18446744073709551615")                        \
  X(NearX64, BT_NEAR_X64, (Once(0xFFFFFFFF), Once(0), Once(0x100000000ULL)), 3,              \
    " Values Not Within Delta 0x00000000FFFFFFFF Expected 0x0000000000000000 Was 0x0000000100000000") \
  X(NearX64Holds, BT_NEAR_X64, (Once(0x100000000ULL), Once(0), Once(0x100000000ULL)), 3, kPasses) \
  X(Near, BT_NEAR, (Once(1), Once(0), Once(2)), 3, " Values Not Within Delta 1 Expected 0 Was 2") \
  X(NearWider, BT_NEAR, (Once(1), Once(0), Once(INT64_C(0x100000000))), 3,                   \
    " Values Not Within Delta 1 Expected 0 Was 4294967296")                                  \
  X(NearWiderDelta, BT_NEAR, (Once(INT64_C(0x100000000)), Once(0), Once(5)), 3, kPasses)     \
  X(NearUnsignedPair, BT_NEAR, (Once(1), Once(0u), Once(0xFFFFFFFFu)), 3,                    \
    " Values Not Within Delta 1 Expected 0 Was 4294967295")                                  \
  X(NearFloat, BT_NEAR_FLOAT, (Once(0.5), Once(1.0), Once(2.0)), 3, " Values Not Within Delta ") \
  X(NearFloatHolds, BT_NEAR_FLOAT, (Once(0.5), Once(1.0), Once(1.25)), 3, kPasses)           \
  X(NearDouble, BT_NEAR_DOUBLE, (Once(1e-12), Once(1.0), Once(1.0 + 1e-10)), 3,              \
    " Values Not Within Delta ")                                                             \
  X(NearDoubleHolds, BT_NEAR_DOUBLE, (Once(1e-9), Once(1.0), Once(1.0 + 1e-10)), 3, kPasses) \
  X(EqStr, BT_EQ_STR, (Once("a"), Once("b")), 2, " Expected 'a' Was 'b'")                    \
  X(EqPtr, BT_EQ_PTR, (Once(kAt20), Once(k8a)), 2,                                           \
    " Expected " + Hex(0x20) + " Was " + Hex(reinterpret_cast<uintptr_t>(k8a)))             \
  X(Null, BT_NULL, (Once(kAt20)), 1, " Expected " + Hex(0) + " Was " + Hex(0x20))            \
  X(NullHolds, BT_NULL, (Once(static_cast<const void*>(nullptr))), 1, kPasses)               \
  X(ArrayI8, BT_EQ_ARRAY_I8, (Once(k8a), Once(k8b), Once(2)), 3, " Element 1 Expected -1 Was -2") \
  X(ArrayI16, BT_EQ_ARRAY_I16, (Once(k16a), Once(k16b), Once(2)), 3,                         \
    " Element 1 Expected -1 Was -2")                                                         \
  X(ArrayI32, BT_EQ_ARRAY_I32, (Once(k32a), Once(k32b), Once(2)), 3,                         \
    " Element 1 Expected -1 Was -2")                                                         \
  X(ArrayU8, BT_EQ_ARRAY_U8, (Once(k8a), Once(k8b), Once(2)), 3,                             \
    " Element 1 Expected 255 Was 254")                                                       \
  X(ArrayU16, BT_EQ_ARRAY_U16, (Once(k16a), Once(k16b), Once(2)), 3,                         \
    " Element 1 Expected 65535 Was 65534")                                                   \
  X(ArrayU32, BT_EQ_ARRAY_U32, (Once(k32a), Once(k32b), Once(2)), 3,                         \
    " Element 1 Expected 4294967295 Was 4294967294")                                         \
  X(ArrayX8, BT_EQ_ARRAY_X8, (Once(k8a), Once(k8b), Once(2)), 3,                             \
    " Element 1 Expected 0xFF Was 0xFE")                                                     \
  X(ArrayX16, BT_EQ_ARRAY_X16, (Once(k16a), Once(k16b), Once(2)), 3,                         \
    " Element 1 Expected 0xFFFF Was 0xFFFE")                                                 \
  X(ArrayX32, BT_EQ_ARRAY_X32, (Once(k32a), Once(k32b), Once(2)), 3,                         \
    " Element 1 Expected 0xFFFFFFFF Was 0xFFFFFFFE")                                         \
  X(ArrayFloat, BT_EQ_ARRAY_FLOAT, (Once(kFa), Once(kFb), Once(2)), 3,                       \
    " Element 1 Values Not Within Delta ")                                                   \
  X(ArrayStr, BT_EQ_ARRAY_STR, (Once(kSa), Once(kSb), Once(2)), 3,                           \
    " Element 1 Expected 'b' Was 'x'")                                                       \
  X(Mem, BT_EQ_MEM, (Once(k8a), Once(k8b), Once(2)), 3, " Memory Mismatch")                  \
  X(MemArray, BT_EQ_MEM_ARRAY, (Once(k8a), Once(k8b), Once(1), Once(2)), 4,                  \
    " Element 1 Memory Mismatch")

// The line that the _AT forms are given, as an argument that counts.
constexpr UnityLine kAtLine = 4321;

// Four scenarios per row: the macro, its _MSG twin with kMsg, and the _AT
// and _MSG_AT forms of both with kAtLine.
#define SCENARIOS(name, macro, args, count, detail)               \
  void name(void) {                                               \
    g_line = __LINE__;                                            \
    APPLY(macro, UNPAREN args);                                   \
    g_returned = 1;                                               \
  }                                                               \
  void name##Msg(void) {                                          \
    g_line = __LINE__;                                            \
    APPLY(macro##_MSG, UNPAREN args, Once(kMsg));                 \
    g_returned = 1;                                               \
  }                                                               \
  void name##At(void) {                                           \
    g_line = kAtLine;                                             \
    APPLY(macro##_AT, Once(kAtLine), UNPAREN args);               \
    g_returned = 1;                                               \
  }                                                               \
  void name##MsgAt(void) {                                        \
    g_line = kAtLine;                                             \
    APPLY(macro##_MSG_AT, Once(kAtLine), UNPAREN args, Once(kMsg)); \
    g_returned = 1;                                               \
  }
// Defines four functions per row, so a row's name must be unique and must not clash with another
// function here. All of them expand on this one source line, which makes __LINE__ the same in
// g_line and in the check. The values show the casts: 0x17F cut to I8 is 0x7F, or 127, and 0x1FF
// is -1, while 0x100000000 cut to U32 is 0. In the Bits row the mask 0xF leaves four bits to
// compare, and the other 28 print as X.
MACRO_ROWS(SCENARIOS)

struct MacroCase {
  // The macro and its arguments as spelled in the row, for example "BT_EQ_I32 (Once(-5),
  // Once(5))". It is used only to trace a failure back to its row.
  const char* name;
  void (*plain)(void);
  void (*withMsg)(void);
  void (*at)(void);
  void (*withMsgAt)(void);
  // Evaluations caused by the row's own arguments. The message and the line of the other forms are
  // not included; the test adds them.
  int count;
  // A string object and not a pointer, because some rows build their text at run time with Hex or
  // by joining strings. Empty means that the check must pass.
  std::string detail;
};

// Turns a row into an initializer for MacroCase, in the order of its fields. The # operator takes
// the arguments before they are expanded, so the name keeps spellings such as INT64_MIN. The comma
// at the end lets the rows follow one another in the array.
#define CASE(name, macro, args, count, detail) \
  {#macro " " #args, name, name##Msg, name##At, name##MsgAt, count, detail},

// Runs scenario on a running test; the FAIL line must carry the
// scenario's line, the detail and, when withMsg, ". m".
void ExpectMacro(void (*scenario)(void), int count, const std::string& detail, bool withMsg) {
  // A failing scenario leaves this flag set, so it is cleared to start every scenario as a test
  // that has not failed yet.
  Unity.TestFailed = 0;
  g_evaluations = 0;
  g_returned = 0;
  const Outcome r = RunProtected(scenario);
  // Checked for passing and failing rows alike: an argument must be evaluated exactly once
  // whatever the result. An argument that a macro names twice would raise the count, and one
  // evaluated only on failure would lower it in the passing rows.
  EXPECT_EQ(count, g_evaluations);
  if (detail.empty()) {
    EXPECT_FALSE(r.jumped);
    // The statement after the check must have run, so a check that holds neither jumps nor leaves
    // the scenario early.
    EXPECT_EQ(1, g_returned);
    EXPECT_EQ("", r.out);
  } else {
    EXPECT_TRUE(r.jumped);
    EXPECT_EQ(0, g_returned);
    // g_line is read only now, after the scenario has stored it. The detail brings its own leading
    // space, so none is added after the colon. The first row in its form with line and message
    // gives "f:4321:t:FAIL: Expected 127 Was -1. m" and a newline. Comparing the whole output also
    // shows that nothing else was printed.
    EXPECT_EQ("f:" + std::to_string(g_line) + ":t:FAIL:" + detail + (withMsg ? ". m" : "") + "\n",
              r.out);
  }
}

}  // namespace

// Runs each row in its four forms. A row with two arguments must count 2 evaluations plain, 3 with
// a message, 3 at a given line and 4 with both.
TEST_F(UnityFixture, EveryCheckMacroTakesItsLineStyleAndWidthAndEvaluatesOnce) {
  // The second expansion of the same list: SCENARIOS made the functions and CASE now makes the
  // table that points to them. A row added to MACRO_ROWS is therefore both defined and run, with
  // no other place to update.
  const MacroCase kCases[] = {MACRO_ROWS(CASE)};
  for (const MacroCase& c : kCases) {
    // The expectations sit in ExpectMacro and are shared by all rows, so their own line says
    // nothing about the row that failed. This trace does, and the inner one names the form; each
    // inner trace ends with its block.
    SCOPED_TRACE(c.name);
    {
      SCOPED_TRACE("without message");
      ExpectMacro(c.plain, c.count, c.detail, false);
    }
    {
      SCOPED_TRACE("with message");
      // One more evaluation for the message. It is due in passing rows too, where the message is
      // evaluated but never printed.
      ExpectMacro(c.withMsg, c.count + 1, c.detail, true);
    }
    {
      SCOPED_TRACE("at a given line");
      // One more for the line argument. The output must now carry 4321 and not the line where the
      // macro was expanded, which proves that the argument is used.
      ExpectMacro(c.at, c.count + 1, c.detail, false);
    }
    {
      SCOPED_TRACE("with message at a given line");
      // Two more: the line and the message.
      ExpectMacro(c.withMsgAt, c.count + 2, c.detail, true);
    }
  }
  // The last row is a failing one and would leave its flag behind.
  Unity.TestFailed = 0;
}

namespace {

// The assignment and the macro share one source line on purpose: both take __LINE__, and on
// separate lines the expected number would differ from the printed one.
void Fail(void) { g_line = __LINE__; BT_FAIL(); }
void FailMsg(void) { g_line = __LINE__; BT_FAIL_MSG(Once(kMsg)); }
void Ignore(void) { g_line = __LINE__; BT_IGNORE(); }
void IgnoreMsg(void) { g_line = __LINE__; BT_IGNORE_MSG(Once(kMsg)); }
// In the forms with a given line, g_line holds that number instead, so where these functions stand
// does not matter.
void FailAt(void) { g_line = kAtLine; BT_FAIL_AT(Once(kAtLine)); }
void FailMsgAt(void) { g_line = kAtLine; BT_FAIL_MSG_AT(Once(kAtLine), Once(kMsg)); }
void IgnoreAt(void) { g_line = kAtLine; BT_IGNORE_AT(Once(kAtLine)); }
void IgnoreMsgAt(void) { g_line = kAtLine; BT_IGNORE_MSG_AT(Once(kAtLine), Once(kMsg)); }

}  // namespace

// Failing and ignoring both end the test with a jump. They differ in the word printed and in which
// of Unity's two marks is set, so every row checks both marks.
TEST_F(UnityFixture, VerdictMacrosPrintTheirLineAndMessage) {
  static const struct {
    void (*scenario)(void);
    // All the text after the test's name up to the newline. With no check detail before it, the
    // message follows a colon, as in "FAIL: m", and not a period as in the check macros.
    const char* verdict;
    // Counts the message and the given line, each if present: 0 for BT_FAIL() and 2 for
    // BT_FAIL_MSG_AT.
    int evaluations;
    uint16_t failed, ignored;
  } kCases[] = {
      {Fail, "FAIL", 0, 1, 0},
      {FailMsg, "FAIL: m", 1, 1, 0},
      {Ignore, "IGNORE", 0, 0, 1},
      {IgnoreMsg, "IGNORE: m", 1, 0, 1},
      {FailAt, "FAIL", 1, 1, 0},
      {FailMsgAt, "FAIL: m", 2, 1, 0},
      {IgnoreAt, "IGNORE", 1, 0, 1},
      {IgnoreMsgAt, "IGNORE: m", 2, 0, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.verdict);
    // Both marks are cleared, since each row expects one of them to be 0. Otherwise the Ignore row
    // would still see the failure left by FailMsg.
    Unity.TestFailed = 0;
    Unity.TestIgnored = 0;
    g_evaluations = 0;
    const Outcome r = RunProtected(c.scenario);
    EXPECT_TRUE(r.jumped);
    EXPECT_EQ(c.evaluations, g_evaluations);
    EXPECT_EQ("f:" + std::to_string(g_line) + ":t:" + c.verdict + "\n", r.out);
    EXPECT_EQ(c.failed, Unity.TestFailed);
    EXPECT_EQ(c.ignored, Unity.TestIgnored);
  }
  // The last row leaves the test marked as ignored; neither mark should outlast this loop.
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
}

// ---- Expectation macros, against recording functions that log what
// they were given, and against the shipped mocks.

namespace {

// The log of all recorder calls in order, one entry after another.
std::string g_recorded;

// Appends one entry: the name, "@", the line, then each argument after a space, then ";".
// Record("Three", 4321, {1, 2, 3}) adds "Three@4321 1 2 3;". The closing semicolon keeps an entry
// without arguments apart from the next one.
void Record(const char* function, UnityLine line, std::initializer_list<long> args) {
  g_recorded += std::string(function) + "@" + std::to_string(line);
  for (long a : args) g_recorded += " " + std::to_string(a);
  g_recorded += ";";
}

// The names of these functions are part of the test. BT_CALL(Bare) must form Bare_CMockExpect from
// its first argument and pass the line ahead of all others; a macro that formed another name would
// not compile here.
void Bare_CMockExpect(UnityLine line) { Record("Bare", line, {}); }
void One_CMockExpect(UnityLine line, int a) { Record("One", line, {a}); }
void Three_CMockExpect(UnityLine line, int a, int b, int c) { Record("Three", line, {a, b, c}); }
// Covers a long argument list. The test passes 1 to 16, all different, so an argument that is
// dropped, repeated or out of order changes the log.
void Sixteen_CMockExpect(UnityLine line, int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                         int a8, int a9, int a10, int a11, int a12, int a13, int a14, int a15,
                         int a16) {
  Record("Sixteen", line,
         {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16});
}
// The value to return comes last, after the arguments of the expected call.
void Read_CMockExpectAndReturn(UnityLine line, int pin, int result) {
  Record("Read", line, {pin, result});
}
// Bare has a recorder of each kind. This one logs another name, so the entry shows that
// BT_CALL_RETURNS picked the returning one, here with no argument before the result.
void Bare_CMockExpectAndReturn(UnityLine line, int result) { Record("BareReturn", line, {result}); }
// For BT_RECORD the second argument completes the name: Bus and Repeat give Bus_CMockRepeat.
void Bus_CMockRepeat(UnityLine line, int times) { Record("Repeat", line, {times}); }
// A recorder that takes nothing but the line, with an underscore inside the part of the name that
// the macro has to join.
void Bus_CMockUnchecked_data(UnityLine line) { Record("Unchecked_data", line, {}); }
void Bus_CMockFifteen(UnityLine line, int a1, int a2, int a3, int a4, int a5, int a6, int a7,
                      int a8, int a9, int a10, int a11, int a12, int a13, int a14, int a15) {
  Record("Fifteen", line, {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15});
}

}  // namespace

TEST(CheckMacros, ExpectationMacrosCallTheNamedRecorderWithTheLineFirst) {
  g_recorded.clear();
  g_evaluations = 0;
  // The five lines below must follow directly, with no blank line, comment or wrapped statement
  // between them: the expected text counts them as line to line + 4. Inserting anything there
  // breaks the test though the macros are right.
  const int line = __LINE__ + 1;
  BT_CALL(Bare); BT_CALL(One, Once(7)); BT_CALL(Three, Once(1), Once(2), Once(3));
  BT_CALL(Sixteen, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  BT_CALL_RETURNS(Read, Once(4), Once(1)); BT_CALL_RETURNS(Bare, Once(9));
  BT_RECORD(Bus, Repeat, Once(5)); BT_RECORD(Bus, Unchecked_data);
  BT_RECORD(Bus, Fifteen, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  // From here on the line is given as 4321, so the position of these statements is free.
  BT_CALL_AT(Once(kAtLine), Bare); BT_CALL_AT(kAtLine, Three, Once(1), 2, 3);
  BT_CALL_RETURNS_AT(Once(kAtLine), Read, 4, 1); BT_RECORD_AT(kAtLine, Bus, Unchecked_data);
  BT_RECORD_AT(Once(kAtLine), Bus, Repeat, 5);
  // The numbers of the five lines above as text, in their order.
  const std::string l = std::to_string(line), m = std::to_string(line + 1),
                    n = std::to_string(line + 2), o = std::to_string(line + 3),
                    p = std::to_string(line + 4);
  // One string for the whole log checks names, lines, arguments and the order of the calls
  // together. Several calls from one source line share its number.
  EXPECT_EQ("Bare@" + l + ";One@" + l + " 7;Three@" + l + " 1 2 3;" +
                "Sixteen@" + m + " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16;" +
                "Read@" + n + " 4 1;BareReturn@" + n + " 9;Repeat@" + o + " 5;Unchecked_data@" + o +
                ";Fifteen@" + p + " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15;" +
                "Bare@4321;Three@4321 1 2 3;Read@4321 4 1;Unchecked_data@4321;Repeat@4321 5;",
            g_recorded);
  // One for each Once above: 4 in the BT_CALL lines, 3 in BT_CALL_RETURNS, 1 in BT_RECORD and 4 in
  // the _AT forms.
  EXPECT_EQ(12, g_evaluations);
}

namespace {

// Stored inside WrongWait and read after the jump out of it.
int g_expectLine;

// Expects Led_on and a wait of 500 ms, and waits 100 ms.
void WrongWait(void) {
  // The generated mocks share these two counters to check the order of calls across modules: one
  // counts expectations, the other calls. Both start at zero here so that counts left by an
  // earlier test cannot turn the failure into one about order.
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  MockLed_Init();
  MockTimer_Init();
  BT_CALL(Led_on);
  // On one line so that both take the same __LINE__. The failure must name this line, where the
  // expectation was recorded, and not the line of the wrong call below.
  g_expectLine = __LINE__; BT_CALL(Timer_wait, 500);
  // Meets the first expectation, so that the wait comes in its due order and fails on its argument
  // alone.
  Led_on();
  Timer_wait(100);
}

}  // namespace

TEST_F(UnityFixture, ExpectationMacrosRecordTheLineThatAFailureNames) {
  const Outcome r = RunProtected(WrongWait);
  EXPECT_TRUE(r.jumped);
  // The values print as four hex digits: 500 is 0x01F4 and 100 is 0x0064. The sentence after them
  // names the function and the argument.
  EXPECT_EQ("f:" + std::to_string(g_expectLine) +
                ":t:FAIL: Expected 0x01F4 Was 0x0064. Function 'Timer_wait' called with unexpected value for argument 'ms'.\n",
            r.out);
  // The jump left WrongWait before its end, so the mocks it initialized are cleaned up here.
  MockLed_Destroy();
  MockTimer_Destroy();
}
