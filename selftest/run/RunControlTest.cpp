// Result lines, verdicts, concluding a test, the protected test run and
// the summary block.
#include <signal.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "Support.h"
#include "unity.h"

namespace {

int g_after;                 // set by a scenario after its check returned
// Result lines show the low 16 bits of a line: 65536 prints as 0, and 65536 + 9 as 9.
uint32_t g_bigLine = 65536;  // a caller's line above 65535, as __LINE__ gives

// The one scenario whose check returns, so that g_after becomes 1.
void EqualNumbers(void) {
  UnityAssertEqualNumber(42, 42, "m", 25, UnityStyleHex16);
  g_after = 1;
}
// 500 is 0x01F4 and 1000 is 0x03E8; the 16-bit style pads to four digits.
void Hex16Differ(void) {
  UnityAssertEqualNumber(500, 1000, nullptr, 25, UnityStyleHex16);
  g_after = 1;
}
void Hex16DifferWithMessage(void) {
  UnityAssertEqualNumber(500, 1000, "m", 25, UnityStyleHex16);
  g_after = 1;
}
void SignedDiffer(void) {
  UnityAssertEqualNumber(-1, 1, nullptr, 3, UnityStyleSigned32);
  g_after = 1;
}
// 65536 is 0x10000. The whole numbers are compared, so the check fails, but the style prints four
// digits and both sides read 0x0000.
void DifferOnlyAboveTheWidth(void) {
  UnityAssertEqualNumber(65536, 0, nullptr, 3, UnityStyleHex16);
  g_after = 1;
}
// An empty message is not the same as a null one: the separator \". \" is still printed, with
// nothing after it.
void NumberWithEmptyMessage(void) {
  UnityAssertEqualNumber(1, 2, "", 3, UnityStyleUnsigned8);
  g_after = 1;
}
// The newline is printed as a backslash and an n, which keeps the result on one line.
void NumberWithEscapedMessage(void) {
  UnityAssertEqualNumber(1, 2, "a\nb", 3, UnityStyleUnsigned8);
  g_after = 1;
}
void NumberAtLine65536(void) {
  UnityAssertEqualNumber(1, 2, nullptr, (UnityLine)g_bigLine, UnityStyleUnsigned32);
  g_after = 1;
}
void FailWithoutMessage(void) {
  UnityFail(nullptr, 9);
  g_after = 1;
}
void FailWithMessage(void) {
  UnityFail("m", 9);
  g_after = 1;
}
// UnityFail puts a blank after its colon unless the message brings one, so \" m\" and \"m\" print
// the same line.
void FailWithBlankMessage(void) {
  UnityFail(" m", 9);
  g_after = 1;
}
// One of the two blanks stands for the separator, so the line shows two blanks in all, not three.
void FailWithTwoBlanks(void) {
  UnityFail("  m", 9);
  g_after = 1;
}
void FailWithEmptyMessage(void) {
  UnityFail("", 9);
  g_after = 1;
}
// A tab has no short escape here: it prints as a backslash followed by 0x09.
void FailWithTab(void) {
  UnityFail("\tm", 9);
  g_after = 1;
}
void FailAtLine65545(void) {
  UnityFail(nullptr, (UnityLine)(g_bigLine + 9));
  g_after = 1;
}
void IgnoreWithoutMessage(void) {
  UnityIgnore(nullptr, 9);
  g_after = 1;
}
void IgnoreWithMessage(void) {
  UnityIgnore("m", 9);
  g_after = 1;
}
// UnityIgnore differs from UnityFail: it adds its separator in any case, so a leading blank of the
// message shows up as a second one.
void IgnoreWithBlankMessage(void) {
  UnityIgnore(" m", 9);
  g_after = 1;
}
void IgnoreWithEmptyMessage(void) {
  UnityIgnore("", 9);
  g_after = 1;
}

struct VerdictCase {
  const char* name;
  void (*scenario)(void);
  bool jumps;
  const char* out;
  bool ignored;  // else failed, when it jumps
};

// The fixture's file is \"f\" and its test \"t\", so a line reads file, line, test, verdict. The
// line number is the one given to the check, not that of the test.
const VerdictCase kVerdicts[] = {
    {"equal numbers", EqualNumbers, false, "", false},
    {"hex16", Hex16Differ, true, "f:25:t:FAIL: Expected 0x01F4 Was 0x03E8\n", false},
    {"hex16 + m", Hex16DifferWithMessage, true,
     "f:25:t:FAIL: Expected 0x01F4 Was 0x03E8. m\n", false},
    {"signed", SignedDiffer, true, "f:3:t:FAIL: Expected -1 Was 1\n", false},
    {"same low bits", DifferOnlyAboveTheWidth, true,
     "f:3:t:FAIL: Expected 0x0000 Was 0x0000\n", false},
    {"empty message", NumberWithEmptyMessage, true,
     "f:3:t:FAIL: Expected 1 Was 2. \n", false},
    {"escaped message", NumberWithEscapedMessage, true,
     "f:3:t:FAIL: Expected 1 Was 2. a\\nb\n", false},
    {"line 65536", NumberAtLine65536, true, "f:0:t:FAIL: Expected 1 Was 2\n", false},
    {"fail", FailWithoutMessage, true, "f:9:t:FAIL\n", false},
    {"fail m", FailWithMessage, true, "f:9:t:FAIL: m\n", false},
    {"fail blank m", FailWithBlankMessage, true, "f:9:t:FAIL: m\n", false},
    {"fail 2 blanks", FailWithTwoBlanks, true, "f:9:t:FAIL:  m\n", false},
    {"fail empty", FailWithEmptyMessage, true, "f:9:t:FAIL: \n", false},
    {"fail tab", FailWithTab, true, "f:9:t:FAIL: \\0x09m\n", false},
    {"fail line 65545", FailAtLine65545, true, "f:9:t:FAIL\n", false},
    {"ignore", IgnoreWithoutMessage, true, "f:9:t:IGNORE\n", true},
    {"ignore m", IgnoreWithMessage, true, "f:9:t:IGNORE: m\n", true},
    {"ignore blank m", IgnoreWithBlankMessage, true, "f:9:t:IGNORE:  m\n", true},
    {"ignore empty", IgnoreWithEmptyMessage, true, "f:9:t:IGNORE: \n", true},
};

}  // namespace

