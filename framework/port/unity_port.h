/* The one seam between the core and a platform: what differs per
   platform sits behind these calls, and the core includes no platform
   header. Output: every character that the framework, the run loop and
   generated code print leaves through UnityPortOutputChar, and every line
   ends with UnityPortOutputFlush. Containment: crash handlers, a time
   limit per test and what each test's start restores, behind the four
   run and test calls. A build links one containment port (port/none.c is
   the one that handles nothing) and one output (port/output-stdio.c,
   unless the board supplies its own). */
#ifndef UNITY_PORT_H
#define UNITY_PORT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Writes one character of the run's output; the result of the write is
   ignored. port/output-stdio.c calls putchar, which a bare-metal board's
   C library sends over semihosting; a board with a UART defines both
   output functions itself (BLINKYTEST_OUTPUT=board). May be called from a
   crash handler, once the port has left the handler's own context. */
void UnityPortOutputChar(char c);

/* Ends a line: what was written reaches its destination before the call
   returns (port/output-stdio.c: fflush(stdout)), so a run that is killed
   later loses no finished line. */
void UnityPortOutputFlush(void);

/* Before the first test of a run: install crash handlers. */
void UnityPortRunBegin(void);

/* After the last test: restore what UnityPortRunBegin changed. */
void UnityPortRunEnd(void);

/* Before a test's setUp; limitSeconds 0 means no time limit. Also puts
   back what the previous test may have changed that containment needs:
   the signal mask and the crash handlers (posix), PRIMASK, FAULTMASK and
   BASEPRI, and on ARMv7-M the vector table and the fault traps
   (cortex-m), the trap vector and the machine interrupt enable (riscv). */
void UnityPortTestBegin(uint32_t limitSeconds);

/* After the test's tearDown, before its result is concluded. */
void UnityPortTestEnd(void);

/* The core's one entry for a port: called by a crash or time-limit
   handler while a test runs, it prints the FAIL line at the test's own
   line with detail (which begins with a blank, as every check's detail
   does), marks the test failed and jumps to Unity.AbortPoint. A test that
   has already failed prints nothing more; the jump is taken all the
   same. Never returns. */
void UnityFailRunningTest(const char* detail);

/* Bare-metal ports only: the board's exception entry calls it with the
   frame the CPU stacked (r0-r3, r12, lr, pc, xPSR), the exception number
   and the handler's EXC_RETURN value. Nonzero: the port dealt with it and
   the handler returns, perhaps into a frame the port rewrote; zero: the
   board reports the fault and ends the run. */
int UnityPortException(uint32_t* frame, uint32_t exception, uint32_t excReturn);

/* Bare-metal RISC-V ports only: the board's trap vector calls it with
   mcause, mepc and mtval. It answers the address where the vector returns
   to with mret, the trapped code abandoned; 0 leaves the trap to the
   board, which reports it and ends the run. */
uintptr_t UnityPortTrap(uint32_t cause, uint32_t pc, uint32_t value);

#ifdef __cplusplus
}
#endif

#endif /* UNITY_PORT_H */
