/* Uses of the check macros that must not compile, one per REFUSED_CASE;
   without REFUSED_CASE the file holds only sound uses and compiles
   warning-free. Built as C99 and, through Refused.cpp, as C++17 and C++20 by
   CheckRefused.cmake, which also names the guard macro that each refusal
   must come from. */
#include <stdint.h>

#include "unity_checks.h"

#ifndef REFUSED_CASE
#define REFUSED_CASE 0
#endif

void Refused_checks(void);

/* Two enum types: C++20 deprecates | between them, which the macros must
   not do. */
enum RefusedLevel { RefusedHigh = 1 };
enum RefusedPin { RefusedLamp = 1 };

void Refused_checks(void) {
  const uint8_t bytes[2] = {1, 2};
  const uint16_t halves[2] = {1, 2};
  const uint32_t words[2] = {1, 2};
  const int64_t wide = 1;
  const float reals[2] = {1.0f, 2.0f};
  const double half = 0.5;
  const double wideReals[2] = {1.0, 2.0};
  /* Sound uses: every refusal below differs from one of these in one
     operand only. */
  BT_EQ(1, wide);
  BT_EQ_U8(1, bytes[0]);
  BT_NEAR(1, 1, 2);
  BT_BITS(0xFu, 1u, 1u);
  BT_EQ_ARRAY_U8(bytes, bytes, 2);
  BT_EQ_ARRAY_U16(halves, halves, 2);
  BT_EQ_ARRAY_U32(words, words, 2);
  BT_NEAR_DOUBLE(0.1, half, 0.5);
  BT_GE(0, wide);
  BT_EQ(RefusedHigh, RefusedLamp);
  BT_LE(RefusedHigh, RefusedLamp);
  BT_IN_RANGE(RefusedHigh, RefusedLamp, RefusedHigh);
  BT_IN_RANGE_U8(0, 9, bytes[1]);
  BT_EQ_ARRAY_FLOAT(reals, reals, 2);
  (void)wideReals;
#if REFUSED_CASE == 1
  BT_EQ(1.5, 1.9);
#elif REFUSED_CASE == 2
  BT_EQ(1, half);
#elif REFUSED_CASE == 3
  BT_EQ_I32(1.0f, 1);
#elif REFUSED_CASE == 4
  BT_EQ_U8_MSG(0, half, "m");
#elif REFUSED_CASE == 5
  BT_EQ_X64(0, 1e10);
#elif REFUSED_CASE == 6
  BT_NEAR(1, half, 1);
#elif REFUSED_CASE == 7
  BT_NEAR_I64(half, 0, 1);
#elif REFUSED_CASE == 8
  BT_BITS(0xFu, half, 1u);
#elif REFUSED_CASE == 9
  BT_EQ(bytes, bytes);
#elif REFUSED_CASE == 10
  BT_EQ_ARRAY_U8(halves, halves, 2);
#elif REFUSED_CASE == 11
  BT_EQ_ARRAY_I32(bytes, bytes, 2);
#elif REFUSED_CASE == 12
  BT_EQ_ARRAY_X16(halves, words, 2);
#elif REFUSED_CASE == 13
  BT_EQ_ARRAY_U32(reals, reals, 2);
#elif REFUSED_CASE == 14
  BT_EQ_ARRAY_I16_MSG(halves, halves, 1.5, "m");
#elif REFUSED_CASE == 15
  BT_GE(0, half);
#elif REFUSED_CASE == 16
  BT_LT_U16(0.5f, 1);
#elif REFUSED_CASE == 17
  BT_IN_RANGE_I32_MSG(0, half, 1, "m");
#elif REFUSED_CASE == 18
  BT_IN_RANGE(0, 2, half);
#elif REFUSED_CASE == 19
  BT_EQ_ARRAY_FLOAT(reals, wideReals, 2);
#endif
}
