// The guard: once a test has failed or is ignored, every check, UnityFail
// and UnityIgnore return at once, print nothing and change nothing. Where
// no test is running, a failing check stops the program.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "Support.h"
#include "unity.h"

namespace {

// Set by the statement after the check, so it stays 0 when the check jumps away and becomes 1 when
// the check returns. The tests that read it reset it before each scenario.
int g_after;
// The arrays of each pair differ in their single element, so a comparison with count 1 must find a
// mismatch.
const int32_t kOne[] = {1};
const int32_t kTwo[] = {2};
const float kOneF[] = {1.0f};
const float kTwoF[] = {2.0f};
const char* const kTextA[] = {"a"};
const char* const kTextB[] = {"b"};

// Each scenario would fail a running test.
void Number(void) { UnityAssertEqualNumber(1, 2, "m", 1, UnityStyleSigned32); g_after = 1; }
void Number64(void) { UnityAssertEqualNumber64(1, 2, "m", 1, UnityStyleHex64); g_after = 1; }
void Pointer(void) { UnityAssertEqualPointer(kOne, kTwo, "m", 1); g_after = 1; }
void Doubles(void) { UnityAssertDoublesWithin(0.0, 1.0, 2.0, "m", 1); g_after = 1; }
void Fail(void) { UnityFail("m", 1); g_after = 1; }
// Ignoring leaves the test by the same jump as a failure, so this scenario shares the expectations
// of the others.
void Ignore(void) { UnityIgnore("m", 1); g_after = 1; }
void Bits(void) { UnityAssertBits(0xFFFFFFFFu, 1u, 2u, "m", 1); g_after = 1; }
// Expected and actual are equal here: the signed delta of -1 is what makes it fail, as no distance
// is below zero.
void Within(void) { UnityAssertNumbersWithin(-1, 0, 0, "m", 1, UnityStyleSigned32); g_after = 1; }
void Floats(void) { UnityAssertFloatsWithin(0.0f, 1.0f, 2.0f, "m", 1); g_after = 1; }
void String(void) { UnityAssertEqualString("a", nullptr, "m", 1); g_after = 1; }
void IntArray(void) { UnityAssertEqualIntArray(kOne, kTwo, 1, "m", 1, UnityStyleSigned32); g_after = 1; }
// A count of 0 has to fail by itself, even with two null arrays that would otherwise count as the
// same pointer.
void IntArrayEmpty(void) { UnityAssertEqualIntArray(nullptr, nullptr, 0, "m", 1, UnityStyleSigned32); g_after = 1; }
void IntArrayNull(void) { UnityAssertEqualIntArray(nullptr, kTwo, 1, "m", 1, UnityStyleSigned32); g_after = 1; }
void FloatArray(void) { UnityAssertEqualFloatArray(kOneF, kTwoF, 1, "m", 1); g_after = 1; }
void FloatArrayEmpty(void) { UnityAssertEqualFloatArray(kOneF, kTwoF, 0, "m", 1); g_after = 1; }
void StringArray(void) { UnityAssertEqualStringArray(kTextA, kTextB, 1, "m", 1); g_after = 1; }
void StringArrayNull(void) { UnityAssertEqualStringArray(kTextA, nullptr, 1, "m", 1); g_after = 1; }
void Memory(void) { UnityAssertEqualMemory(kOne, kTwo, 4, 1, "m", 1); g_after = 1; }
// The four-byte contents differ, but a length of 0 leaves nothing to compare, so the failure must
// come from the length.
void MemoryEmpty(void) { UnityAssertEqualMemory(kOne, kTwo, 0, 1, "m", 1); g_after = 1; }

// The three tests below walk this one table, so a check added here is tried while a test runs,
// after a failure or an ignore, and with no test running. The name only labels the trace.
const struct {
  const char* name;
  void (*scenario)(void);
} kChecks[] = {
    {"UnityAssertEqualNumber", Number},
    {"UnityAssertEqualNumber64", Number64},
    {"UnityAssertEqualPointer", Pointer},
    {"UnityAssertDoublesWithin", Doubles},
    {"UnityFail", Fail},
    {"UnityIgnore", Ignore},
    {"UnityAssertBits", Bits},
    {"UnityAssertNumbersWithin", Within},
    {"UnityAssertFloatsWithin", Floats},
    {"UnityAssertEqualString", String},
    {"UnityAssertEqualIntArray", IntArray},
    {"UnityAssertEqualIntArray, count 0", IntArrayEmpty},
    {"UnityAssertEqualIntArray, null expected", IntArrayNull},
    {"UnityAssertEqualFloatArray", FloatArray},
    {"UnityAssertEqualFloatArray, count 0", FloatArrayEmpty},
    {"UnityAssertEqualStringArray", StringArray},
    {"UnityAssertEqualStringArray, null actual", StringArrayNull},
    {"UnityAssertEqualMemory", Memory},
    {"UnityAssertEqualMemory, length 0", MemoryEmpty},
};

void PassingBody(void) {}
// The name and the line number come back in the expected text "f:3:p:PASS".
void RunATest(void) { UnityDefaultTestRun(PassingBody, "p", 3); }
// UnityBegin comes first so that the summary counts just this one run: "1 Tests 0 Failures 0
// Ignored".
void RunAndEnd(void) {
  UnityBegin();
  RunATest();
  UnityEnd();
}

}  // namespace

