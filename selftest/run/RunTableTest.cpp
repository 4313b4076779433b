// The run loop of generated runners: which tests a command line runs or
// lists, what it refuses, the order of hooks and fixtures around a test,
// and the glob match of --filter.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Support.h"
#include "unity.h"
#include "unity_run.h"

namespace {

// What ran, as plain buffers at file scope: they survive the abort jump
// and need no destructor. g_ran gets each test's letter, g_trace every
// hook, fixture and test in order.
char g_ran[32];
char g_trace[256];
// Stands for an expectation that no call met: while it is 1, Verify1 fails. Nothing but the
// fixture's SetUp clears it.
int g_verifyFails;

// Appends as much of the text as fits and always ends it with a zero, so a long trace is cut
// rather than written past the buffer. The buffer must already hold a terminated string.
void Note(char* buffer, size_t size, const char* what) {
  strncat(buffer, what, size - strlen(buffer) - 1);
}
void Trace(const char* what) { Note(g_trace, sizeof g_trace, what); }
void Ran(const char* letter) {
  Note(g_ran, sizeof g_ran, letter);
  Trace(letter);
  Trace(" ");
}

void test_a(void) { Ran("a"); }
void test_b(void) {
  Ran("b");
  UnityFail(nullptr, 21);
}
void test_c(void) {
  Ran("c");
  UnityIgnore("m", 31);
}
// The two bars enclose what resetTest runs by itself, apart from the hooks that the run calls
// around the test.
void test_reset(void) {
  Ran("r");
  Trace("| ");
  resetTest();
  Trace("| ");
}
// The body passes; the failure comes later, when Verify1 finds the flag set.
void test_verify(void) {
  Ran("v");
  g_verifyFails = 1;
}

// The arena that --arena-peak reads; a mock's Init empties it.
uint32_t g_arenaUsed;

void Init1(void) {
  Trace("I1 ");
  g_arenaUsed = 0;
}
void Verify1(void) {
  Trace("V1 ");
  // UnityFail jumps, so Verify2 does not run after it; both Destroy hooks still do.
  if (g_verifyFails) UnityFail("pending", 5);
}
void Destroy1(void) { Trace("D1 "); }
void Init2(void) { Trace("I2 "); }
void Verify2(void) { Trace("V2 "); }
void Destroy2(void) { Trace("D2 "); }
void TraceSetUp(void) { Trace("S "); }
void TraceTearDown(void) { Trace("T "); }

const UnityTestEntry kTests[] = {
    {test_a, "test_a", 10},
    {test_b, "test_b", 20},
    {test_c, "test_c", 30},
};
// Each entry is Init, Verify, Destroy, and the modules are called in table order.
const UnityMockModule kMocks[] = {
    {Init1, Verify1, Destroy1},
    {Init2, Verify2, Destroy2},
};
// After the tests and the mocks, each with its count, come the arena reader, the setUpAll entry
// and the tearDownAll entry; null means that the runner has none.
const UnityRunner kRunner = {"r.c", kTests, 3, kMocks, 2, nullptr, nullptr, nullptr};

struct Captured {
  int status;
  std::string out;
  std::string err;
};

// Takes over the file and closes it, which also removes it, since it comes from tmpfile. The
// rewind is needed because the redirected stream left the shared position at the end of what was
// written.
std::string ReadBack(FILE* file) {
  std::string text;
  rewind(file);
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
  fclose(file);
  return text;
}

// Calls UnityRunTable as main would for "prog args...", with standard
// output and standard error captured.
Captured RunWith(const UnityRunner* runner, const std::vector<std::string>& args) {
  // The first word is the program name, which the usage text and the error messages begin with.
  std::vector<std::string> words{"prog"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, so words must not change until the run is over.
  for (std::string& w : words) argv.push_back(&w[0]);
  // As in main, a null pointer ends argv and is not counted in argc, which is taken from words.
  argv.push_back(nullptr);

  // Text still buffered from before belongs to the real streams; without the flush it would end up
  // in the captured output.
  fflush(stdout);
  fflush(stderr);
  FILE* out = tmpfile();
  FILE* err = tmpfile();
  // The duplicates keep the real streams open while descriptors 1 and 2 point to the temporary
  // files.
  const int savedOut = dup(STDOUT_FILENO);
  const int savedErr = dup(STDERR_FILENO);
  dup2(fileno(out), STDOUT_FILENO);
  dup2(fileno(err), STDERR_FILENO);
  const int status = UnityRunTable(runner, static_cast<int>(words.size()), argv.data());
  // Flush before switching back, or what the run left in the buffers would go to the real streams
  // and be missing from the capture.
  fflush(stdout);
  fflush(stderr);
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  close(savedOut);
  close(savedErr);
  return Captured{status, ReadBack(out), ReadBack(err)};
}

class RunTable : public UnityFixture {
 protected:
  // The tests that loop over rows call this again for each row, so that no trace and no pending
  // failure carries over to the next.
  void SetUp() override {
    UnityFixture::SetUp();
    g_ran[0] = '\0';
    g_trace[0] = '\0';
    g_verifyFails = 0;
    g_setUp = TraceSetUp;
    g_tearDown = TraceTearDown;
  }
};

// Also used to cut the summary off an output: everything before this text is result lines.
const char* const kSummaryLine = "-----------------------\n";
const char* const kPassA = "r.c:10:test_a:PASS\n";
const char* const kFailB = "r.c:21:test_b:FAIL\n";
const char* const kIgnoreC = "r.c:31:test_c:IGNORE: m\n";

// ran lists the bodies that were entered, apart from what was printed, so a listing has an empty
// one. status is the number of failures, not just 0 or 1.
struct Selection {
  std::vector<std::string> args;
  std::string out;
  std::string ran;
  int status;
};

// A glob that matches nothing is accepted as long as another one matches. --stop-at-failure ends
// the whole run, not just its round: with --repeat=3 it stops at test_b in the first round, after
// 2 tests. Seed 7 with two rounds uses seeds 7 and 8, giving \"cab\" and then \"bca\"; a change to
// the shuffle's arithmetic would change these orders.
TEST_F(RunTable, ArgumentsSelectWhatRunsOrIsListed) {
  // The lines of a full run in table order, up to the separator; each row adds its own counts.
  const std::string all = std::string(kPassA) + kFailB + kIgnoreC + kSummaryLine;
  const std::string list = "r.c:10:test_a\nr.c:20:test_b\nr.c:30:test_c\n";
  const std::vector<Selection> rows = {
      {{}, all + "3 Tests 1 Failures 1 Ignored\nFAIL\n", "abc", 1},
      // Globs match in table order, whatever order they are given in.
      {{"--filter=test_c:test_a"},
       std::string(kPassA) + kIgnoreC + kSummaryLine + "2 Tests 0 Failures 1 Ignored\nOK\n",
       "ac", 0},
      {{"--filter=*_b", "--filter=test_a"},
       std::string(kPassA) + kFailB + kSummaryLine + "2 Tests 1 Failures 0 Ignored\nFAIL\n",
       "ab", 1},
      {{"--filter=test_?"}, all + "3 Tests 1 Failures 1 Ignored\nFAIL\n", "abc", 1},
      {{"--filter=test_b:nothing"},
       std::string(kFailB) + kSummaryLine + "1 Tests 1 Failures 0 Ignored\nFAIL\n", "b", 1},
      {{"--timeout=5"}, all + "3 Tests 1 Failures 1 Ignored\nFAIL\n", "abc", 1},
      {{"--timeout=86400", "--filter=test_a"},
       std::string(kPassA) + kSummaryLine + "1 Tests 0 Failures 0 Ignored\nOK\n", "a", 0},
      {{"--list"}, list, "", 0},
      {{"--list", "--filter=*c"}, "r.c:30:test_c\n", "", 0},
      {{"--filter=*c", "--list", "--filter=test_a"}, "r.c:10:test_a\nr.c:30:test_c\n", "", 0},
      // Named tests first in the order named, each once, then the rest.
      {{"--first=test_c:test_a"},
       std::string(kIgnoreC) + kPassA + kFailB + kSummaryLine + "3 Tests 1 Failures 1 Ignored\nFAIL\n",
       "cab", 1},
      {{"--first=test_b", "--first=test_b:test_c"},
       std::string(kFailB) + kIgnoreC + kPassA + kSummaryLine + "3 Tests 1 Failures 1 Ignored\nFAIL\n",
       "bca", 1},
      // A filter still decides what runs at all.
      {{"--first=test_c", "--filter=test_a:test_b"},
       std::string(kPassA) + kFailB + kSummaryLine + "2 Tests 1 Failures 0 Ignored\nFAIL\n", "ab", 1},
      {{"--stop-at-failure"},
       std::string(kPassA) + kFailB + kSummaryLine + "2 Tests 1 Failures 0 Ignored\nFAIL\n", "ab", 1},
      {{"--stop-at-failure", "--first=test_b"},
       std::string(kFailB) + kSummaryLine + "1 Tests 1 Failures 0 Ignored\nFAIL\n", "b", 1},
      // Every round runs the whole selection; one summary counts them all.
      {{"--repeat=2"},
       std::string(kPassA) + kFailB + kIgnoreC + kPassA + kFailB + kIgnoreC + kSummaryLine +
           "6 Tests 2 Failures 2 Ignored\nFAIL\n",
       "abcabc", 2},
      {{"--repeat=3", "--stop-at-failure"},
       std::string(kPassA) + kFailB + kSummaryLine + "2 Tests 1 Failures 0 Ignored\nFAIL\n", "ab", 1},
      // The seed is printed first; round k takes seed N+k-1.
      {{"--shuffle=7", "--repeat=2"},
       std::string("Shuffle seed: 7\n") + kIgnoreC + kPassA + kFailB + kFailB + kIgnoreC + kPassA +
           kSummaryLine + "6 Tests 2 Failures 2 Ignored\nFAIL\n",
       "cabbca", 2},
      {{"--stop-at-failure", "--filter=test_a:test_c"},
       std::string(kPassA) + kIgnoreC + kSummaryLine + "2 Tests 0 Failures 1 Ignored\nOK\n", "ac", 0},
  };
  for (const Selection& row : rows) {
    SetUp();
    const Captured r = RunWith(&kRunner, row.args);
    SCOPED_TRACE(::testing::PrintToString(row.args));
    EXPECT_EQ(row.out, r.out);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(row.ran, std::string(g_ran));
    EXPECT_EQ(row.status, r.status);
  }
}

struct Refusal {
  std::vector<std::string> args;
  std::string err;
};

// Arguments are checked to the end before any takes effect, so --help before an unknown argument
// prints no help. --first takes exact names and not globs, which is why 'test_' and 'test_a*' are
// refused. Numbers are refused on both sides of their range: a timeout of 0 or 86401 seconds, a
// repeat of 0 or 65536, a seed from 1000000000 up.
TEST_F(RunTable, RefusedCommandLinesRunNothingAndSayWhyOnStandardError) {
  // Ends the messages about a malformed argument. A filter that is well formed but matches no test
  // points to --list instead.
  const std::string hint = "; --help lists the arguments\n";
  const std::string empty = "prog: an empty pattern in ";
  const std::string limit = "prog: a number out of range in ";
  std::vector<Refusal> rows = {
      {{"--verbose"}, "prog: unknown argument '--verbose'" + hint},
      {{"-list"}, "prog: unknown argument '-list'" + hint},
      {{"test_a"}, "prog: unknown argument 'test_a'" + hint},
      {{"--filter"}, "prog: unknown argument '--filter'" + hint},
      {{"--help", "--bogus"}, "prog: unknown argument '--bogus'" + hint},
      {{"--filter="}, empty + "'--filter='" + hint},
      {{"--filter=:test_a"}, empty + "'--filter=:test_a'" + hint},
      {{"--filter=test_a:"}, empty + "'--filter=test_a:'" + hint},
      {{"--filter=test_a::test_b"}, empty + "'--filter=test_a::test_b'" + hint},
      {{"--timeout="}, limit + "'--timeout='" + hint},
      {{"--timeout=0"}, limit + "'--timeout=0'" + hint},
      {{"--timeout=86401"}, limit + "'--timeout=86401'" + hint},
      {{"--timeout=99999999999"}, limit + "'--timeout=99999999999'" + hint},
      {{"--timeout=5s"}, limit + "'--timeout=5s'" + hint},
      {{"--timeout=-1"}, limit + "'--timeout=-1'" + hint},
      {{"--filter=test_x"}, "prog: no test matches --filter=test_x; --list shows every test\n"},
      {{"--filter=A*", "--filter=TEST_a"},
       "prog: no test matches --filter=A* --filter=TEST_a; --list shows every test\n"},
      {{"--list", "--filter=none"},
       "prog: no test matches --filter=none; --list shows every test\n"},
      {{"--first="}, "prog: an empty name in '--first='" + hint},
      {{"--first=test_a::test_b"}, "prog: an empty name in '--first=test_a::test_b'" + hint},
      {{"--first=test_a:test_x"}, "prog: a name that no test has in '--first=test_a:test_x'" + hint},
      {{"--first=test_"}, "prog: a name that no test has in '--first=test_'" + hint},
      {{"--first=test_a*"}, "prog: a name that no test has in '--first=test_a*'" + hint},
      {{"--stop-at-failure=1"}, "prog: unknown argument '--stop-at-failure=1'" + hint},
      {{"--arena-peak=1"}, "prog: unknown argument '--arena-peak=1'" + hint},
      {{"--shuffle="}, limit + "'--shuffle='" + hint},
      {{"--shuffle=1000000000"}, limit + "'--shuffle=1000000000'" + hint},
      {{"--shuffle=-1"}, limit + "'--shuffle=-1'" + hint},
      {{"--shuffle7"}, "prog: unknown argument '--shuffle7'" + hint},
      {{"--repeat=0"}, limit + "'--repeat=0'" + hint},
      {{"--repeat=65536"}, limit + "'--repeat=65536'" + hint},
      {{"--repeat="}, limit + "'--repeat='" + hint},
      {{"--repeat"}, "prog: unknown argument '--repeat'" + hint},
  };
  // This program has three mutants, so 4 is the first number too high. 4294967297 is 2 to the
  // power of 32 plus 1: cut to 32 bits it would pass as mutant 1, so the range must be checked
  // before the number is narrowed.
  for (const char* mutant : {"--mutant=", "--mutant=4", "--mutant=-1", "--mutant=1x",
                             "--mutant=99999999999", "--mutant=4294967297"}) {
    rows.push_back({{mutant},
                    std::string("prog: a mutant that this runner does not have in '") + mutant + "'" + hint});
  }
  for (const Refusal& row : rows) {
    SetUp();
    const Captured r = RunWith(&kRunner, row.args);
    SCOPED_TRACE(::testing::PrintToString(row.args));
    EXPECT_EQ(row.err, r.err);
    EXPECT_EQ("", r.out);
    // Not even a hook or a fixture ran.
    EXPECT_EQ("", std::string(g_trace));
    EXPECT_EQ(UnityRunUsageError, r.status);
  }
}

TEST_F(RunTable, HelpNamesEveryArgumentAndRunsNothing) {
  const Captured r = RunWith(&kRunner, {"--help"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.err);
  EXPECT_EQ("", std::string(g_trace));
  // Position 0: the usage line opens the output.
  EXPECT_EQ(0u, r.out.find("usage: prog "));
  for (const char* arg : {"--list", "--filter=GLOB", "--timeout=SECONDS", "--first=NAME",
                          "--stop-at-failure", "--mutant=N", "--arena-peak", "--shuffle[=SEED]",
                          "--repeat=K"}) {
    EXPECT_NE(std::string::npos, r.out.find(arg)) << arg;
  }
}

TEST_F(RunTable, NoCommandLineAtAllRunsEveryTest) {
  fflush(stdout);
  // With a count of 0 and a null argv there is no program name to read. RunWith always passes at
  // least \"prog\", so this case calls the run directly.
  const std::string out = Capture([] { (void)UnityRunTable(&kRunner, 0, nullptr); });
  EXPECT_EQ(std::string(kPassA) + kFailB + kIgnoreC + kSummaryLine +
                "3 Tests 1 Failures 1 Ignored\nFAIL\n",
            out);
}

// A tearDown that records an expectation which no call meets.
void ExpectInTearDown(void) {
  Trace("T ");
  g_verifyFails = 1;
}

// One test with the tearDown it runs under, then the full trace and the result line expected.
struct HookOrder {
  UnityTestEntry test;
  void (*tearDown)(void);
  std::string trace;
  std::string out;
};

// Init of every mock, setUp and the body under the first protection
// point; tearDown unless ignored; Verify unless failed or ignored, after
// tearDown, so that what tearDown expects is verified too; Destroy
// always. A failure skips the rest of its region only. resetTest keeps
// the order of the shipped runner.
TEST_F(RunTable, HooksAndFixturesBracketEachTestVerifyingAfterTearDown) {
  const std::string pass = "r.c:10:test_a:PASS\n";
  // In the row of test_verify, V1 fails, so V2 is missing while D1 and D2 follow. In the row of
  // test_reset, the part between the bars verifies and destroys before it calls tearDown, then
  // sets everything up again; at the test's own end tearDown comes first.
  const std::vector<HookOrder> rows = {
      {{test_a, "test_a", 10}, TraceTearDown, "I1 I2 S a T V1 V2 D1 D2 ", pass},
      {{test_b, "test_b", 20}, TraceTearDown, "I1 I2 S b T D1 D2 ", kFailB},
      {{test_c, "test_c", 30}, TraceTearDown, "I1 I2 S c D1 D2 ", kIgnoreC},
      {{test_verify, "test_verify", 40}, TraceTearDown, "I1 I2 S v T V1 D1 D2 ",
       "r.c:5:test_verify:FAIL: pending\n"},
      {{test_a, "test_a", 10}, ExpectInTearDown, "I1 I2 S a T V1 D1 D2 ",
       "r.c:5:test_a:FAIL: pending\n"},
      {{test_reset, "test_reset", 50}, TraceTearDown,
       "I1 I2 S r | V1 V2 D1 D2 T I1 I2 S | T V1 V2 D1 D2 ", "r.c:50:test_reset:PASS\n"},
  };
  for (const HookOrder& row : rows) {
    SetUp();
    // Replaces the tearDown that SetUp has just installed, so it must come after it.
    g_tearDown = row.tearDown;
    const UnityRunner runner = {"r.c", &row.test, 1, kMocks, 2, nullptr, nullptr, nullptr};
    const Captured r = RunWith(&runner, {});
    EXPECT_EQ(row.trace, std::string(g_trace)) << row.test.Name;
    // Just the part before the separator is compared; the counts of the summary are left to other
    // tests.
    EXPECT_EQ(row.out, r.out.substr(0, r.out.find(kSummaryLine))) << row.test.Name;
  }
}

uint32_t ArenaUsed(void) { return g_arenaUsed; }
void test_fills(void) { g_arenaUsed = 24; }
// The reset empties the arena through Init1, so at the end it holds 8 bytes. The peak must still
// be 40, which means that the use has to be read before the reset as well.
void test_fills_then_resets(void) {
  g_arenaUsed = 40;
  resetTest();
  g_arenaUsed = 8;
}
void test_fails_full(void) {
  g_arenaUsed = 32764;
  UnityFail(nullptr, 61);
}
// Runs after a test that left 32764 in the arena. It gets 0 because Init1 empties the arena before
// the body.
void test_uses_none(void) {}

// --arena-peak prints, after each result line, the most that the test's
// expectations held at once: a resetTest inside the test does not hide
// the part before it, and a failed test still gets its line.
TEST_F(RunTable, ArenaPeakFollowsEachResultLine) {
  const UnityTestEntry tests[] = {
      {test_fills, "test_fills", 40},
      {test_fills_then_resets, "test_fills_then_resets", 50},
      {test_fails_full, "test_fails_full", 60},
      {test_uses_none, "test_uses_none", 70},
  };
  const UnityRunner runner = {"r.c", tests, 4, kMocks, 2, ArenaUsed, nullptr, nullptr};
  g_arenaUsed = 0;
  const Captured r = RunWith(&runner, {"--arena-peak"});
  EXPECT_EQ(
      "r.c:40:test_fills:PASS\nArena high-water mark of test_fills: 24 bytes\n"
      "r.c:50:test_fills_then_resets:PASS\n"
      "Arena high-water mark of test_fills_then_resets: 40 bytes\n"
      "r.c:61:test_fails_full:FAIL\nArena high-water mark of test_fails_full: 32764 bytes\n"
      "r.c:70:test_uses_none:PASS\nArena high-water mark of test_uses_none: 0 bytes\n" +
          std::string(kSummaryLine) + "4 Tests 1 Failures 0 Ignored\nFAIL\n",
      r.out);
  // Without the argument nothing is added.
  SetUp();
  const Captured plain = RunWith(&runner, {"--filter=test_fills"});
  EXPECT_EQ("r.c:40:test_fills:PASS\n" + std::string(kSummaryLine) +
                "1 Tests 0 Failures 0 Ignored\nOK\n",
            plain.out);
  // A runner without an arena reader (one without mocks) says 0 bytes.
  SetUp();
  // test_fills still sets g_arenaUsed to 24 here, but the runner has no reader to ask, so 0 is
  // printed.
  const UnityRunner bare = {"r.c", tests, 1, nullptr, 0, nullptr, nullptr, nullptr};
  const Captured none = RunWith(&bare, {"--arena-peak"});
  EXPECT_EQ("r.c:40:test_fills:PASS\nArena high-water mark of test_fills: 0 bytes\n" +
                std::string(kSummaryLine) + "1 Tests 0 Failures 0 Ignored\nOK\n",
            none.out);
}

TEST_F(RunTable, WithoutMocksTheFixturesStillRun) {
  const UnityRunner runner = {"r.c", kTests, 1, nullptr, 0, nullptr, nullptr, nullptr};
  const Captured r = RunWith(&runner, {});
  // The trace holds no hook of a mock, just setUp, the body and tearDown.
  EXPECT_EQ("S a T ", std::string(g_trace));
  EXPECT_EQ(std::string(kPassA) + kSummaryLine + "1 Tests 0 Failures 0 Ignored\nOK\n", r.out);
}

// Status 0 would look like success to whoever started the program, so the run has to replace it.
void ExitZero(void) { exit(0); }
const UnityTestEntry kExitingFixture[] = {{ExitZero, "setUpAll", 5}, {ExitZero, "tearDownAll", 6}};
// The failed setUpAll keeps the three tests from running: the summary counts the fixture alone, 1
// test and 1 failure.
const UnityRunner kExitInSetUpAll = {"r.c", kTests, 3, nullptr, 0, nullptr, &kExitingFixture[0], nullptr};
// All three tests run first. The fixture then adds one to the tests and one to the failures: 4
// tests and 2 failures, with test_b as the other.
const UnityRunner kExitInTearDownAll = {"r.c", kTests, 3, nullptr, 0, nullptr, nullptr, &kExitingFixture[1]};

// A fixture that ends the program fails as a fixture that fails a check
// does, counted among the tests, so the summary agrees with the lines.
TEST_F(RunTable, AFixtureThatEndsTheProgramIsCountedAsAFailedTest) {
  static const struct {
    void (*run)(void);
    const char* out;
    int status;
  } kCases[] = {
      {[] {
         char prog[] = "prog";
         char* argv[] = {prog, nullptr};
         UnityRunTable(&kExitInSetUpAll, 1, argv);
       },
       "r.c:5:setUpAll:FAIL: Program Ended During The Test\n"
       "-----------------------\n1 Tests 1 Failures 0 Ignored\nFAIL\n",
       1},
      {[] {
         char prog[] = "prog";
         char* argv[] = {prog, nullptr};
         UnityRunTable(&kExitInTearDownAll, 1, argv);
       },
       "r.c:10:test_a:PASS\nr.c:21:test_b:FAIL\nr.c:31:test_c:IGNORE: m\n"
       "r.c:6:tearDownAll:FAIL: Program Ended During The Test\n"
       "-----------------------\n4 Tests 2 Failures 1 Ignored\nFAIL\n",
       2},
  };
  for (const auto& c : kCases) {
    // A child process is needed because the fixture calls exit, which would end this test program.
    const Ending e = RunInChild(c.run);
    EXPECT_TRUE(e.exited);
    // The exit status is the failure count, not the 0 that the fixture passed to exit.
    EXPECT_EQ(c.status, e.code);
    EXPECT_EQ(c.out, e.out);
  }
}

}  // namespace

// This program stands for a runner built with a schemata source of three
// mutants; test_mutated holds mutation point 2.
extern "C" const uint32_t UnityMutantCount = 3;

namespace {

// The letter shows which branch ran: \"2\" when mutant 2 is picked, \"0\" otherwise. Mutant 3 has
// no point in this code, so a run that picks it says that it was not reached.
void test_mutated(void) { Ran(UnityMutantOn(2) ? "2" : "0"); }

// last is the text that the output must end with, so the result lines before it are not compared.
struct MutantRun {
  std::vector<std::string> args;
  std::string ran;
  std::string last;
};

// The picked mutant reaches the code under test, which tells the run
// whether it got there; a run without --mutant prints what it always did.
TEST_F(RunTable, MutantNumberReachesTheCodeAndTheRunSaysWhetherItWasReached) {
  const UnityTestEntry tests[] = {{test_mutated, "test_mutated", 60}, {test_a, "test_a", 10}};
  const std::string summary = "2 Tests 0 Failures 0 Ignored\nOK\n";
  // --mutant=0 picks none and adds no line. With mutant 2 picked but test_mutated filtered out,
  // the point is not passed, and the run says so.
  const std::vector<MutantRun> rows = {
      {{}, "0a", summary},
      {{"--mutant=0"}, "0a", summary},
      {{"--mutant=2"}, "2a", summary + "mutant 2 reached\n"},
      {{"--mutant=3"}, "0a", summary + "mutant 3 not reached\n"},
      {{"--mutant=2", "--filter=test_a"}, "a", "1 Tests 0 Failures 0 Ignored\nOK\nmutant 2 not reached\n"},
  };
  for (const MutantRun& row : rows) {
    SetUp();
    const UnityRunner runner = {"m.c", tests, 2, nullptr, 0, nullptr, nullptr, nullptr};
    const Captured r = RunWith(&runner, row.args);
    SCOPED_TRACE(::testing::PrintToString(row.args));
    EXPECT_EQ(row.ran, std::string(g_ran));
    // The sizes are unsigned: if the output were shorter than last, the subtraction below would
    // wrap, so the test stops here first.
    ASSERT_GE(r.out.size(), row.last.size());
    EXPECT_EQ(row.last, r.out.substr(r.out.size() - row.last.size()));
    // A mutant that was not reached does not change the status; it still follows the failures.
    EXPECT_EQ(0, r.status);
  }
  // The next run without --mutant runs the code as written.
  SetUp();
  (void)RunWith(&kRunner, {"--filter=test_a"});
  // The rows above picked mutants 2 and 3; a number kept from them would alter later runs in this
  // process.
  EXPECT_EQ(0u, UnityMutant);
}

struct Glob {
  const char* glob;
  const char* name;
  int match;
};

// The whole name must match, and upper and lower case differ. A star may have to take more than
// its first try: in '*ab' against 'aab' the first 'a' fits but the next letter does not, so the
// star takes one letter and the match starts again. A colon is an ordinary character here,
// although --filter splits its list at colons.
TEST(GlobMatch, StarAndQuestionMarkMatchAsInAShell) {
  const Glob rows[] = {
      {"", "", 1},          {"", "a", 0},         {"a", "", 0},
      {"*", "", 1},         {"**", "", 1},        {"*?", "", 0},
      {"?", "a", 1},        {"?", "", 0},         {"?", "ab", 0},
      {"a?c", "abc", 1},    {"a?c", "ac", 0},     {"a*b", "ab", 1},
      {"a*b", "axxb", 1},   {"a*b", "axxbc", 0},  {"*b*", "abc", 1},
      {"a*b*c", "abxbxc", 1}, {"a*a*a", "aaaa", 1}, {"*x", "abxx", 1},
      {"*ab", "aab", 1},    {"A", "a", 0},        {"test_*_init", "test_Button_init", 1},
      {"test_*_init", "test_Button_initial", 0},  {"test_a", "test_a", 1},
      {"test_a", "test_ab", 0}, {":", ":", 1},
  };
  for (const Glob& row : rows) {
    EXPECT_EQ(row.match, UnityGlobMatch(row.glob, row.name))
        << "'" << row.glob << "' against '" << row.name << "'";
  }
  // A null glob matches nothing, while a null name is matched by a star, as an empty name is.
  EXPECT_EQ(0, UnityGlobMatch(nullptr, "a"));
  EXPECT_EQ(1, UnityGlobMatch("*", nullptr));
}

}  // namespace
