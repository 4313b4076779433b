// The posix port around a run: the signal handlers and the alternate stack
// it installs are the ones found before the run once it is over, and what a
// run printed reaches a pipe even when a crash then ends the process, one
// the port does not take (after the run, or a crash that repeats within a
// test).
#include <signal.h>
#include <stdint.h>
#include <string.h>

#include "Support.h"
#include "port/unity_port.h"
#include "unity.h"
#include "unity_run.h"

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};

void Before(int) {}

// A write to an address that no process maps; volatile, so that the
// compiler keeps it and no check sees a null pointer.
volatile uintptr_t g_wildAddress = 16;
void WildWrite(void) { *reinterpret_cast<volatile int*>(g_wildAddress) = 1; }

void test_passes(void) {}
void NoHook(void) {}
int g_destroyCalls;
// Crashes on every call once the second test runs: the port takes the first
// two crashes of that test, the third ends the process.
void CrashingDestroy(void) {
  if (++g_destroyCalls >= 2) WildWrite();
}

const UnityTestEntry kTests[] = {
    {test_passes, "test_passes", 3},
    {test_passes, "test_destroy_crashes", 7},
};
const UnityMockModule kCrashingMock[] = {{NoHook, NoHook, CrashingDestroy}};

// The child starts with every handled signal at its default, the state
// that the run must leave behind.
void DefaultHandlers(void) {
  for (int number : kSignals) signal(number, SIG_DFL);
}

void RunThenCrash(void) {
  DefaultHandlers();
  const UnityRunner runner = {"p.c", kTests, 1, nullptr, 0, nullptr, nullptr, nullptr};
  char name[] = "p";
  char* argv[] = {name, nullptr};
  UnityRunTable(&runner, 1, argv);
  WildWrite();
}

void CrashRepeatsInTest(void) {
  DefaultHandlers();
  const UnityRunner runner = {"p.c", kTests, 2, kCrashingMock, 1, nullptr, nullptr, nullptr};
  char name[] = "p";
  char* argv[] = {name, nullptr};
  UnityRunTable(&runner, 1, argv);
}

// Every test starts from a clean run state.
class PosixPort : public UnityFixture {};

TEST_F(PosixPort, RunEndRestoresEveryHandlerAndTheAlternateStack) {
  struct sigaction mine;
  memset(&mine, 0, sizeof mine);
  mine.sa_handler = Before;
  sigemptyset(&mine.sa_mask);
  struct sigaction saved[6];
  for (size_t i = 0; i < 6; ++i) ASSERT_EQ(sigaction(kSignals[i], &mine, &saved[i]), 0);
  stack_t none;
  memset(&none, 0, sizeof none);
  none.ss_flags = SS_DISABLE;
  stack_t savedStack;
  ASSERT_EQ(sigaltstack(&none, &savedStack), 0);

  UnityPortRunBegin();
  struct sigaction during;
  sigaction(SIGSEGV, nullptr, &during);
  EXPECT_NE(during.sa_flags & SA_ONSTACK, 0) << "the crash handler runs on the alternate stack";
  stack_t duringStack;
  sigaltstack(nullptr, &duringStack);
  EXPECT_EQ(duringStack.ss_flags & SS_DISABLE, 0);
  struct sigaction alarm;
  sigaction(SIGALRM, nullptr, &alarm);
  EXPECT_EQ(alarm.sa_handler, Before) << "a run takes SIGALRM only for a test with a limit";
  UnityPortTestBegin(60);
  sigaction(SIGALRM, nullptr, &alarm);
  EXPECT_NE(alarm.sa_flags & SA_SIGINFO, 0) << "a test with a limit has the port's alarm handler";
  UnityPortTestEnd();
  sigaction(SIGALRM, nullptr, &alarm);
  EXPECT_EQ(alarm.sa_handler, Before) << "the test's end gives SIGALRM back";
  UnityPortRunEnd();

  for (size_t i = 0; i < 6; ++i) {
    struct sigaction after;
    sigaction(kSignals[i], &saved[i], &after);
    EXPECT_EQ(after.sa_handler, Before) << "signal " << kSignals[i];
    EXPECT_EQ(after.sa_flags & SA_SIGINFO, 0) << "signal " << kSignals[i];
  }
  stack_t afterStack;
  sigaltstack(&savedStack, &afterStack);
  EXPECT_NE(afterStack.ss_flags & SS_DISABLE, 0);
}

TEST_F(PosixPort, CrashAfterTheRunEndsTheProcessAndLosesNoOutput) {
  const Ending ended = RunInChild(RunThenCrash);
  EXPECT_FALSE(ended.exited);
  EXPECT_EQ(ended.code, SIGSEGV);
  EXPECT_EQ(ended.out,
            "p.c:3:test_passes:PASS\n"
            "-----------------------\n"
            "1 Tests 0 Failures 0 Ignored\n"
            "OK\n");
}

TEST_F(PosixPort, CrashThatRepeatsInATestEndsTheProcessAfterThePassLine) {
  const Ending ended = RunInChild(CrashRepeatsInTest);
  EXPECT_FALSE(ended.exited);
  EXPECT_EQ(ended.code, SIGSEGV);
  EXPECT_EQ(ended.out,
            "p.c:3:test_passes:PASS\n"
            "p.c:7:test_destroy_crashes:FAIL: Crashed: SIGSEGV (Invalid Memory Access)\n");
}

}  // namespace
