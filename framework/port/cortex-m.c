/* Bare-metal Cortex-M platform: a CPU fault or a hang inside a test fails
   that test instead of ending the run. The board's exception entry hands
   every exception to UnityPortException with the frame the CPU stacked.
   While a test runs in thread mode, a fault becomes the test's FAIL line:
   the handler clears the fault status and rewrites the frame so that the
   exception returns into thread mode at PortResume, which prints the line
   and takes the framework's abort jump. A time limit counts SysTick
   interrupts. Each test starts with the interrupt masks the run began
   with (PRIMASK; on ARMv7-M also FAULTMASK and BASEPRI), so a test that
   disables interrupts leaves SysTick running for the next one; on ARMv7-M
   also with the run's vector table, the configurable faults and the
   divide-by-zero trap on and the rest of CCR as the run began, so a test
   that installs handlers of its own or changes a trap leaves the next
   one's faults caught as before. Unaligned accesses that the core allows
   are not trapped. Anything
   else (a fault outside a test, in a handler, or while the CPU stacked a
   frame) is left to the board, which reports it and ends the run. */
#include <stdint.h>

#include "port_detail.h"
#include "unity_port.h"

/* The core clock that SysTick counts; a build option (BLINKYTEST_CPU_HZ). */
#ifndef UNITY_PORT_CPU_HZ
#define UNITY_PORT_CPU_HZ 25000000u
#endif

/* ARMv7-M and later have the configurable faults, their status registers
   and the divide-by-zero trap; ARMv6-M has only HardFault and no status,
   and faults on every unaligned access. */
#if defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__) || defined(__ARM_ARCH_8M_MAIN__)
#define PORT_HAS_FAULT_STATUS 1
#else
#define PORT_HAS_FAULT_STATUS 0
#endif

#define PortReg(address) (*(volatile uint32_t*)(address))
#define PortSysTickCsr PortReg(0xE000E010u)
#define PortSysTickRvr PortReg(0xE000E014u)
#define PortSysTickCvr PortReg(0xE000E018u)

enum {
  PortHardFault = 3,
  PortMemManage = 4,
  PortBusFault = 5,
  PortUsageFault = 6,
  PortSysTick = 15,
  PortTicksPerSecond = 100,
  /* Stacked frame: r0-r3, r12, lr, pc, xPSR. */
  PortFramePc = 6,
  PortFrameXpsr = 7,
  /* EXC_RETURN bit 3: the exception came from thread mode. */
  PortFromThread = 1 << 3
};

/* xPSR with only the Thumb bit: no stack realignment, no IT state. */
static const uint32_t PortXpsrThumb = 1u << 24;

#if PORT_HAS_FAULT_STATUS
#define PortVtor PortReg(0xE000ED08u)
#define PortCcr PortReg(0xE000ED14u)
#define PortShcsr PortReg(0xE000ED24u)
#define PortCfsr PortReg(0xE000ED28u)
#define PortHfsr PortReg(0xE000ED2Cu)
#define PortMmfar PortReg(0xE000ED34u)
#define PortBfar PortReg(0xE000ED38u)

static const uint32_t PortCcrDivZeroTrap = 1u << 4;
/* MemManage, BusFault and UsageFault enabled in SHCSR. */
static const uint32_t PortShcsrFaultsOn = (1u << 16) | (1u << 17) | (1u << 18);
static const uint32_t PortHfsrVectorRead = 1u << 1;
static const uint32_t PortHfsrDebugEvent = 1u << 31;
static const uint32_t PortMmfarValid = 1u << 7;
static const uint32_t PortBfarValid = 1u << 15;
/* A fault while the CPU stacked or unstacked a frame: no frame to resume. */
static const uint32_t PortStackingFaults = (1u << 3) | (1u << 4) | (1u << 11) | (1u << 12);

static uint32_t PortSavedCcr;
static uint32_t PortSavedShcsr;
static uint32_t PortSavedVtor;
/* Set from RunBegin to RunEnd: what the run saved is there to put back. */
static uint32_t PortRunning;
#endif

