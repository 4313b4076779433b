/* Host platform (POSIX): a crash or a hang fails the running test instead
   of ending the run. SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT are
   caught for the run on an alternate signal stack, so a stack overflow is
   caught too; a per-test time limit is a real-time interval timer whose
   SIGALRM, handled while a test with a limit runs, is taken the same way. Every handler leaves through the
   framework's abort jump. Unity.AbortPoint is a plain jmp_buf, so the
   handler restores the run's signal mask itself before it jumps. Each
   test's start puts back the run's signal mask, the alternate stack and
   the crash handlers, so a test that blocks SIGALRM or resets SIGSEGV to
   its default leaves the next test contained.
   The output is flushed before every test and at the end of the run,
   so a crash that ends the process (one outside a test, or in a handler)
   loses none of the result lines before it, even into a pipe. */
#define _XOPEN_SOURCE 700

#include <signal.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>

#include "unity_port.h"

/* The signals a crash raises, and the detail each one's FAIL line gets. */
static const struct {
  int number;
  const char* detail;
} PortCrashes[] = {
    {SIGSEGV, " Crashed: SIGSEGV (Invalid Memory Access)"},
    {SIGBUS, " Crashed: SIGBUS (Bus Error)"},
    {SIGFPE, " Crashed: SIGFPE (Arithmetic Error)"},
    {SIGILL, " Crashed: SIGILL (Illegal Instruction)"},
    {SIGABRT, " Crashed: SIGABRT (Aborted)"},
};
enum { PortCrashCount = sizeof PortCrashes / sizeof PortCrashes[0] };

static const char PortStackOverflow[] = " Crashed: SIGSEGV (Stack Overflow)";

/* The handlers run here; static, since the framework uses no heap. */
static union {
  long double align;
  void* pointer;
  char bytes[64 * 1024];
} PortAltStack;

static struct sigaction PortSaved[PortCrashCount];
static struct sigaction PortSavedAlarm;
/* The handlers' flags and mask, for the alarm handler of a test. */
static struct sigaction PortAction;
static int PortAlarmInstalled;
static stack_t PortSavedStack;
static stack_t PortStack;
/* The mask at the run's start, without the signals the port handles. */
static sigset_t PortRunMask;
static int PortInstalled;

/* Where the main stack may end: a fault address just beyond its limit is
   read as a stack overflow. */
static uintptr_t PortStackTop;
static uintptr_t PortStackLimit;

/* Set from TestBegin to TestEnd. A test can be left by at most two jumps
   (one from its setUp and body, one from its tearDown); a third crash in
   the same test would loop, so it ends the run as a crash outside a test
   does. */
static volatile sig_atomic_t PortInTest;
static volatile sig_atomic_t PortJumps;
static uint32_t PortLimitSeconds;
static char PortTimeoutDetail[48];

static void PortArmTimer(uint32_t seconds) {
  struct itimerval timer;
  memset(&timer, 0, sizeof timer);
  timer.it_value.tv_sec = (time_t)seconds;
  (void)setitimer(ITIMER_REAL, &timer, NULL);
}

/* Back to the handler that was there before the run, then the signal once
   more: a fault repeats as the handler returns, a raised signal is pending. */
static void PortEndAsBefore(int number) {
  int i;
  for (i = 0; i < PortCrashCount; ++i) {
    if (PortCrashes[i].number == number) (void)sigaction(number, &PortSaved[i], NULL);
  }
  if (number == SIGALRM && PortAlarmInstalled) {
    (void)sigaction(number, &PortSavedAlarm, NULL);
    PortAlarmInstalled = 0;
  }
  UnityPortOutputFlush();
  (void)raise(number);
}

/* A fault near the lowest address the main stack may reach: within the
   guard gap that the kernel keeps below it, or just above it. */
static int PortIsStackOverflow(const siginfo_t* info) {
  const uintptr_t near = 1024u * 1024u;
  const uintptr_t address = (uintptr_t)info->si_addr;
  return info->si_signo == SIGSEGV && PortStackLimit > near && address < PortStackTop &&
         address + near >= PortStackLimit && address < PortStackLimit + near;
}

static void PortOnCrash(int number, siginfo_t* info, void* context) {
  const char* detail = NULL;
  int i;
  (void)context;
  if (!PortInTest || PortJumps >= 2) {
    PortEndAsBefore(number);
    return;
  }
  ++PortJumps;
  for (i = 0; i < PortCrashCount; ++i) {
    if (PortCrashes[i].number == number) detail = PortCrashes[i].detail;
  }
  if (PortIsStackOverflow(info)) detail = PortStackOverflow;
  /* tearDown gets a time limit of its own after a crash in the body. */
  if (PortLimitSeconds != 0) PortArmTimer(PortLimitSeconds);
  (void)sigprocmask(SIG_SETMASK, &PortRunMask, NULL);
  UnityFailRunningTest(detail);
}

