/* The CPU faults and the hang that the Cortex-M fault rows provoke, one
   function each. The faulting instruction of each one written in assembly
   is the first of its symbol, so that an expected output can name the pc
   as @symbol@. */
#ifndef FAULTS_H
#define FAULTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* A word load at FaultLoadAt from an address where no memory answers: a
   precise BusFault with the data address (a HardFault on ARMv6-M). */
void FaultReadUnmapped(void);

/* An undefined instruction (UDF) at FaultUndefinedInstructionAt: a
   UsageFault (a HardFault on ARMv6-M). */
void FaultUndefinedInstruction(void);

/* A load at FaultUnalignedLoadAt from an odd address that the core
   cannot do unaligned: a doubleword load (LDRD), a UsageFault on ARMv7-M,
   which does unaligned word loads; a word load on ARMv6-M, a HardFault. */
void FaultUnalignedLoad(void);

/* Calls code in the system region, which is never executable: a
   MemManage fault at pc 0xE0000000 on ARMv7-M. */
void FaultExecuteNever(void);

/* A breakpoint (BKPT) that no debugger takes, at FaultBreakpointAt: a
   HardFault. */
void FaultBreakpoint(void);

/* A signed division by zero (SDIV) at FaultDivideAt: a UsageFault once
   the divide-by-zero trap is on. ARMv6-M has no divide instruction: there
   the C library divides, and the result is a number. */
void FaultDivideByZero(void);

/* Loops for ever. */
void Hang(void);

/* Makes the undefined instruction run at exit, after the run: outside any
   test, where the board reports it and ends the program. */
void FaultAtExit(void);

/* Ends the run at once through semihosting with status 137, as CI kills a
   hung job: nothing buffered is written. */
void KillProcess(void);

/* Sets PRIMASK (cpsid i): every configurable interrupt, SysTick among
   them, stays masked until someone clears it. */
void DisableInterrupts(void);

/* Sets FAULTMASK (cpsid f), ARMv7-M only: also masks SysTick. */
void DisableFaults(void);

/* Gives SysTick a low priority (0xE0) and raises BASEPRI to 0x40 above it,
   as a critical section by priority does, ARMv7-M only: SysTick stays
   masked until BASEPRI drops. */
void MaskByPriority(void);

/* Points VTOR at a vector table whose every handler loops for ever, as
   code that installs its own handlers might, ARMv7-M only. */
void MoveVectorTable(void);

/* Clears the divide-by-zero trap (CCR.DIV_0_TRP), ARMv7-M only: SDIV by
   zero then gives 0 without a fault. */
void ClearDivideTrap(void);

/* Sets the unaligned-access trap (CCR.UNALIGN_TRP), ARMv7-M only: the
   unaligned word loads of the C library's copies then fault. */
void SetUnalignedTrap(void);

/* Copies nine bytes from an odd address to an aligned one with the C
   library's memcpy, which reads them with unaligned word loads on ARMv7-M:
   passes unless the unaligned-access trap is on. */
void CopyFromOddAddress(void);

#ifdef __cplusplus
}
#endif

#endif /* FAULTS_H */