/* The interrupt masks at the run's start. */
static uint32_t PortSavedPrimask;
#if PORT_HAS_FAULT_STATUS
static uint32_t PortSavedFaultmask;
static uint32_t PortSavedBasepri;
#endif

static volatile uint32_t PortInTest;
static volatile uint32_t PortJumps;
static uint32_t PortLimitSeconds;
static volatile uint32_t PortTicks;

/* Runs in thread mode, where the exception returned to. */
static void PortResume(void) { UnityFailRunningTest(PortDetail); }

#if PORT_HAS_FAULT_STATUS
/* The cause: the first set bit of CFSR in this table, else HFSR's. */
static const char* PortCause(uint32_t cfsr, uint32_t hfsr) {
  static const struct {
    uint32_t bit;
    const char* text;
  } causes[] = {
      {1u << 25, "Divide By Zero"},       {1u << 24, "Unaligned Access"},
      {1u << 16, "Undefined Instruction"}, {1u << 17, "Invalid State"},
      {1u << 18, "Invalid Exception Return"}, {1u << 19, "No Coprocessor"},
      {1u << 1, "Data Access Violation"}, {1u << 0, "Instruction Access Violation"},
      {1u << 9, "Precise Data Access"},   {1u << 10, "Imprecise Data Access"},
      {1u << 8, "Instruction Fetch"},
  };
  uint32_t i;
  for (i = 0; i < sizeof causes / sizeof causes[0]; ++i) {
    if ((cfsr & causes[i].bit) != 0) return causes[i].text;
  }
  if ((hfsr & PortHfsrDebugEvent) != 0) return "Debug Event";
  return 0;
}
#endif

static const char* PortFaultName(uint32_t exception) {
  switch (exception) {
    case PortMemManage: return "MemManage";
    case PortBusFault: return "BusFault";
    case PortUsageFault: return "UsageFault";
    default: return "HardFault";
  }
}

/* The detail of a fault: its name, its cause where the core records one,
   and the faulting address: the data address where the CPU recorded it,
   else the pc of the faulting instruction. */
static void PortDescribeFault(uint32_t exception, uint32_t pc) {
  const char* where = " At PC ";
  uint32_t address = pc;
  PortDetailClear();
  PortAppend(" Crashed: ");
  PortAppend(PortFaultName(exception));
#if PORT_HAS_FAULT_STATUS
  {
    const uint32_t cfsr = PortCfsr;
    const char* cause = PortCause(cfsr, PortHfsr);
    if (cause != 0) {
      PortAppend(" (");
      PortAppend(cause);
      PortAppend(")");
    }
    if ((cfsr & PortMmfarValid) != 0) {
      where = " At Address ";
      address = PortMmfar;
    } else if ((cfsr & PortBfarValid) != 0) {
      where = " At Address ";
      address = PortBfar;
    }
  }
#endif
  PortAppend(where);
  PortAppendHex(address);
}

/* Nonzero when the stacked frame can be resumed: a fault in thread mode
   during a test, not one the CPU met while stacking or reading the vector
   table. */
static int PortCanResume(uint32_t exception, uint32_t excReturn) {
  if (!PortInTest || PortJumps >= 2) return 0;
  if ((excReturn & PortFromThread) == 0) return 0;
#if PORT_HAS_FAULT_STATUS
  if ((PortCfsr & PortStackingFaults) != 0) return 0;
  if (exception == PortHardFault && (PortHfsr & PortHfsrVectorRead) != 0) return 0;
#else
  (void)exception;
#endif
  return 1;
}

/* Points the frame at PortResume. The realignment bit of xPSR is cleared,
   so the return lands just above the frame, 8-byte aligned; PortResume
   never returns, and the abort jump restores the test's stack. */
static void PortResumeFrom(uint32_t* frame) {
  ++PortJumps;
  frame[PortFramePc] = (uint32_t)(uintptr_t)&PortResume & ~1u;
  frame[PortFrameXpsr] = PortXpsrThumb;
}

static void PortClearFaultStatus(void) {
#if PORT_HAS_FAULT_STATUS
  /* Write one to clear. */
  PortCfsr = PortCfsr;
  PortHfsr = PortHfsr;
#endif
}

