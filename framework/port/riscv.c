/* Bare-metal RISC-V platform (machine mode, RV32): a trap or a hang inside
   a test fails that test instead of ending the run. The board's trap
   vector hands every trap to UnityPortTrap. While a test runs, an
   exception becomes the test's FAIL line: the port answers the address of
   PortResume, the vector writes it to mepc and returns there with mret,
   and PortResume prints the line and takes the framework's abort jump.
   Nothing of the trapped code is resumed, so the vector saves no register.
   A time limit is one machine-timer interrupt at the deadline, enabled
   only while a test runs. Each test starts with the trap vector and the
   machine interrupt enable that the run began with, so a test that moves
   mtvec or clears mstatus.MIE leaves the next one contained. Anything
   else is left to the board, which reports it and ends the run. */
#include <stdint.h>

#include "port_detail.h"
#include "unity_port.h"

/* The core-local interruptor of QEMU's virt board and its timer's rate. */
#ifndef UNITY_PORT_CLINT_BASE
#define UNITY_PORT_CLINT_BASE 0x02000000u
#endif
#ifndef UNITY_PORT_TIMER_HZ
#define UNITY_PORT_TIMER_HZ 10000000u
#endif

#define PortReg(address) (*(volatile uint32_t*)(uintptr_t)(address))
#define PortTimeCmpLow PortReg(UNITY_PORT_CLINT_BASE + 0x4000u)
#define PortTimeCmpHigh PortReg(UNITY_PORT_CLINT_BASE + 0x4004u)
#define PortTimeLow PortReg(UNITY_PORT_CLINT_BASE + 0xBFF8u)
#define PortTimeHigh PortReg(UNITY_PORT_CLINT_BASE + 0xBFFCu)

static const uint32_t PortInterrupt = 0x80000000u;
static const uint32_t PortMachineTimer = 7u;
/* mie.MTIE and mstatus.MIE. */
static const uint32_t PortTimerEnable = 1u << 7;
static const uint32_t PortInterruptsEnable = 1u << 3;

/* The trap vector and mstatus.MIE at the run's start. */
static uint32_t PortSavedVector;
static uint32_t PortSavedEnable;

static volatile uint32_t PortInTest;
static volatile uint32_t PortJumps;
static uint32_t PortLimitSeconds;

/* Runs where mret returned to, in the trapped test's context. */
static void PortResume(void) { UnityFailRunningTest(PortDetail); }

static void PortTimerOff(void) {
  __asm__ __volatile__(".option push\n.option arch, +zicsr\ncsrc mie, %0\n.option pop"
                       ::"r"(PortTimerEnable) : "memory");
  PortTimeCmpHigh = 0xFFFFFFFFu;
  PortTimeCmpLow = 0xFFFFFFFFu;
}

/* One interrupt limitSeconds from now. */
static void PortTimerArm(uint32_t seconds) {
  uint32_t high;
  uint32_t low;
  uint64_t deadline;
  do {
    high = PortTimeHigh;
    low = PortTimeLow;
  } while (high != PortTimeHigh);
  deadline = (((uint64_t)high << 32) | low) + (uint64_t)seconds * UNITY_PORT_TIMER_HZ;
  /* High word last but one, so that no early deadline is ever set. */
  PortTimeCmpLow = 0xFFFFFFFFu;
  PortTimeCmpHigh = (uint32_t)(deadline >> 32);
  PortTimeCmpLow = (uint32_t)deadline;
  __asm__ __volatile__(".option push\n.option arch, +zicsr\ncsrs mie, %0\ncsrs mstatus, %1\n.option pop"
                       ::"r"(PortTimerEnable), "r"(PortInterruptsEnable) : "memory");
}

/* The exception's name and whether mtval holds the faulting address. */
static const char* PortExceptionName(uint32_t code, int* hasAddress) {
  static const char* const names[] = {
      "Instruction Address Misaligned", "Instruction Access Fault", "Illegal Instruction",
      "Breakpoint", "Load Address Misaligned", "Load Access Fault",
      "Store Address Misaligned", "Store Access Fault",
  };
  *hasAddress = code == 0u || code == 1u || (code >= 4u && code <= 7u);
  if (code < sizeof names / sizeof names[0]) return names[code];
  if (code == 11u) return "Environment Call";
  return "Exception";
}

uintptr_t UnityPortTrap(uint32_t cause, uint32_t pc, uint32_t value) {
  if (!PortInTest || PortJumps >= 2) return 0;
  if ((cause & PortInterrupt) != 0 && (cause & ~PortInterrupt) != PortMachineTimer) return 0;
  ++PortJumps;
  if ((cause & PortInterrupt) != 0) {
    PortDescribeTimeout(PortLimitSeconds);
    /* tearDown gets a full limit of its own. */
    PortTimerArm(PortLimitSeconds);
  } else {
    int hasAddress;
    PortDetailClear();
    PortAppend(" Crashed: ");
    PortAppend(PortExceptionName(cause, &hasAddress));
    PortAppend(hasAddress ? " At Address " : " At PC ");
    PortAppendHex(hasAddress ? value : pc);
    /* tearDown gets a full limit of its own. */
    if (PortLimitSeconds != 0) PortTimerArm(PortLimitSeconds);
  }
  return (uintptr_t)&PortResume;
}

void UnityPortRunBegin(void) {
  uint32_t status;
  __asm__ __volatile__(".option push\n.option arch, +zicsr\ncsrr %0, mtvec\ncsrr %1, mstatus\n.option pop"
                       : "=r"(PortSavedVector), "=r"(status));
  PortSavedEnable = status & PortInterruptsEnable;
}

void UnityPortRunEnd(void) {}

static void PortRestoreTraps(void) {
  __asm__ __volatile__(".option push\n.option arch, +zicsr\ncsrw mtvec, %0\ncsrc mstatus, %1\n"
                       "csrs mstatus, %2\n.option pop"
                       ::"r"(PortSavedVector), "r"(PortInterruptsEnable), "r"(PortSavedEnable)
                       : "memory");
}

void UnityPortTestBegin(uint32_t limitSeconds) {
  PortRestoreTraps();
  PortJumps = 0;
  PortLimitSeconds = limitSeconds;
  PortInTest = 1;
  if (limitSeconds != 0) PortTimerArm(limitSeconds);
}

/* The machine timer is the port's only while a test with a limit runs. */
void UnityPortTestEnd(void) {
  if (PortLimitSeconds != 0) PortTimerOff();
  PortInTest = 0;
}
