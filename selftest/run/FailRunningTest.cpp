// UnityFailRunningTest, the one call by which a platform's crash or
// time-limit handler fails the running test: one FAIL line at the test's
// own line unless the test already has its verdict, and the abort jump in
// every case.
#include <stdint.h>

#include <string>

#include "Support.h"
#include "port/unity_port.h"
#include "unity.h"

namespace {

int g_after;  // set when the call returned, which it must never do

void FailRunning(void) {
  UnityFailRunningTest(" Crashed: SIGSEGV (Invalid Memory Access)");
  g_after = 1;
}

struct Case {
  const char* what;
  uint16_t failed;
  uint16_t ignored;
  const char* out;
  uint16_t failedAfter;
};

const Case kCases[] = {
    {"a running test", 0, 0, "f:700:t:FAIL: Crashed: SIGSEGV (Invalid Memory Access)\n", 1},
    {"a test that already failed", 1, 0, "", 1},
    {"an ignored test", 0, 1, "", 0},
};

TEST_F(UnityFixture, FailRunningTestPrintsOneLineAtTheTestsLineAndAlwaysJumps) {
  for (const Case& c : kCases) {
    Unity.TestLine = 700;
    Unity.TestFailed = c.failed;
    Unity.TestIgnored = c.ignored;
    g_after = 0;
    const Outcome outcome = RunProtected(FailRunning);
    EXPECT_TRUE(outcome.jumped) << c.what;
    EXPECT_EQ(g_after, 0) << c.what;
    EXPECT_EQ(outcome.out, std::string(c.out)) << c.what;
    EXPECT_EQ(Unity.TestFailed, c.failedAfter) << c.what;
    EXPECT_EQ(Unity.TestIgnored, c.ignored) << c.what;
  }
}

}  // namespace