TEST_F(UnityFixture, VerdictsPrintOneResultLineAndLeaveAtOnce) {
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    // A verdict stays in these flags until the test is concluded, and a check made after one
    // prints nothing. Without the reset the rows after the first failure would print no line.
    Unity.TestFailed = 0;
    Unity.TestIgnored = 0;
    g_after = 0;
    // RunProtected gives the abort jump a place to land and tells whether it was taken.
    const Outcome r = RunProtected(c.scenario);
    EXPECT_EQ(c.jumps, r.jumped);
    EXPECT_EQ(c.jumps ? 0 : 1, g_after);  // nothing after a verdict runs
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ(c.jumps && !c.ignored ? 1 : 0, Unity.TestFailed);
    EXPECT_EQ(c.jumps && c.ignored ? 1 : 0, Unity.TestIgnored);
    EXPECT_EQ(0, Unity.FailureCount);  // counted only when concluded
    EXPECT_EQ(0, Unity.IgnoreCount);
  }
}

TEST_F(UnityFixture, NullSourceFileLeavesTheFirstFieldEmpty) {
  Unity.SourceFile = nullptr;
  // The colon stays when the file name is missing, so the fields after it keep their places.
  EXPECT_EQ(":9:t:FAIL\n", RunProtected(FailWithoutMessage).out);
  // Concluding would clear the flag, but no test is concluded between these checks. Left at 1, it
  // would silence the next one.
  Unity.TestFailed = 0;
  EXPECT_EQ(":9:t:IGNORE: m\n", RunProtected(IgnoreWithMessage).out);
  Unity.TestIgnored = 0;
  EXPECT_EQ(":25:t:FAIL: Expected 0x01F4 Was 0x03E8\n", RunProtected(Hex16Differ).out);
  Unity.TestFailed = 0;
  Unity.TestLine = 14;
  EXPECT_EQ(":14:t:PASS\n", Capture(UnityConcludeTest));
}