static void PortOnAlarm(int number, siginfo_t* info, void* context) {
  (void)number;
  (void)info;
  (void)context;
  if (!PortInTest) return;
  if (PortJumps >= 2) {
    PortEndAsBefore(SIGALRM);
    return;
  }
  ++PortJumps;
  PortArmTimer(PortLimitSeconds);
  (void)sigprocmask(SIG_SETMASK, &PortRunMask, NULL);
  UnityFailRunningTest(PortTimeoutDetail);
}

/* The lowest address the main stack may grow to, from its size limit and
   an address near its top. */
static void PortFindStack(void) {
  struct rlimit limit;
  char here;
  PortStackTop = (uintptr_t)&here;
  PortStackLimit = 0;
  if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < PortStackTop) {
    PortStackLimit = PortStackTop - (uintptr_t)limit.rlim_cur;
  }
}

void UnityPortRunBegin(void) {
  struct sigaction action;
  stack_t stack;
  int i;
  if (PortInstalled) return;
  PortFindStack();
  (void)sigprocmask(SIG_BLOCK, NULL, &PortRunMask);
  for (i = 0; i < PortCrashCount; ++i) (void)sigdelset(&PortRunMask, PortCrashes[i].number);
  (void)sigdelset(&PortRunMask, SIGALRM);

  stack.ss_sp = PortAltStack.bytes;
  stack.ss_size = sizeof PortAltStack.bytes;
  stack.ss_flags = 0;
  PortStack = stack;
  (void)sigaltstack(&stack, &PortSavedStack);

  /* Every handled signal is blocked while a handler runs: a second crash
     inside the handler ends the process at once. */
  memset(&action, 0, sizeof action);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  (void)sigemptyset(&action.sa_mask);
  for (i = 0; i < PortCrashCount; ++i) (void)sigaddset(&action.sa_mask, PortCrashes[i].number);
  (void)sigaddset(&action.sa_mask, SIGALRM);

  action.sa_sigaction = PortOnCrash;
  for (i = 0; i < PortCrashCount; ++i) (void)sigaction(PortCrashes[i].number, &action, &PortSaved[i]);
  PortAction = action;
  PortInstalled = 1;
}

/* The timer and its handler are the test's only while it has a limit: a
   test without one keeps SIGALRM and ITIMER_REAL to itself. */
static void PortAlarmOff(void) {
  if (!PortAlarmInstalled) return;
  PortArmTimer(0);
  (void)sigaction(SIGALRM, &PortSavedAlarm, NULL);
  PortAlarmInstalled = 0;
}

void UnityPortRunEnd(void) {
  int i;
  if (!PortInstalled) return;
  PortAlarmOff();
  for (i = 0; i < PortCrashCount; ++i) (void)sigaction(PortCrashes[i].number, &PortSaved[i], NULL);
  (void)sigaltstack(&PortSavedStack, NULL);
  PortInstalled = 0;
  UnityPortOutputFlush();
}

/* " Timed Out After <seconds> s", built without the C library's
   formatting. */
static void PortDescribeTimeout(uint32_t seconds) {
  static const char head[] = " Timed Out After ";
  char digits[10];
  size_t at = 0;
  size_t count = 0;
  memcpy(PortTimeoutDetail, head, sizeof head - 1);
  at = sizeof head - 1;
  do {
    digits[count++] = (char)('0' + seconds % 10u);
    seconds /= 10u;
  } while (seconds != 0);
  while (count != 0) PortTimeoutDetail[at++] = digits[--count];
  PortTimeoutDetail[at++] = ' ';
  PortTimeoutDetail[at++] = 's';
  PortTimeoutDetail[at] = '\0';
}

/* What a test may have changed of the run's containment: the mask, the
   alternate stack and the crash handlers. */
static void PortRestoreContainment(void) {
  int i;
  (void)sigprocmask(SIG_SETMASK, &PortRunMask, NULL);
  (void)sigaltstack(&PortStack, NULL);
  for (i = 0; i < PortCrashCount; ++i) (void)sigaction(PortCrashes[i].number, &PortAction, NULL);
}

void UnityPortTestBegin(uint32_t limitSeconds) {
  UnityPortOutputFlush();
  if (PortInstalled) PortRestoreContainment();
  PortJumps = 0;
  PortLimitSeconds = limitSeconds;
  if (limitSeconds != 0) PortDescribeTimeout(limitSeconds);
  PortInTest = 1;
  if (limitSeconds != 0 && PortInstalled) {
    struct sigaction action = PortAction;
    action.sa_sigaction = PortOnAlarm;
    (void)sigaction(SIGALRM, &action, &PortSavedAlarm);
    PortAlarmInstalled = 1;
    PortArmTimer(limitSeconds);
  }
}

void UnityPortTestEnd(void) {
  PortAlarmOff();
  PortInTest = 0;
}
