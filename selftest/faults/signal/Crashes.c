#define _XOPEN_SOURCE 700

#include "Crashes.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

/* Volatile, so that the compiler can neither see the crash coming nor
   drop the access. */
static volatile int* volatile NullPointer;
static volatile int Zero;
static volatile int Dividend = 7;
static volatile int Sink;
static volatile const char* BusErrorPage;
static volatile int RecursionEnd = -1;

void CrashNullWrite(void) { *NullPointer = 1; }

/* A file of length 0 mapped one page long: the page lies past its end.
   The file is unlinked at once and the mapping outlives its descriptor. */
__attribute__((constructor)) static void CrashPrepareBusError(void) {
  char name[] = "/tmp/blinkytest-bus-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return;
  (void)unlink(name);
  void* page = mmap(NULL, (size_t)sysconf(_SC_PAGESIZE), PROT_READ, MAP_SHARED, fd, 0);
  (void)close(fd);
  if (page != MAP_FAILED) BusErrorPage = (const char*)page;
}

void CrashBusError(void) {
  if (BusErrorPage == NULL) abort();
  Sink = BusErrorPage[0];
}

void CrashDivideByZero(void) { Sink = Dividend / Zero; }

/* An instruction word that the CPU does not define; a compiler's trap
   instruction would raise SIGTRAP on some of them. */
void CrashIllegalInstruction(void) {
#if defined(__x86_64__) || defined(__i386__)
  __asm__ __volatile__("ud2");
#elif defined(__aarch64__) || defined(__arm__)
  __asm__ __volatile__("udf #0");
#elif defined(__powerpc__) || defined(__riscv)
  __asm__ __volatile__(".long 0");
#else
  __builtin_trap();
#endif
}

void CrashAbort(void) { abort(); }

/* The stack overflows at 8 MiB at most, also where the shell lifts the
   limit: the recursion ends soon, and the port sees a limit to name the
   fault by. */
__attribute__((constructor)) static void CrashLimitStack(void) {
  const rlim_t most = 8u * 1024u * 1024u;
  struct rlimit limit;
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= most) return;
  limit.rlim_cur = most;
  (void)setrlimit(RLIMIT_STACK, &limit);
}

/* Not a tail call: each frame's array is read after the call returns. */
static int Deeper(int depth) {
  volatile char frame[512];
  frame[0] = (char)depth;
  if (depth == RecursionEnd) return frame[0];
  return Deeper(depth + 1) + frame[0];
}

void CrashStackOverflow(void) { Sink = Deeper(0); }

void Hang(void) {
  for (;;) Sink = Sink + 1;
}

void KillProcess(void) { (void)raise(SIGKILL); }

void BlockAlarm(void) {
  sigset_t alarm;
  (void)sigemptyset(&alarm);
  (void)sigaddset(&alarm, SIGALRM);
  (void)sigprocmask(SIG_BLOCK, &alarm, NULL);
}

void DefaultSegv(void) { (void)signal(SIGSEGV, SIG_DFL); }