// Also in a program that saves the abort point itself, before any run or
// after a summary: only a missing abort point stops the program.
TEST_F(UnityFixture, EveryCheckFailsARunningTest) {
  static const struct {
    const char* name;
    void (*before)(void);
  } kMoments[] = {{"never begun", nullptr}, {"after a summary", RunAndEnd}};
  for (const auto& m : kMoments) {
    for (const auto& c : kChecks) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << m.name);
      // Run before the flags are cleared, and its text is dropped, because only the output of the
      // check itself is examined below.
      if (m.before != nullptr) Capture(m.before);
      // The previous scenario left one of these flags set. Without the reset the next check would
      // return silently and the jump expected below would not come.
      Unity.TestFailed = 0;
      Unity.TestIgnored = 0;
      g_after = 0;
      const Outcome r = RunProtected(c.scenario);
      EXPECT_TRUE(r.jumped);
      EXPECT_EQ(0, g_after);
      EXPECT_NE("", r.out);
      // The stop line would mean that the check found no abort point, although RunProtected had
      // provided one.
      EXPECT_EQ(std::string::npos, r.out.find(UnityStrStopped));
    }
  }
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
}

TEST_F(UnityFixture, EveryCheckIsSilentOnceTheTestFailedOrIsIgnored) {
  static const struct {
    uint16_t failed, ignored;
  } kStates[] = {{1, 0}, {0, 1}};
  for (const auto& s : kStates) {
    for (const auto& c : kChecks) {
      SCOPED_TRACE(testing::Message() << c.name << (s.failed ? " after a failure" : " while ignored"));
      Unity.TestFailed = s.failed;
      Unity.TestIgnored = s.ignored;
      g_after = 0;
      // With a flag set the scenario runs to its end, so here a plain return is the expected
      // result and g_after must reach 1.
      const Outcome r = RunProtected(c.scenario);
      EXPECT_FALSE(r.jumped);
      EXPECT_EQ(1, g_after);
      EXPECT_EQ("", r.out);
      // Compared with the state set above, not with 0: UnityIgnore after a failure must leave 1
      // and 0, and UnityFail while ignored must leave 0 and 1.
      EXPECT_EQ(s.failed, Unity.TestFailed);
      EXPECT_EQ(s.ignored, Unity.TestIgnored);
      EXPECT_EQ(0, Unity.FailureCount);
      EXPECT_EQ(0, Unity.IgnoreCount);
    }
  }
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
}

namespace {

// The table's struct has no name, so the pointer type is taken from an entry.
decltype(&kChecks[0]) g_check;

void RunCheck(void) { g_check->scenario(); }

}  // namespace

// An abort point never saved, or one whose frame is gone, is no place to
// jump to: the program prints the check's line and the stop line, and
// exits with a failing status.
TEST_F(UnityFixture, EveryCheckWhereNoTestIsRunningStopsTheProgram) {
  static const struct {
    const char* name;
    void (*before)(void);
    const char* printedBefore;
  } kMoments[] = {
      {"abort point never saved", nullptr, ""},
      {"after a test run", RunATest, "f:3:p:PASS\n"},
      {"after the summary", RunAndEnd,
       "f:3:p:PASS\n-----------------------\n1 Tests 0 Failures 0 Ignored\nOK\n"},
  };
  // Static, so that the lambda below can read it without a capture; the loop variable m would need
  // one.
  static void (*s_before)(void);
  for (const auto& m : kMoments) {
    for (const auto& c : kChecks) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << m.name);
      // Cleared for each pair, since earlier tests in this process may have saved an abort point.
      // In the two later moments the run inside the child comes after this reset.
      memset(&Unity.AbortPoint, 0, sizeof Unity.AbortPoint);
      g_check = &c;
      s_before = m.before;
      // The check ends its process, so each pair of moment and check gets a child of its own and
      // the loops here can go on.
      const Ending e = RunInChild([] {
        if (s_before != nullptr) s_before();
        RunCheck();
      });
      EXPECT_TRUE(e.exited);
      EXPECT_EQ(EXIT_FAILURE, e.code);
      // The output before, the check's own line, then the stop line.
      ASSERT_EQ(0u, e.out.rfind(m.printedBefore, 0)) << e.out;
      // The assertion above has shown that the output starts with this text. Without it, substr
      // would throw on an output shorter than the prefix.
      const std::string rest = e.out.substr(strlen(m.printedBefore));
      // Counted after the prefix is cut off, as the summary case alone brings four line feeds of
      // its own.
      EXPECT_EQ(2, std::count(rest.begin(), rest.end(), '\n')) << rest;
      const std::string stop = UnityStrStopped;
      // Strictly greater: some text of the check must stand before the stop line. It also keeps
      // the subtraction below from wrapping around.
      ASSERT_GT(rest.size(), stop.size());
      EXPECT_EQ(stop, rest.substr(rest.size() - stop.size()));
    }
  }
}
