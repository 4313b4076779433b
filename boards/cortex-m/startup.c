/* Vector table and fault handler of the Cortex-M boards (ARMv6-M and
   ARMv7-M, with or without the FPU). Reset enters newlib's _start, which
   sets up the stack, clears .bss, runs the constructors and calls main;
   main's return value leaves through semihosting as QEMU's exit status.
   Every other exception goes first to the framework's bare-metal port,
   when the program links it: while a test runs, the port turns a fault or
   an expired time limit into that test's failure and the run goes on.
   Anything the port does not take is a fault here: it is reported on the
   semihosting console (QEMU's standard error) and ends the run with a
   non-zero status, so a crash never hangs a test. */
#include <stdint.h>

/* The framework's Cortex-M port, present in a program that runs its tests
   with the framework's run loop; without it every exception is a fault. */
extern int UnityPortException(uint32_t* frame, uint32_t exception, uint32_t excReturn)
    __attribute__((weak));

/* newlib's entry point. */
void _start(void);

/* Top of the stack; the linker script places it at the top of RAM. */
extern uint32_t __StackTop;

/* Control registers that tell what went wrong; ARMv6-M has none of them. */
#if !defined(__ARM_ARCH_6M__)
#define BoardCfsr (*(volatile const uint32_t*)0xE000ED28u)
#define BoardHfsr (*(volatile const uint32_t*)0xE000ED2Cu)
#define BoardMmfar (*(volatile const uint32_t*)0xE000ED34u)
#define BoardBfar (*(volatile const uint32_t*)0xE000ED38u)
#endif

/* With hardware floating point the FPU is off at reset, and the first float
   instruction would fault: reset turns on its coprocessors (CP10 and CP11
   in CPACR) before newlib's start-up runs any code. */
#if defined(__ARM_FP)
#define BoardCpacr (*(volatile uint32_t*)0xE000ED88u)

static void BoardReset(void) {
  BoardCpacr |= 0xFu << 20;
  __asm__ __volatile__("dsb\n"
                       "isb\n" ::: "memory");
  _start();
}
#define BOARD_RESET BoardReset
#else
#define BOARD_RESET _start
#endif

static uint32_t BoardSemihost(uint32_t op, const void* arg) {
  register uint32_t r0 __asm__("r0") = op;
  register const void* r1 __asm__("r1") = arg;
  __asm__ __volatile__("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
  return r0;
}

#include "../common/FaultReport.h"

static const char* BoardExceptionName(uint32_t exception) {
  switch (exception) {
    case 2: return "NMI";
    case 3: return "HardFault";
    case 4: return "MemManage";
    case 5: return "BusFault";
    case 6: return "UsageFault";
    case 11: return "SVCall";
    case 12: return "DebugMonitor";
    case 14: return "PendSV";
    case 15: return "SysTick";
    default: return "interrupt";
  }
}

/* Called by BoardFault with the exception frame (r0-r3, r12, lr, pc, xpsr
   as the CPU stacked them) and the exception number. */
__attribute__((noreturn, used)) void BoardFaultReport(const uint32_t* frame,
                                                      uint32_t exception) {
  BoardFaultLength = 0;
  BoardAppendText("CPU fault: ");
  BoardAppendText(BoardExceptionName(exception));
  BoardAppendText(" (exception ");
  BoardAppendHex(exception);
  BoardAppendText(") at pc ");
  BoardAppendHex(frame[6]);
  BoardAppendText(", lr ");
  BoardAppendHex(frame[5]);
#if !defined(__ARM_ARCH_6M__)
  BoardAppendText(", CFSR ");
  BoardAppendHex(BoardCfsr);
  BoardAppendText(", HFSR ");
  BoardAppendHex(BoardHfsr);
  BoardAppendText(", MMFAR ");
  BoardAppendHex(BoardMmfar);
  BoardAppendText(", BFAR ");
  BoardAppendHex(BoardBfar);
#endif
  BoardFaultEnd(exception);
}

/* Called by BoardFault with the stacked frame, the exception number and
   the exception return value: returns when the port has taken the
   exception, perhaps with a frame it rewrote to resume elsewhere. */
__attribute__((used)) void BoardExceptionTaken(uint32_t* frame, uint32_t exception,
                                               uint32_t exc_return) {
  if (UnityPortException != 0 && UnityPortException(frame, exception, exc_return) != 0) return;
  BoardFaultReport(frame, exception);
}

/* Every exception but reset: finds the frame on the stack that was in use
   (bit 2 of the exception return value) and hands it on with the exception
   return value, which it keeps on the stack (with r4, for 8-byte
   alignment) to return through. Naked, so that lr and the stack pointers
   are read before any prologue changes them. ARMv6-M has neither
   conditional execution nor a long branch. */
__attribute__((naked)) static void BoardFault(void) {
#if defined(__ARM_ARCH_6M__)
  __asm__ __volatile__(
      "movs r0, #4\n"
      "mov r1, lr\n"
      "tst r0, r1\n"
      "beq 1f\n"
      "mrs r0, psp\n"
      "b 2f\n"
      "1:\n"
      "mrs r0, msp\n"
      "2:\n"
      "mrs r1, ipsr\n"
      "mov r2, lr\n"
      "push {r4, lr}\n"
      "ldr r3, =BoardExceptionTaken\n"
      "blx r3\n"
      "pop {r4, pc}\n");
#else
  __asm__ __volatile__(
      "tst lr, #4\n"
      "ite eq\n"
      "mrseq r0, msp\n"
      "mrsne r0, psp\n"
      "mrs r1, ipsr\n"
      "mov r2, lr\n"
      "push {r4, lr}\n"
      "bl BoardExceptionTaken\n"
      "pop {r4, pc}\n");
#endif
}

/* An entry is the initial stack pointer or a handler address. */
typedef union {
  void* stack;
  void (*handler)(void);
} BoardVector;

#define BOARD_FAULT {.handler = BoardFault}
#define BOARD_FAULT_8 \
  BOARD_FAULT, BOARD_FAULT, BOARD_FAULT, BOARD_FAULT, \
  BOARD_FAULT, BOARD_FAULT, BOARD_FAULT, BOARD_FAULT

/* The 16 system entries, then 32 interrupts (as many as the MPS2 and nRF51
   boards have), none of which the program enables. Reserved entries point
   at the fault handler too. The reset entry is a function address, so the
   linker sets its Thumb bit. */
__attribute__((section(".vectors"), used)) const BoardVector BoardVectorTable[48] = {
    {.stack = &__StackTop},
    {.handler = BOARD_RESET},
    BOARD_FAULT,   /* NMI */
    BOARD_FAULT,   /* HardFault */
    BOARD_FAULT,   /* MemManage */
    BOARD_FAULT,   /* BusFault */
    BOARD_FAULT,   /* UsageFault */
    BOARD_FAULT, BOARD_FAULT, BOARD_FAULT, BOARD_FAULT,
    BOARD_FAULT,   /* SVCall */
    BOARD_FAULT,   /* DebugMonitor */
    BOARD_FAULT,
    BOARD_FAULT,   /* PendSV */
    BOARD_FAULT,   /* SysTick */
    BOARD_FAULT_8, BOARD_FAULT_8, BOARD_FAULT_8, BOARD_FAULT_8,
};
