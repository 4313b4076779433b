/* The reports of a mock generated on the host for integers whose size is
   the target's: each prints the value at the width of the compiler that
   built the mock, so a 32-bit board shows 8 hex digits where the host
   shows 16, and an array of enums steps by the board's enum size. Every
   test fails on purpose; its line is part of the output checked in for
   each width. */
#include "MockSizes.h"
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

void test_unsignedLongAtItsWidth(void) {
  Sizes_count_CMockExpect(__LINE__, 5ul);
  Sizes_count(7ul);
}

void test_longInSignedDecimal(void) {
  Sizes_seek_CMockExpect(__LINE__, -1l);
  Sizes_seek(2l);
}

void test_sizeAtItsWidth(void) {
  Sizes_copy_CMockExpect(__LINE__, (size_t)0x10);
  Sizes_copy((size_t)0x20);
}

/* The modes are compared as an array: its elements are as wide as the
   board's enum, so the last one that differs is found where it is. */
void test_enumArrayAtItsStride(void) {
  const SizesPlan expected = {{SIZES_IDLE, SIZES_BUSY, SIZES_DONE}};
  const SizesPlan actual = {{SIZES_IDLE, SIZES_BUSY, SIZES_BUSY}};
  Sizes_plan_CMockExpect(__LINE__, expected);
  Sizes_plan(actual);
}
