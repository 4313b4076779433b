/* A test file as a user writes one, with a test for every crash the posix
   port catches and for a hang between two passing tests: its generated
   runner, run with a 1-second limit, prints one line for every test and
   exits with the number of failures. */
#include <stddef.h>

#include "Crashes.h"
#include "unity.h"

void setUp(void) {}

void tearDown(void) {}

void test_passes_first(void) { UnityAssertEqualNumber(4, 2 + 2, NULL, __LINE__, UnityStyleSigned32); }

void test_crash_null_write(void) { CrashNullWrite(); }

void test_crash_bus_error(void) { CrashBusError(); }

void test_crash_divide_by_zero(void) { CrashDivideByZero(); }

void test_crash_illegal_instruction(void) { CrashIllegalInstruction(); }

void test_crash_abort(void) { CrashAbort(); }

void test_crash_stack_overflow(void) { CrashStackOverflow(); }

void test_crash_hang(void) { Hang(); }

void test_passes_last(void) { UnityAssertEqualNumber(9, 3 * 3, NULL, __LINE__, UnityStyleSigned32); }
