/* A test file as a user writes one, with a test for every CPU fault the
   Cortex-M port catches and for a hang between two passing tests: its
   runner, run under QEMU with a 1-second limit, prints one line for every
   test and exits with the number of failures. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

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

/* Correct code that the chip runs, where it allows unaligned loads and
   stores, with some of them: the C library's copies between odd addresses
   and of odd lengths, and a local array of five-byte records that the
   compiler fills by copying its constant image. Offsets and lengths are
   read at run time, so the library does each copy. */
static volatile size_t CopyOffsets[][3] = {
    /* destination, source, length */
    {0, 1, 3}, {1, 0, 7}, {1, 3, 13}, {3, 2, 1}, {2, 1, 6},
};

void test_copies_at_odd_addresses(void) {
  static const uint8_t kBytes[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                     11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  struct Blink {
    char name[3];
    uint8_t pin;
    uint8_t level;
  };
  static const uint8_t kBlinks[15] = {'o', 'n', 0, 1, 1, 'o', 'f', 0, 1, 0, 's', 'w', 0, 2, 1};
  uint32_t words[5];
  uint8_t* into = (uint8_t*)words;
  size_t i;
  for (i = 0; i < sizeof CopyOffsets / sizeof CopyOffsets[0]; ++i) {
    const size_t to = CopyOffsets[i][0], from = CopyOffsets[i][1], length = CopyOffsets[i][2];
    memset(words, 0, sizeof words);
    memcpy(into + to, kBytes + from, length);
    UnityAssertEqualMemory(kBytes + from, into + to, (uint32_t)length, 1, NULL, __LINE__);
    /* Overlapping, one byte on. */
    memmove(into + to + 1, into + to, length);
    UnityAssertEqualMemory(kBytes + from, into + to + 1, (uint32_t)length, 1, NULL, __LINE__);
  }
  const Blink blinks[] = {{"on", 1, 1}, {"of", 1, 0}, {"sw", 2, 1}};
  UnityAssertEqualMemory(kBlinks, blinks, sizeof kBlinks, 1, NULL, __LINE__);
}

void test_passes_last(void) { UnityAssertEqualNumber(9, 3 * 3, NULL, __LINE__, UnityStyleSigned32); }
