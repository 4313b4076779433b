/*
 * Runs self-test scenarios and returns what they print and how they end. In the same process,
 * stdout is pointed at a temporary file and Protect catches the framework's abort jump; RunInChild
 * instead forks and reads a pipe, so a scenario may exit or crash. Captures share one saved
 * descriptor and must not nest. The fixture clears the framework's state, the hooks and the mocks
 * before a test.
 */
#include "Support.h"

#include <setjmp.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cmock.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "unity.h"

void (*g_setUp)(void);
void (*g_tearDown)(void);

void setUp(void) {
  if (g_setUp != nullptr) g_setUp();
}

void tearDown(void) {
  if (g_tearDown != nullptr) g_tearDown();
}

// Capture state lives at file scope: it must survive the abort jump.
static FILE* s_file;
static int s_savedFd = -1;

static void CaptureBegin(void) {
  // Text still buffered belongs to the old stdout and would otherwise land in the capture.
  fflush(stdout);
  s_file = tmpfile();
  s_savedFd = dup(STDOUT_FILENO);
  dup2(fileno(s_file), STDOUT_FILENO);
}

static std::string CaptureEnd(void) {
  fflush(stdout);
  dup2(s_savedFd, STDOUT_FILENO);
  close(s_savedFd);
  s_savedFd = -1;
  std::string text;
  rewind(s_file);
  char chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, s_file)) > 0) text.append(chunk, n);
  fclose(s_file);
  s_file = nullptr;
  return text;
}

static volatile int s_jumped;

// The only setjmp of the self-tests. Nothing in this frame needs a
// destructor between the save and the jump.
static void Protect(void (*scenario)(void)) {
  s_jumped = 0;
  if (setjmp(Unity.AbortPoint) == 0) {
    scenario();
  } else {
    s_jumped = 1;
  }
}

Outcome RunProtected(void (*scenario)(void)) {
  CaptureBegin();
  Protect(scenario);
  const bool jumped = s_jumped != 0;
  return Outcome{jumped, CaptureEnd()};
}

std::string Capture(void (*fn)(void)) {
  CaptureBegin();
  fn();
  return CaptureEnd();
}

Ending RunInChild(void (*scenario)(void)) {
  int fds[2];
  if (pipe(fds) != 0) return Ending{false, -1, "pipe failed"};
  fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    static char buffer[BUFSIZ];
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    scenario();
    fflush(stdout);
    // _exit does not flush stdio, hence the fflush before it.
    _exit(0);
  }
  // While the parent holds a write end, read never sees the end of the pipe. Reading comes before
  // waitpid, since a child blocked on a full pipe would never exit.
  close(fds[1]);
  std::string text;
  char chunk[4096];
  ssize_t n;
  while ((n = read(fds[0], chunk, sizeof chunk)) > 0) text.append(chunk, (size_t)n);
  close(fds[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return Ending{false, -1, text};
  if (WIFEXITED(status)) return Ending{true, WEXITSTATUS(status), text};
  return Ending{false, WIFSIGNALED(status) ? WTERMSIG(status) : -1, text};
}

void UnityFixture::SetUp() {
  memset(&Unity, 0, sizeof Unity);
  Unity.SourceFile = "f";
  Unity.TestName = "t";
  g_setUp = nullptr;
  g_tearDown = nullptr;
  MockLed_Destroy();
  MockTimer_Destroy();
}