int UnityPortException(uint32_t* frame, uint32_t exception, uint32_t excReturn) {
  if (exception == PortSysTick) {
    if (!PortInTest || PortLimitSeconds == 0) return 1;
    if (++PortTicks < PortLimitSeconds * PortTicksPerSecond) return 1;
    if (!PortCanResume(exception, excReturn)) return 1;
    /* tearDown gets a full limit of its own. */
    PortTicks = 0;
    PortDescribeTimeout(PortLimitSeconds);
    PortResumeFrom(frame);
    return 1;
  }
  if (exception < PortHardFault || exception > PortUsageFault) return 0;
  if (!PortCanResume(exception, excReturn)) return 0;
  PortDescribeFault(exception, frame[PortFramePc]);
  PortClearFaultStatus();
  PortTicks = 0;
  PortResumeFrom(frame);
  return 1;
}

static void PortSaveMasks(void) {
  __asm__ __volatile__("mrs %0, primask" : "=r"(PortSavedPrimask));
#if PORT_HAS_FAULT_STATUS
  __asm__ __volatile__("mrs %0, faultmask" : "=r"(PortSavedFaultmask));
  __asm__ __volatile__("mrs %0, basepri" : "=r"(PortSavedBasepri));
#endif
}

static void PortRestoreMasks(void) {
#if PORT_HAS_FAULT_STATUS
  __asm__ __volatile__("msr basepri, %0" ::"r"(PortSavedBasepri) : "memory");
  __asm__ __volatile__("msr faultmask, %0" ::"r"(PortSavedFaultmask) : "memory");
#endif
  __asm__ __volatile__("msr primask, %0\n isb" ::"r"(PortSavedPrimask) : "memory");
}

#if PORT_HAS_FAULT_STATUS
/* The run's vector table, and MemManage, BusFault and UsageFault arriving
   as themselves rather than as a HardFault; division by zero traps. The
   unaligned-access trap stays as the run found it: the core does unaligned
   word and halfword loads and stores, and the C library's memcpy, memmove
   and string functions use them for odd addresses and tails, so trapping
   them would fail correct code. The accesses the core cannot do unaligned
   (LDM, STM, LDRD, STRD) fault without the trap. */
static void PortSetTraps(void) {
  PortVtor = PortSavedVtor;
  PortShcsr = PortSavedShcsr | PortShcsrFaultsOn;
  PortCcr = PortSavedCcr | PortCcrDivZeroTrap;
  __asm__ __volatile__("dsb\n isb" ::: "memory");
}
#endif

void UnityPortRunBegin(void) {
  PortSaveMasks();
#if PORT_HAS_FAULT_STATUS
  PortSavedVtor = PortVtor;
  PortSavedShcsr = PortShcsr;
  PortSavedCcr = PortCcr;
  PortRunning = 1;
  PortSetTraps();
#endif
}

void UnityPortRunEnd(void) {
#if PORT_HAS_FAULT_STATUS
  PortRunning = 0;
  PortVtor = PortSavedVtor;
  PortCcr = PortSavedCcr;
  PortShcsr = PortSavedShcsr;
#endif
  __asm__ __volatile__("dsb\n isb" ::: "memory");
}

void UnityPortTestBegin(uint32_t limitSeconds) {
#if PORT_HAS_FAULT_STATUS
  if (PortRunning) PortSetTraps();
#endif
  PortRestoreMasks();
  PortJumps = 0;
  PortTicks = 0;
  PortLimitSeconds = limitSeconds;
  PortInTest = 1;
  if (limitSeconds != 0) {
    PortSysTickRvr = UNITY_PORT_CPU_HZ / PortTicksPerSecond - 1u;
    PortSysTickCvr = 0;
    /* Core clock, interrupt on, counter on. */
    PortSysTickCsr = 0x7u;
  }
}

/* SysTick is the port's only while a test with a limit runs. */
void UnityPortTestEnd(void) {
  if (PortLimitSeconds != 0) PortSysTickCsr = 0;
  PortInTest = 0;
}
