/* The crashes and the hang that the fault rows provoke, one function each.
   Built without sanitizers: the crash itself is what a row checks, and a
   sanitizer would report it and end the program first. */
#ifndef CRASHES_H
#define CRASHES_H

#ifdef __cplusplus
extern "C" {
#endif

/* Writes through a null pointer: SIGSEGV. */
void CrashNullWrite(void);

/* Reads a mapped page past the end of its file: SIGBUS. The page is
   mapped before main, so that no test holds a resource. */
void CrashBusError(void);

/* Divides an integer by zero: SIGFPE where the CPU traps it (x86; other
   CPUs compute a number, and their builds leave the rows out). */
void CrashDivideByZero(void);

/* Runs an undefined instruction: SIGILL. */
void CrashIllegalInstruction(void);

/* Calls abort: SIGABRT. */
void CrashAbort(void);

/* Recurses until the stack runs out: SIGSEGV on the stack's guard. */
void CrashStackOverflow(void);

/* Loops for ever. */
void Hang(void);

/* Ends the process at once, as CI kills a hung job: SIGKILL, which nobody
   catches, so nothing buffered is written. */
void KillProcess(void);

/* Blocks SIGALRM, as a module that guards its own timer might, and
   leaves it blocked. */
void BlockAlarm(void);

/* Puts SIGSEGV back to its default action, as a module that installs
   and resets its own handler might. */
void DefaultSegv(void);

#ifdef __cplusplus
}
#endif

#endif /* CRASHES_H */
