/* Bare-metal Cortex-M platform: a CPU fault or a hang inside a test fails
   that test instead of ending the run. The board's exception entry hands
   every exception to UnityPortException with the frame the CPU stacked.
   While a test runs in thread mode, a fault is reported as the test's FAIL
   line and the exception returns into thread mode at PortResume, which
   takes the framework's abort jump; the fault status registers are
   cleared first. A time limit counts SysTick interrupts. Anything else
   (a fault outside a test, in a handler, or while stacking) is left to
   the board, which reports it and ends the run. */
#include <stdint.h>

#include "unity_port.h"

/* The CPU's core clock, which SysTick counts; the MPS2 boards run at 25 MHz. */
#ifndef UNITY_PORT_CPU_HZ
#define UNITY_PORT_CPU_HZ 25000000u
#endif

/* ARMv7-M and later have the configurable faults and their status
   registers; ARMv6-M has only HardFault. */
#if defined(__ARM_ARCH_7M__) || defined(__ARM_ARCH_7EM__) || defined(__ARM_ARCH_8M_MAIN__)
#define PORT_HAS_FAULT_STATUS 1
#else
#define PORT_HAS_FAULT_STATUS 0
#endif

#define PortReg(address) (*(volatile uint32_t*)(address))
#define PortCcr PortReg(0xE000ED14u)
#define PortShcsr PortReg(0xE000ED24u)
#define PortCfsr PortReg(0xE000ED28u)
#define PortHfsr PortReg(0xE000ED2Cu)
#define PortMmfar PortReg(0xE000ED34u)
#define PortBfar PortReg(0xE000ED38u)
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
  PortFrameXpsr = 7
};

static const uint32_t PortXpsrThumb = 1u << 24;
static const uint32_t PortCcrUnalignTrap = 1u << 3;
static const uint32_t PortCcrDivZeroTrap = 1u << 4;
static const uint32_t PortShcsrFaultsOn = (1u << 16) | (1u << 17) | (1u << 18);
static const uint32_t PortHfsrVectorRead = 1u << 1;
static const uint32_t PortMmfarValid = 1u << 7;
static const uint32_t PortBfarValid = 1u << 15;
/* A fault while the CPU stacked or unstacked a frame: no frame to resume. */
static const uint32_t PortStackingFaults = (1u << 3) | (1u << 4) | (1u << 11) | (1u << 12);

/* The detail of the pending FAIL line, written by the handler and printed
   by PortResume in thread mode. */
static char PortDetail[112];
static uint32_t PortDetailLength;

static volatile uint32_t PortInTest;
static volatile uint32_t PortJumps;
static uint32_t PortLimitSeconds;
static volatile uint32_t PortTicks;
#if PORT_HAS_FAULT_STATUS
static uint32_t PortSavedCcr;
static uint32_t PortSavedShcsr;
#endif

static void PortAppend(const char* text) {
  while (*text != '\0' && PortDetailLength + 1u < sizeof PortDetail) {
    PortDetail[PortDetailLength++] = *text++;
  }
  PortDetail[PortDetailLength] = '\0';
}

static void PortAppendHex(uint32_t value) {
  static const char digits[] = "0123456789ABCDEF";
  char text[11];
  int i;
  text[0] = '0';
  text[1] = 'x';
  for (i = 0; i < 8; ++i) text[2 + i] = digits[(value >> (28 - 4 * i)) & 0xFu];
  text[10] = '\0';
  PortAppend(text);
}

static void PortAppendDecimal(uint32_t value) {
  char text[11];
  int at = 10;
  text[at] = '\0';
  do {
    text[--at] = (char)('0' + value % 10u);
    value /= 10u;
  } while (value != 0);
  PortAppend(text + at);
}

/* Runs in thread mode, where the exception returned to. */
static void PortResume(void) { UnityFailRunningTest(PortDetail); }