TEST_F(UnityFixture, NullTestNameLeavesTheThirdFieldEmpty) {
  Unity.TestName = nullptr;
  EXPECT_EQ("f:9::FAIL: m\n", RunProtected(FailWithMessage).out);
  Unity.TestFailed = 0;
  Unity.TestLine = 14;
  EXPECT_EQ("f:14::PASS\n", Capture(UnityConcludeTest));
}

namespace {
void BeginWithOwnFile(void) { UnityTestResultsBegin("g\tz", 5); }
void BeginWithNullFileAtTopLine(void) { UnityTestResultsBegin(nullptr, 65535); }
// This piece takes just a line; file and test name come from the Unity state.
void FailBeginAt5(void) { UnityTestResultsFailBegin(5); }
void MessageNull(void) { UnityAddMsgIfSpecified(nullptr); }
void MessageM(void) { UnityAddMsgIfSpecified("m"); }
// Like a newline, a carriage return is escaped and cannot break the line.
void MessageCarriageReturn(void) { UnityAddMsgIfSpecified("\r"); }
}  // namespace

TEST_F(UnityFixture, ResultLinePiecesPrintTheirFieldsAndColons) {
  static const struct {
    void (*piece)(void);
    const char* out;
  } kPieces[] = {
      {BeginWithOwnFile, "g\\0x09z:5:t:"},  // its file argument, escaped
      {BeginWithNullFileAtTopLine, ":65535:t:"},
      {FailBeginAt5, "f:5:t:FAIL:"},
      {MessageNull, ""},
      {MessageM, ". m"},
      {MessageCarriageReturn, ". \\r"},
  };
  for (const auto& p : kPieces) {
    EXPECT_EQ(p.out, Capture(p.piece));
    // The pieces just print. Setting the verdict is left to the checks that use them, so even the
    // FAIL piece leaves the flag at 0.
    EXPECT_EQ(0, Unity.TestFailed);
  }
}

struct PassLineCase {
  int32_t testLine;
  const char* out;
};

// The line is kept in 32 bits and cut to 16 for printing: 65550 gives 14, 65536 gives 0, and -1,
// all bits set, gives 65535.
TEST_F(UnityFixture, ConcludePrintsThePassLineWithTheLow16BitsOfTheTestLine) {
  static const PassLineCase kCases[] = {
      {14, "f:14:t:PASS\n"},
      {65536 + 14, "f:14:t:PASS\n"},
      {65536, "f:0:t:PASS\n"},
      {65535, "f:65535:t:PASS\n"},
      {-1, "f:65535:t:PASS\n"},
  };
  for (const PassLineCase& c : kCases) {
    Unity.TestLine = c.testLine;
    EXPECT_EQ(c.out, Capture(UnityConcludeTest)) << c.testLine;
  }
  EXPECT_EQ(0, Unity.FailureCount);
  EXPECT_EQ(0, Unity.IgnoreCount);
  // Concluding a pass touches no counter; the test count is raised by UnityDefaultTestRun.
  EXPECT_EQ(0, Unity.TestCount);
}

// The failing or ignoring check has already printed its line, so concluding has only to count the
// verdict and clear its flag. A flag left set would make the next test count as failed or ignored
// too.
TEST_F(UnityFixture, ConcludeCountsAFailedOrIgnoredTestSilentlyAndClearsFlags) {
  Unity.TestFailed = 1;
  EXPECT_EQ("", Capture(UnityConcludeTest));
  EXPECT_EQ(1, Unity.FailureCount);
  EXPECT_EQ(0, Unity.IgnoreCount);
  EXPECT_EQ(0, Unity.TestFailed);

  Unity.TestIgnored = 1;
  EXPECT_EQ("", Capture(UnityConcludeTest));
  EXPECT_EQ(1, Unity.FailureCount);
  EXPECT_EQ(1, Unity.IgnoreCount);
  EXPECT_EQ(0, Unity.TestIgnored);

  // Back to running: the next conclusion prints a PASS line.
  Unity.TestLine = 3;
  EXPECT_EQ("f:3:t:PASS\n", Capture(UnityConcludeTest));
}

