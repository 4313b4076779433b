/*
 * Provokes CPU faults and hangs on a Cortex-M core, and changes its interrupt masks, vector table
 * and trap settings. Where the exact pc matters, a C function calls a small assembly symbol that
 * begins with the faulting instruction, so the fault address is the symbol itself. Loaded and
 * computed values end up in one volatile variable. The functions that change core state do not
 * restore it, so the change outlasts the call.
 */
#include "Faults.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Above every memory and device of the boards' maps. */
#define FaultUnmappedAddress 0x70000000u

static volatile uint32_t Sink;
/* Aligned to 4 as an array of words, so one byte past its start is certain to be an odd address. */
static uint32_t Words[3];

/* The faulting instruction comes first in each of these. */
__asm__(
    ".syntax unified\n"
    ".text\n"
    ".balign 4\n"
    ".global FaultUndefinedInstructionAt\n"
    ".type FaultUndefinedInstructionAt, %function\n"
    ".thumb_func\n"
    "FaultUndefinedInstructionAt:\n"
    "  udf #0\n"
    "  bx lr\n"
    ".global FaultLoadAt\n"
    ".type FaultLoadAt, %function\n"
    ".thumb_func\n"
    "FaultLoadAt:\n"
    "  ldr r0, [r0]\n"
    "  bx lr\n"
    ".global FaultBreakpointAt\n"
    ".type FaultBreakpointAt, %function\n"
    ".thumb_func\n"
    "FaultBreakpointAt:\n"
    "  bkpt #1\n"
    "  bx lr\n"
    ".global FaultUnalignedLoadAt\n"
    ".type FaultUnalignedLoadAt, %function\n"
    ".thumb_func\n"
    "FaultUnalignedLoadAt:\n"
#if defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__)
    "  ldrd r0, r1, [r0]\n"
#else
    "  ldr r0, [r0]\n"
#endif
    "  bx lr\n"
#if defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__)
    ".global FaultDivideAt\n"
    ".type FaultDivideAt, %function\n"
    ".thumb_func\n"
    "FaultDivideAt:\n"
    "  sdiv r0, r0, r1\n"
    "  bx lr\n"
#endif
);

void FaultUndefinedInstructionAt(void);
uint32_t FaultLoadAt(uintptr_t address);
uint32_t FaultUnalignedLoadAt(uintptr_t address);
void FaultBreakpointAt(void);
int32_t FaultDivideAt(int32_t dividend, int32_t divisor);

void FaultReadUnmapped(void) { Sink = FaultLoadAt(FaultUnmappedAddress); }

void FaultUndefinedInstruction(void) { FaultUndefinedInstructionAt(); }

void FaultUnalignedLoad(void) { Sink = FaultUnalignedLoadAt((uintptr_t)Words + 1u); }

void FaultExecuteNever(void) {
  /* Bit 0 of a branch target selects Thumb state and is not part of the address, so the fetch goes
     to 0xE0000000. */
  void (*const code)(void) = (void (*)(void))(uintptr_t)0xE0000001u;
  code();
}

void FaultBreakpoint(void) { FaultBreakpointAt(); }

#if defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__)
void FaultDivideByZero(void) { Sink = (uint32_t)FaultDivideAt(7, 0); }
#else
/* Volatile, so that the compiler cannot work out the division by zero in advance and has to divide
   at run time. */
static volatile int32_t Zero;
void FaultDivideByZero(void) { Sink = (uint32_t)(7 / Zero); }
#endif

/* The volatile access in each pass is a side effect, which keeps the compiler from removing the
   loop. */
void Hang(void) {
  for (;;) Sink = Sink + 1u;
}

void FaultAtExit(void) { (void)atexit(FaultUndefinedInstructionAt); }

void KillProcess(void) {
  static const uint32_t block[2] = {0x20026u, 137u};
  register uint32_t r0 __asm__("r0") = 0x20u;
  register const void* r1 __asm__("r1") = block;
  /* The semihosting call takes its operation in r0 and the address of its argument block in r1,
     hence the register variables. The loop after it holds the processor should the call return. */
  __asm__ __volatile__("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
  for (;;) {
  }
}

void DisableInterrupts(void) { __asm__ __volatile__("cpsid i" ::: "memory"); }

#if defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__)
void DisableFaults(void) { __asm__ __volatile__("cpsid f" ::: "memory"); }

void MaskByPriority(void) {
  /* SysTick's priority is the top byte of SHPR3. */
  volatile uint32_t* const shpr3 = (volatile uint32_t*)0xE000ED20u;
  *shpr3 = (*shpr3 & 0x00FFFFFFu) | 0xE0000000u;
  /* A lower number is more urgent, and BASEPRI masks every priority numbered 0x40 or above, so
     SysTick at 0xE0 is held off. */
  __asm__ __volatile__("msr basepri, %0\n isb" ::"r"(0x40u) : "memory");
}

/* A handler of the code under test's own that never returns. */
static void FaultSpin(void) {
  for (;;) Sink = Sink + 1u;
}

/* The system entries of a vector table of the code under test's own, every
   handler FaultSpin; VTOR takes a table aligned to 128 bytes. */
typedef void (*FaultHandler)(void);
/* Entry 0 is the initial stack pointer, which the core loads only at reset, so it can stay 0 here. */
__attribute__((aligned(128))) static FaultHandler const FaultOwnVectors[16] = {
    0,         FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin,
    FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin, FaultSpin,
};

void MoveVectorTable(void) {
  volatile uint32_t* const vtor = (volatile uint32_t*)0xE000ED08u;
  *vtor = (uint32_t)(uintptr_t)FaultOwnVectors;
  /* The barriers make the new table take effect before the next instruction runs. */
  __asm__ __volatile__("dsb\n isb" ::: "memory");
}

/* Clears, then sets, bits of CCR. */
static void FaultChangeCcr(uint32_t clear, uint32_t set) {
  volatile uint32_t* const ccr = (volatile uint32_t*)0xE000ED14u;
  *ccr = (*ccr & ~clear) | set;
  __asm__ __volatile__("dsb\n isb" ::: "memory");
}

void ClearDivideTrap(void) { FaultChangeCcr(1u << 4, 0u); }

void SetUnalignedTrap(void) { FaultChangeCcr(0u, 1u << 3); }
#endif

/* Read at run time, so that the C library does the copy. */
static volatile uint32_t FaultOdd = 1u;

void CopyFromOddAddress(void) {
  uint32_t into[3];
  /* Copies 8 + 1 = 9 bytes from offset 1, so it reads bytes 1 to 9 of the 12 in Words and fills
     into[0] completely. */
  memcpy(into, (const unsigned char*)Words + FaultOdd, 8u + FaultOdd);
  Sink = into[0];
}