#if PORT_HAS_FAULT_STATUS
/* The cause that CFSR gives, the first set bit of a short table. */
static const char* PortCause(uint32_t cfsr) {
  static const struct {
    uint32_t bit;
    const char* text;
  } causes[] = {
      {1u << 25, "divide by zero"},     {1u << 24, "unaligned access"},
      {1u << 16, "undefined instruction"}, {1u << 17, "invalid state"},
      {1u << 18, "invalid return"},     {1u << 19, "no coprocessor"},
      {1u << 1, "data access"},         {1u << 0, "instruction fetch"},
      {1u << 9, "data access"},         {1u << 10, "imprecise data access"},
      {1u << 8, "instruction fetch"},
  };
  uint32_t i;
  for (i = 0; i < sizeof causes / sizeof causes[0]; ++i) {
    if ((cfsr & causes[i].bit) != 0) return causes[i].text;
  }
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

/* Writes the detail of a fault: its name, its cause, the data address
   where the CPU recorded one, and the pc of the faulting instruction. */
static void PortDescribeFault(uint32_t exception, uint32_t pc) {
  PortDetailLength = 0;
  PortAppend(" Caught ");
  PortAppend(PortFaultName(exception));
#if PORT_HAS_FAULT_STATUS
  {
    const uint32_t cfsr = PortCfsr;
    const char* cause = PortCause(cfsr);
    if (cause != 0) {
      PortAppend(" (");
      PortAppend(cause);
      PortAppend(")");
    }
    if ((cfsr & PortMmfarValid) != 0) {
      PortAppend(" at address ");
      PortAppendHex(PortMmfar);
    } else if ((cfsr & PortBfarValid) != 0) {
      PortAppend(" at address ");
      PortAppendHex(PortBfar);
    }
  }
#endif
  PortAppend(", pc ");
  PortAppendHex(pc);
}

/* Nonzero when the stacked frame can be resumed: a fault in thread mode,
   not one the CPU met while stacking or reading the vector table. */
static int PortCanResume(uint32_t exception, uint32_t excReturn) {
  if (!PortInTest || PortJumps >= 2) return 0;
  if ((excReturn & 0x8u) == 0) return 0;
#if PORT_HAS_FAULT_STATUS
  if ((PortCfsr & PortStackingFaults) != 0) return 0;
  if (exception == PortHardFault && (PortHfsr & PortHfsrVectorRead) != 0) return 0;
#else
  (void)exception;
#endif
  return 1;
}

/* Points the frame at PortResume. The stack stays 8-byte aligned: the
   realignment bit of xPSR is cleared, so the return lands just above the
   frame. */
static void PortResumeFrom(uint32_t* frame) {
  ++PortJumps;
  frame[PortFramePc] = (uint32_t)(uintptr_t)&PortResume & ~1u;
  frame[PortFrameXpsr] = PortXpsrThumb;
}

static void PortClearFaultStatus(void) {
#if PORT_HAS_FAULT_STATUS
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
    PortDetailLength = 0;
    PortAppend(" Exceeded the time limit of ");
    PortAppendDecimal(PortLimitSeconds);
    PortAppend(" s");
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

void UnityPortRunBegin(void) {
#if PORT_HAS_FAULT_STATUS
  /* MemManage, BusFault and UsageFault arrive as themselves rather than
     as a HardFault; division by zero and unaligned accesses trap. */
  PortSavedShcsr = PortShcsr;
  PortSavedCcr = PortCcr;
  PortShcsr = PortSavedShcsr | PortShcsrFaultsOn;
  PortCcr = PortSavedCcr | PortCcrDivZeroTrap | PortCcrUnalignTrap;
#endif
  __asm__ __volatile__("dsb\n isb" ::: "memory");
}

void UnityPortRunEnd(void) {
  PortSysTickCsr = 0;
#if PORT_HAS_FAULT_STATUS
  PortCcr = PortSavedCcr;
  PortShcsr = PortSavedShcsr;
#endif
  __asm__ __volatile__("dsb\n isb" ::: "memory");
}

void UnityPortTestBegin(uint32_t limitSeconds) {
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

void UnityPortTestEnd(void) {
  PortSysTickCsr = 0;
  PortInTest = 0;
}
