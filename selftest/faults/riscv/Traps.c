/* The traps and the hang that the RISC-V fault rows provoke, one function
   each, for suite/CrashSuite.cpp. The trapping instruction of each one
   written in assembly is the first of its symbol, so that an expected
   output can name the pc as @symbol@. */
#include <stdint.h>
#include <stdlib.h>

/* The virt board maps nothing at 0, so a null pointer faults. */
#define FaultUnmappedAddress 0x00000000u

static volatile uint32_t Sink;

__asm__(
    ".text\n"
    ".option push\n"
    ".option norvc\n"
    ".balign 4\n"
    ".global FaultIllegalInstructionAt\n"
    ".type FaultIllegalInstructionAt, @function\n"
    "FaultIllegalInstructionAt:\n"
    "  .word 0\n"
    "  ret\n"
    ".global FaultLoadAt\n"
    ".type FaultLoadAt, @function\n"
    "FaultLoadAt:\n"
    "  lw a0, 0(a0)\n"
    "  ret\n"
    ".global FaultStoreAt\n"
    ".type FaultStoreAt, @function\n"
    "FaultStoreAt:\n"
    "  sw a0, 0(a0)\n"
    "  ret\n"
    ".global FaultBreakpointAt\n"
    ".type FaultBreakpointAt, @function\n"
    "FaultBreakpointAt:\n"
    "  ebreak\n"
    "  ret\n"
    ".option pop\n");

void FaultIllegalInstructionAt(void);
uint32_t FaultLoadAt(uintptr_t address);
void FaultStoreAt(uintptr_t address);
void FaultBreakpointAt(void);

void FaultReadUnmapped(void);
void FaultWriteUnmapped(void);
void FaultUndefinedInstruction(void);
void FaultBreakpoint(void);
void Hang(void);
void FaultAtExit(void);
void KillProcess(void);
void MoveTrapVector(void);
void DisableInterrupts(void);

/* A load access fault with the data address. */
void FaultReadUnmapped(void) { Sink = FaultLoadAt(FaultUnmappedAddress); }

/* A store access fault with the data address. */
void FaultWriteUnmapped(void) { FaultStoreAt(FaultUnmappedAddress); }

/* An all-zero instruction word, which RISC-V defines as illegal. */
void FaultUndefinedInstruction(void) { FaultIllegalInstructionAt(); }

/* A breakpoint that no debugger takes. */
void FaultBreakpoint(void) { FaultBreakpointAt(); }

void Hang(void) {
  for (;;) Sink = Sink + 1u;
}

/* The illegal instruction at exit, after the run: outside any test, where
   the board reports it and ends the program. */
void FaultAtExit(void) { (void)atexit(FaultIllegalInstructionAt); }

/* The semihosting call: three uncompressed instructions in one page. */
__attribute__((naked, noinline, aligned(16))) static void TrapsSemihost(uint32_t op,
                                                                      const void* arg) {
  (void)op;
  (void)arg;
  __asm__ __volatile__(
      ".option push\n.option norvc\n"
      "slli zero, zero, 0x1f\nebreak\nsrai zero, zero, 7\n"
      ".option pop\nret\n");
}

/* Ends the run at once through semihosting with status 137, as CI kills a
   hung job: nothing buffered is written. */
void KillProcess(void) {
  static const uint32_t block[2] = {0x20026u, 137u};
  TrapsSemihost(0x20u, block);
  for (;;) {
  }
}

/* A trap handler of the code under test's own that never returns. */
__attribute__((aligned(4))) static void TrapSpin(void) {
  for (;;) Sink = Sink + 1u;
}

/* Points mtvec at TrapSpin, as code that installs its own handler might. */
void MoveTrapVector(void) {
  __asm__ __volatile__(".option push\n.option arch, +zicsr\ncsrw mtvec, %0\n.option pop"
                       ::"r"((uintptr_t)&TrapSpin) : "memory");
}

/* Clears mstatus.MIE, as a critical section does: the machine timer's
   interrupt stays masked until someone sets it again. */
void DisableInterrupts(void) {
  __asm__ __volatile__(".option push\n.option arch, +zicsr\ncsrc mstatus, %0\n.option pop"
                       ::"r"(1u << 3) : "memory");
}