// ---- UnityDefaultTestRun: the order of fixtures and body, told by a trace.

namespace {

// Upper case: a function started; lower case: it reached its end.
char g_trace[32];
size_t g_traceLength;

void Mark(char c) {
  // One place is kept for the terminating zero; once 31 letters are stored, further ones are
  // dropped.
  if (g_traceLength < sizeof g_trace - 1) g_trace[g_traceLength++] = c;
  g_trace[g_traceLength] = '\0';
}

void SetUpPlain(void) {
  Mark('S');
  Mark('s');
}
// UnityFail jumps out, so the trace gets 'S' without 's'. A lower-case letter here would mean that
// the verdict did not leave the function.
void SetUpFails(void) {
  Mark('S');
  UnityFail("in setUp", 5);
  Mark('s');
}
void SetUpIgnores(void) {
  Mark('S');
  UnityIgnore(nullptr, 5);
  Mark('s');
}
void BodyPasses(void) {
  Mark('B');
  UnityAssertEqualNumber(1, 1, nullptr, 30, UnityStyleSigned32);
  Mark('b');
}
void BodyFails(void) {
  Mark('B');
  UnityAssertEqualNumber(1, 2, nullptr, 30, UnityStyleSigned32);
  Mark('b');
}
// Ignoring jumps as failing does, but it also skips tearDown, as the traces in kRuns show.
void BodyIgnores(void) {
  Mark('B');
  UnityIgnore("later", 31);
  Mark('b');
}
void TearDownPlain(void) {
  Mark('T');
  Mark('t');
}
void TearDownFails(void) {
  Mark('T');
  UnityFail(nullptr, 40);
  Mark('t');
}

// The captured functions take no arguments, so the body, its line and the result of UnityEnd pass
// through these globals.
void (*g_body)(void);
int32_t g_testLine;
int g_endResult;

void RunOneTest(void) { UnityDefaultTestRun(g_body, "n", g_testLine); }
void EndRun(void) { g_endResult = UnityEnd(); }

// One row is one test run from a zeroed state: the fixtures and body to use, then the trace, the
// output and the two counts expected.
struct RunCase {
  const char* name;
  void (*setUpFn)(void);
  void (*body)(void);
  void (*tearDownFn)(void);
  const char* trace;
  const char* out;
  UnityCounter failures;
  UnityCounter ignores;
};

// A failed setUp skips the body, yet tearDown still runs: \"STt\". After an ignore tearDown is
// skipped: \"SsB\". When tearDown fails after an earlier failure, it still leaves at its check but
// prints and counts nothing more, so a test gives one line and adds at most 1 to a count.
const RunCase kRuns[] = {
    {"passes", SetUpPlain, BodyPasses, TearDownPlain, "SsBbTt", "f:14:n:PASS\n", 0, 0},
    {"body fails", SetUpPlain, BodyFails, TearDownPlain, "SsBTt",
     "f:30:n:FAIL: Expected 1 Was 2\n", 1, 0},
    {"setUp fails: no body, tearDown runs", SetUpFails, BodyPasses, TearDownPlain,
     "STt", "f:5:n:FAIL: in setUp\n", 1, 0},
    {"body ignores: no tearDown", SetUpPlain, BodyIgnores, TearDownPlain, "SsB",
     "f:31:n:IGNORE: later\n", 0, 1},
    {"setUp ignores", SetUpIgnores, BodyPasses, TearDownPlain, "S",
     "f:5:n:IGNORE\n", 0, 1},
    {"tearDown fails after a pass", SetUpPlain, BodyPasses, TearDownFails, "SsBbT",
     "f:40:n:FAIL\n", 1, 0},
    {"tearDown check silent after a failure", SetUpPlain, BodyFails, TearDownFails,
     "SsBTt", "f:30:n:FAIL: Expected 1 Was 2\n", 1, 0},
    {"setUp and tearDown fail", SetUpFails, BodyPasses, TearDownFails, "STt",
     "f:5:n:FAIL: in setUp\n", 1, 0},
};

}  // namespace

