// Helpers shared by the self-tests: capture what the framework prints, run
// a scenario under a protection point, start every test from a clean state.
#ifndef SELFTEST_SUPPORT_H
#define SELFTEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

// What a protected scenario did: whether it came back by the abort jump,
// and everything it printed.
struct Outcome {
  bool jumped;
  std::string out;
};

// Runs scenario with Unity.AbortPoint armed and standard output captured.
// The scenario must be a plain function: the jump skips its frames.
Outcome RunProtected(void (*scenario)(void));

// Runs fn unprotected with standard output captured; fn must not fail.
std::string Capture(void (*fn)(void));

// How a scenario run in a child process ended: its exit status, or the
// signal that killed it, and all it printed on standard output.
struct Ending {
  bool exited;
  int code;  // exit status when exited, else the signal number
  std::string out;
};

// Runs scenario in a child process whose standard output is a pipe, fully
// buffered as a pipe is by default, and exits 0 when scenario returns.
// The scenario may end the process itself: exit, crash or signal.
Ending RunInChild(void (*scenario)(void));

// The fixtures the framework calls; a test points them at a scenario.
// Both are null (do nothing) at the start of every test.
extern void (*g_setUp)(void);
extern void (*g_tearDown)(void);

// Zeroes the Unity record, points SourceFile and TestName at "f" and "t"
// (the names the result-line cases use), clears the fixtures and the mocks.
class UnityFixture : public ::testing::Test {
 protected:
  void SetUp() override;
};

#endif  // SELFTEST_SUPPORT_H
