/* A test file as a user writes one, with a test for every CPU fault the
   Cortex-M port catches and for a hang between two passing tests: its
   runner, run under QEMU with a 1-second limit, prints one line for every
   test and exits with the number of failures. */
#include <stddef.h>

#include "Faults.h"
#include "unity.h"

void setUp(void) {}

void tearDown(void) {}

void test_passes_first(void) { UnityAssertEqualNumber(4, 2 + 2, NULL, __LINE__, UnityStyleSigned32); }

void test_read_unmapped(void) { FaultReadUnmapped(); }

void test_undefined_instruction(void) { FaultUndefinedInstruction(); }

void test_unaligned_load(void) { FaultUnalignedLoad(); }

void test_divide_by_zero(void) { FaultDivideByZero(); }

void test_breakpoint(void) { FaultBreakpoint(); }

void test_hang(void) { Hang(); }

void test_passes_last(void) { UnityAssertEqualNumber(9, 3 * 3, NULL, __LINE__, UnityStyleSigned32); }