TEST_F(UnityFixture, DefaultTestRunRunsFixturesAndBodyUnderProtection) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    // This clears the counters, so that each row is compared with the counts of one test; it also
    // clears the file name, which has to be set again.
    memset(&Unity, 0, sizeof Unity);
    Unity.SourceFile = "f";
    g_setUp = c.setUpFn;
    g_tearDown = c.tearDownFn;
    g_body = c.body;
    g_testLine = 14;
    g_traceLength = 0;
    g_trace[0] = '\0';
    EXPECT_EQ(c.out, Capture(RunOneTest));
    // The trace proves the order of the fixtures and the body, which the output alone does not
    // show.
    EXPECT_STREQ(c.trace, g_trace);
    EXPECT_EQ(c.failures, Unity.FailureCount);
    EXPECT_EQ(c.ignores, Unity.IgnoreCount);
    EXPECT_EQ(1, Unity.TestCount);
    // The run stores the name and line it was given, in place of the fixture's.
    EXPECT_STREQ("n", Unity.TestName);
    EXPECT_EQ(14, Unity.TestLine);
    // The test was concluded within the run, so no verdict is left for the next one, even after a
    // failure.
    EXPECT_EQ(0, Unity.TestFailed);
    EXPECT_EQ(0, Unity.TestIgnored);
  }
}

TEST_F(UnityFixture, DefaultTestRunKeepsTheWhole32BitLine) {
  g_body = BodyPasses;
  g_testLine = 65536 + 14;
  EXPECT_EQ("f:14:n:PASS\n", Capture(RunOneTest));
  // Only the printed line is cut to 16 bits; the stored one keeps 65550.
  EXPECT_EQ(65536 + 14, Unity.TestLine);
}

TEST_F(UnityFixture, DefaultTestRunWrapsTheTestCount) {
  // The counter has 16 bits, so one more test takes it from 65535 to 0.
  Unity.TestCount = 65535;
  g_body = BodyPasses;
  g_testLine = 1;
  Capture(RunOneTest);
  EXPECT_EQ(0, Unity.TestCount);
}

// The failure count stops at its top, so that no number of failures ends
// in OK or a zero count; the ignore count wraps.
TEST_F(UnityFixture, FailureCountStopsAt65535AndTheIgnoreCountWraps) {
  // One below the top: the first conclusion reaches 65535, and the second must leave it there
  // instead of wrapping to 0.
  Unity.FailureCount = 65534;
  for (int i = 0; i < 2; ++i) {
    Unity.TestFailed = 1;
    EXPECT_EQ("", Capture(UnityConcludeTest));
  }
  EXPECT_EQ(65535, Unity.FailureCount);
  EXPECT_EQ(0, Unity.TestFailed);

  Unity.IgnoreCount = 65535;
  Unity.TestIgnored = 1;
  Capture(UnityConcludeTest);
  EXPECT_EQ(0, Unity.IgnoreCount);

  // The 65536th failed test of a run.
  Unity.TestCount = 65535;
  // This run wraps the test count to 0 while the failure count stays at 65535. The summary
  // therefore says 0 tests and still ends in FAIL, since the verdict follows the failures.
  g_body = BodyFails;
  g_testLine = 1;
  Capture(RunOneTest);
  EXPECT_EQ("-----------------------\n0 Tests 65535 Failures 0 Ignored\nFAIL\n",
            Capture(EndRun));
  EXPECT_EQ(65535, g_endResult);
}

TEST_F(UnityFixture, AWholeRunPrintsItsLinesThenTheSummary) {
  static const struct {
    void (*body)(void);
    int32_t line;
  } kTests[] = {{BodyPasses, 1}, {BodyFails, 2}, {BodyIgnores, 3}, {BodyPasses, 4}};
  // The output is taken in pieces and joined; UnityBegin adds nothing to it.
  std::string out = Capture(UnityBegin);
  for (const auto& t : kTests) {
    g_body = t.body;
    g_testLine = t.line;
    out += Capture(RunOneTest);
  }
  out += Capture(EndRun);
  // Failed and ignored tests show the line of their check, 30 and 31, and passed ones the line of
  // the test, 1 and 4.
  EXPECT_EQ(
      "f:1:n:PASS\n"
      "f:30:n:FAIL: Expected 1 Was 2\n"
      "f:31:n:IGNORE: later\n"
      "f:4:n:PASS\n"
      "-----------------------\n"
      "4 Tests 1 Failures 1 Ignored\n"
      "FAIL\n",
      out);
  EXPECT_EQ(1, g_endResult);
}

// Every result line leaves the stream as it ends: a run that crashes
// after them still shows them, though standard output is fully buffered.
TEST_F(UnityFixture, ResultLinesSurviveACrashThatFollows) {
  // The child is needed because abort ends the process. It does not flush the standard streams, so
  // text still in the buffer at that point would be missing from e.out.
  const Ending e = RunInChild([] {
    g_body = BodyPasses;
    g_testLine = 14;
    RunOneTest();
    g_body = BodyFails;
    RunOneTest();
    g_body = BodyIgnores;
    RunOneTest();
    EndRun();
    abort();
  });
  EXPECT_FALSE(e.exited);
  // For a process that did not exit, code holds the signal that ended it.
  EXPECT_EQ(SIGABRT, e.code);
  EXPECT_EQ(
      "f:14:n:PASS\n"
      "f:30:n:FAIL: Expected 1 Was 2\n"
      "f:31:n:IGNORE: later\n"
      "-----------------------\n"
      "3 Tests 1 Failures 1 Ignored\n"
      "FAIL\n",
      e.out);
}

struct SummaryCase {
  UnityCounter tests, failures, ignores;
  const char* out;
  int result;
};

// The verdict depends on the failures alone: two tests, both ignored, still end in OK, and so does
// a run of no tests.
TEST_F(UnityFixture, EndPrintsTheSummaryAndReturnsTheFailureCount) {
  static const SummaryCase kCases[] = {
      {0, 0, 0, "-----------------------\n0 Tests 0 Failures 0 Ignored\nOK\n", 0},
      {3, 1, 1, "-----------------------\n3 Tests 1 Failures 1 Ignored\nFAIL\n", 1},
      {2, 0, 2, "-----------------------\n2 Tests 0 Failures 2 Ignored\nOK\n", 0},
      {65535, 65535, 0,  // widened, never negative
       "-----------------------\n65535 Tests 65535 Failures 0 Ignored\nFAIL\n", 65535},
  };
  for (const SummaryCase& c : kCases) {
    Unity.TestCount = c.tests;
    Unity.FailureCount = c.failures;
    Unity.IgnoreCount = c.ignores;
    // A value that no row expects, so a result left from the row before cannot pass.
    g_endResult = -1;
    EXPECT_EQ(c.out, Capture(EndRun));
    EXPECT_EQ(c.result, g_endResult);
  }
}

TEST_F(UnityFixture, BeginRestartsTheTestCountAlone) {
  Unity.TestCount = 5;
  Unity.FailureCount = 2;
  Unity.IgnoreCount = 1;
  Unity.TestLine = 77;
  Unity.TestIgnored = 1;
  EXPECT_EQ("", Capture(UnityBegin));
  // UnityBegin leaves a pending verdict alone, so the test clears it by hand before it runs a body
  // below; otherwise that flag would still be set.
  EXPECT_EQ(1, Unity.TestIgnored);
  Unity.TestIgnored = 0;
  EXPECT_EQ(0, Unity.TestCount);
  EXPECT_EQ(2, Unity.FailureCount);
  EXPECT_EQ(1, Unity.IgnoreCount);
  EXPECT_STREQ("f", Unity.SourceFile);
  EXPECT_STREQ("t", Unity.TestName);
  EXPECT_EQ(77, Unity.TestLine);

  // A second run in the same program goes on counting failures.
  g_body = BodyFails;
  g_testLine = 1;
  // The count of failures goes from 2 to 3. The second UnityBegin then zeroes the test count
  // again, which is why the summary has 0 tests beside 3 failures.
  Capture(RunOneTest);
  Capture(UnityBegin);
  EXPECT_EQ("-----------------------\n0 Tests 3 Failures 1 Ignored\nFAIL\n",
            Capture(EndRun));
  EXPECT_EQ(3, g_endResult);
}
