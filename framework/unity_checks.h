/* Check macros: every check of unity.h with the line filled in from
   __LINE__ and the number style from the macro's name. Each macro expands
   to one call of one check function in which every argument is evaluated
   exactly once.

   Names: BT_ and what is checked; a width suffix I (signed decimal),
   U (unsigned decimal) or X (hexadecimal) with 8, 16, 32 or 64 bits; a
   trailing _MSG variant takes the message as its last argument. Every
   check also comes with _AT (BT_EQ_U8_AT, BT_EQ_U8_MSG_AT, BT_FAIL_AT,
   BT_CALL_AT, ...), which takes the line as its first argument instead of
   filling in its own: a helper that checks or records for its caller
   takes the caller's BT_LINE and passes it on, so a failure names the
   caller's line.

     static void ExpectRead(UnityLine line, uint8_t reg, uint8_t value) {
       BT_CALL_RETURNS_AT(line, I2c_read, reg, value);
     }
     ...
     ExpectRead(BT_LINE, 0x0F, 0x33);       a failure names this line

   The width
   variants cast every value to their width before comparing, so a check
   compares what it prints: BT_EQ_X8(0x100, 0) passes.

   The integer checks take integers only: a floating-point operand (or a
   pointer) does not compile, as an integer check cannot compare a
   fraction, and an array check whose elements are not integers of its
   width does not compile either. Floating values are checked within a
   tolerance, by BT_NEAR_FLOAT and BT_NEAR_DOUBLE.

     BT_EQ_U8(0, Button_poll());
     BT_EQ_STR_MSG("on", Led_name(), "after the first press");
     BT_CALL(Led_on);
     BT_CALL_RETURNS(Gpio_read, ButtonPin, 1);
     BT_RECORD(I2c_status, Repeat, 3); */
#ifndef UNITY_CHECKS_H
#define UNITY_CHECKS_H

#include <stddef.h>
#include <stdint.h>

#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The line of the invocation, as the checks take it; for an invocation
   spread over several lines GCC gives the first, clang the last. Inside a
   macro it is the line where that macro is used. */
#define BT_LINE ((UnityLine)__LINE__)

/* An integer operand, unchanged: | takes integers only, so a floating-point
   value, a pointer or a struct stops the compile here, in C and C++. */
#define BT_INTEGER_(x) ((x) | 0)

/* Array p as it is, when its elements are integers of width bytes; else
   the compile stops here (a negative array size, or | on a non-integer).
   sizeof does not evaluate p. */
#define BT_ELEMENTS_OF_WIDTH_(p, width) \
  ((void)sizeof(char[sizeof(*(p)) == (width) && sizeof(*(p) | 0) != 0 ? 1 : -1]), (p))

/* Array p as it is, when its elements are as wide as a float: an array of
   double stops the compile here, which C would only warn about. */
#define BT_ELEMENTS_OF_FLOAT_(p) \
  ((void)sizeof(char[sizeof(*(p)) == sizeof(float) ? 1 : -1]), (p))

/* ---- Equal numbers. The 8-, 16- and 32-bit forms print as the 32-bit
   check does; the 64-bit forms print all 64 bits. ---- */

#define BT_EQ_NUMBER_(line, type, style, e, a, msg)                                          \
  UnityAssertEqualNumber((int32_t)(type)BT_INTEGER_(e), (int32_t)(type)BT_INTEGER_(a), (msg), \
                         (UnityLine)(line), (style))
/* The 64-bit twin of BT_EQ_NUMBER_. The value is cast to its own type first and to int64_t second,
   so the first cast decides what is compared and the second only carries the bits to the function.
   An unsigned 18446744073709551615 therefore travels as -1, and a style without bit 0x10 makes the
   check read and print it as unsigned again. */
#define BT_EQ_NUMBER64_(line, type, style, e, a, msg)                                            \
  UnityAssertEqualNumber64((int64_t)(type)BT_INTEGER_(e), (int64_t)(type)BT_INTEGER_(a), (msg), \
                           (UnityLine)(line), (style))

/* Each row of this table ties a name suffix to a C type and a style, and the two must agree: the
   type does the cast and the style tells the check how wide the value is and how to print it.
   BT_EQ_I8(200, -56) passes, because 200 cast to int8_t is -56 before the comparison. */
#define BT_EQ_I8_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, int8_t, UnityStyleSigned8, e, a, msg)
#define BT_EQ_I16_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, int16_t, UnityStyleSigned16, e, a, msg)
#define BT_EQ_I32_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, int32_t, UnityStyleSigned32, e, a, msg)
/* The 64-bit rows go through BT_EQ_NUMBER64_, because UnityAssertEqualNumber takes int32_t
   operands. Through the 32-bit form 0x100000000 would arrive as 0 and would equal an expected 0. */
#define BT_EQ_I64_MSG_AT(line, e, a, msg) BT_EQ_NUMBER64_(line, int64_t, UnityStyleSigned64, e, a, msg)
/* The cast to uint8_t folds negative operands into 0..255 before they are widened to int32_t, so
   BT_EQ_U8(-1, 255) compares 255 with 255 and passes. The value reaches the check as a
   non-negative int32_t. */
#define BT_EQ_U8_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, uint8_t, UnityStyleUnsigned8, e, a, msg)
#define BT_EQ_U16_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, uint16_t, UnityStyleUnsigned16, e, a, msg)
/* A uint32_t above 2147483647 becomes negative in the int32_t parameter, with its bits unchanged.
   Equality does not suffer from that, and the unsigned style restores the text: 4294967295 is
   passed as -1 and prints as 4294967295. */
#define BT_EQ_U32_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, uint32_t, UnityStyleUnsigned32, e, a, msg)
#define BT_EQ_U64_MSG_AT(line, e, a, msg) BT_EQ_NUMBER64_(line, uint64_t, UnityStyleUnsigned64, e, a, msg)
/* The X rows use the same unsigned types as the U rows, so both give the same verdict for the same
   operands. The style changes only what a failure line shows: 10 prints as 0x0A here and as 10 in
   the U form. */
#define BT_EQ_X8_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, uint8_t, UnityStyleHex8, e, a, msg)
#define BT_EQ_X16_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, uint16_t, UnityStyleHex16, e, a, msg)
#define BT_EQ_X32_MSG_AT(line, e, a, msg) BT_EQ_NUMBER_(line, uint32_t, UnityStyleHex32, e, a, msg)
#define BT_EQ_X64_MSG_AT(line, e, a, msg) BT_EQ_NUMBER64_(line, uint64_t, UnityStyleHex64, e, a, msg)
/* Any two integers, compared as e == a compares them: at the width of the
   wider one after the usual conversions (32 bits for int, 64 for a 64-bit
   operand), printed in signed decimal, or unsigned where the conversions
   make the pair unsigned. */
#define BT_EQ_MSG_AT(line, e, a, msg)                                              \
  UnityAssertEqualNumber64((int64_t)BT_INTEGER_(e), (int64_t)BT_INTEGER_(a), (msg), \
                           (UnityLine)(line),                                       \
                           BT_COMMON_STYLE_(BT_INTEGER_(e) | BT_INTEGER_(a)))

/* The decimal style of the type that the usual conversions give x: 64 or
   32 bits wide, unsigned when that type is. The callers hand it operands
   through BT_INTEGER_, so two enums of different types meet as ints (C++20
   deprecates | between them). Neither sizeof nor the arm that 0 ? ... : 0
   does not take evaluates x, so the operands inside x are still evaluated
   once, by the call. */
#define BT_COMMON_STYLE_(x) \
  ((UnityNumberStyle)(((0 ? (x) : 0) - 1 > 0 ? 0x20 : 0x10) | (sizeof(x) > 4 ? 8 : 4)))

/* Each check has three short forms, and they all end in its _MSG_AT form: _AT passes NULL as the
   message, _MSG fills in BT_LINE, and the plain name does both. A NULL message adds nothing to the
   failure line. They must stay macros, since __LINE__ inside a wrapper function would give the
   line of the wrapper and not that of the test. */
#define BT_EQ_I8_AT(line, e, a) BT_EQ_I8_MSG_AT(line, e, a, NULL)
#define BT_EQ_I8_MSG(e, a, msg) BT_EQ_I8_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_I8(e, a) BT_EQ_I8_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_I16_AT(line, e, a) BT_EQ_I16_MSG_AT(line, e, a, NULL)
#define BT_EQ_I16_MSG(e, a, msg) BT_EQ_I16_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_I16(e, a) BT_EQ_I16_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_I32_AT(line, e, a) BT_EQ_I32_MSG_AT(line, e, a, NULL)
#define BT_EQ_I32_MSG(e, a, msg) BT_EQ_I32_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_I32(e, a) BT_EQ_I32_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_I64_AT(line, e, a) BT_EQ_I64_MSG_AT(line, e, a, NULL)
#define BT_EQ_I64_MSG(e, a, msg) BT_EQ_I64_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_I64(e, a) BT_EQ_I64_MSG_AT(BT_LINE, e, a, NULL)
/* BT_EQ_U8(0, Button_poll()) becomes BT_EQ_U8_MSG_AT(BT_LINE, 0, Button_poll(), NULL) and then one
   UnityAssertEqualNumber call with (int32_t)(uint8_t)((0) | 0) as expected value. Button_poll()
   appears once in that call, so a function with side effects runs once per check. */
#define BT_EQ_U8_AT(line, e, a) BT_EQ_U8_MSG_AT(line, e, a, NULL)
#define BT_EQ_U8_MSG(e, a, msg) BT_EQ_U8_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_U8(e, a) BT_EQ_U8_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_U16_AT(line, e, a) BT_EQ_U16_MSG_AT(line, e, a, NULL)
#define BT_EQ_U16_MSG(e, a, msg) BT_EQ_U16_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_U16(e, a) BT_EQ_U16_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_U32_AT(line, e, a) BT_EQ_U32_MSG_AT(line, e, a, NULL)
#define BT_EQ_U32_MSG(e, a, msg) BT_EQ_U32_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_U32(e, a) BT_EQ_U32_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_U64_AT(line, e, a) BT_EQ_U64_MSG_AT(line, e, a, NULL)
#define BT_EQ_U64_MSG(e, a, msg) BT_EQ_U64_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_U64(e, a) BT_EQ_U64_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_X8_AT(line, e, a) BT_EQ_X8_MSG_AT(line, e, a, NULL)
#define BT_EQ_X8_MSG(e, a, msg) BT_EQ_X8_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_X8(e, a) BT_EQ_X8_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_X16_AT(line, e, a) BT_EQ_X16_MSG_AT(line, e, a, NULL)
#define BT_EQ_X16_MSG(e, a, msg) BT_EQ_X16_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_X16(e, a) BT_EQ_X16_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_X32_AT(line, e, a) BT_EQ_X32_MSG_AT(line, e, a, NULL)
#define BT_EQ_X32_MSG(e, a, msg) BT_EQ_X32_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_X32(e, a) BT_EQ_X32_MSG_AT(BT_LINE, e, a, NULL)
#define BT_EQ_X64_AT(line, e, a) BT_EQ_X64_MSG_AT(line, e, a, NULL)
#define BT_EQ_X64_MSG(e, a, msg) BT_EQ_X64_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_X64(e, a) BT_EQ_X64_MSG_AT(BT_LINE, e, a, NULL)
/* Without a width suffix nothing is cut to a narrow type: BT_EQ(0x100, 0) fails where
   BT_EQ_X8(0x100, 0) passes. The signedness follows C: in BT_EQ(-1, 4294967295u) the common type
   is unsigned, the style comes out as 0x24, and both sides cast to 32 unsigned bits are
   4294967295, so the check passes as -1 == 4294967295u does. */
#define BT_EQ_AT(line, e, a) BT_EQ_MSG_AT(line, e, a, NULL)
#define BT_EQ_MSG(e, a, msg) BT_EQ_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ(e, a) BT_EQ_MSG_AT(BT_LINE, e, a, NULL)

/* ---- Bits: the bits set in mask must agree. ---- */

#define BT_BITS_MSG_AT(line, mask, e, a, msg)                                   \
  UnityAssertBits((uint32_t)BT_INTEGER_(mask), (uint32_t)BT_INTEGER_(e),           \
                  (uint32_t)BT_INTEGER_(a), (msg), (UnityLine)(line))
/* Bits that are 0 in the mask play no part in the verdict: BT_BITS(0x0F, 0x35, 0xF5) passes, since
   both low nibbles are 5. A mask of 0 therefore accepts every pair. The three operands are cast to
   uint32_t, so bits above bit 31 of a 64-bit operand are not compared. */
#define BT_BITS_AT(line, mask, e, a) BT_BITS_MSG_AT(line, mask, e, a, NULL)
#define BT_BITS_MSG(mask, e, a, msg) BT_BITS_MSG_AT(BT_LINE, mask, e, a, msg)
#define BT_BITS(mask, e, a) BT_BITS_MSG_AT(BT_LINE, mask, e, a, NULL)

/* ---- Within: |actual - expected| <= delta, all three cast to the width. ---- */

#define BT_NEAR_NUMBER_(line, type, style, d, e, a, msg)                                 \
  UnityAssertNumbersWithin((int32_t)(type)BT_INTEGER_(d), (int32_t)(type)BT_INTEGER_(e), \
                           (int32_t)(type)BT_INTEGER_(a), (msg), (UnityLine)(line), (style))
/* The order delta, expected, actual is the parameter order of UnityAssertNumbersWithin64. The
   delta is cast to the width type together with the two values, so a tolerance must itself fit the
   type that the macro name gives. */
#define BT_NEAR_NUMBER64_(line, type, style, d, e, a, msg)                                   \
  UnityAssertNumbersWithin64((int64_t)(type)BT_INTEGER_(d), (int64_t)(type)BT_INTEGER_(e), \
                             (int64_t)(type)BT_INTEGER_(a), (msg), (UnityLine)(line), (style))

/* The signed forms also read the delta as signed. BT_NEAR_I8(200, 0, 0) fails although the values
   are equal, because 200 cast to int8_t is -56 and a negative signed delta fails every pair. The
   widest usable tolerance here is 127. */
#define BT_NEAR_I8_MSG_AT(line, d, e, a, msg) BT_NEAR_NUMBER_(line, int8_t, UnityStyleSigned8, d, e, a, msg)
#define BT_NEAR_I16_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER_(line, int16_t, UnityStyleSigned16, d, e, a, msg)
#define BT_NEAR_I32_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER_(line, int32_t, UnityStyleSigned32, d, e, a, msg)
/* The 64-bit rows need the 64-bit function for the delta as much as for the values, since the
   int32_t parameters of UnityAssertNumbersWithin would drop the upper half of all three. */
#define BT_NEAR_I64_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER64_(line, int64_t, UnityStyleSigned64, d, e, a, msg)
/* Unsigned distance does not run round the end of the range: BT_NEAR_U8(3, 254, 1) has a distance
   of 253 and fails, although 254 + 3 wraps to 1 in a uint8_t. A delta of 256 is cast to 0 and then
   demands equal values. */
#define BT_NEAR_U8_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER_(line, uint8_t, UnityStyleUnsigned8, d, e, a, msg)
#define BT_NEAR_U16_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER_(line, uint16_t, UnityStyleUnsigned16, d, e, a, msg)
/* Large uint32_t values pass through int32_t as negative numbers, and the check reads them back as
   unsigned because the style lacks bit 0x10. With a signed style the values 2147483647 and
   2147483648 would seem 4294967295 apart instead of 1. */
#define BT_NEAR_U32_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER_(line, uint32_t, UnityStyleUnsigned32, d, e, a, msg)
#define BT_NEAR_U64_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER64_(line, uint64_t, UnityStyleUnsigned64, d, e, a, msg)
/* A hexadecimal style has neither kind bit set, and the check treats all but bit 0x10 as unsigned,
   so the X rows measure distance exactly as the U rows do. The unsigned types in this column must
   stay in step with that. */
#define BT_NEAR_X8_MSG_AT(line, d, e, a, msg) BT_NEAR_NUMBER_(line, uint8_t, UnityStyleHex8, d, e, a, msg)
#define BT_NEAR_X16_MSG_AT(line, d, e, a, msg) BT_NEAR_NUMBER_(line, uint16_t, UnityStyleHex16, d, e, a, msg)
#define BT_NEAR_X32_MSG_AT(line, d, e, a, msg) BT_NEAR_NUMBER_(line, uint32_t, UnityStyleHex32, d, e, a, msg)
#define BT_NEAR_X64_MSG_AT(line, d, e, a, msg) \
  BT_NEAR_NUMBER64_(line, uint64_t, UnityStyleHex64, d, e, a, msg)
/* Any three integers, at the width and signedness that the usual
   conversions give the three, as BT_EQ compares its two: a 64-bit operand
   is neither cut to 32 bits nor cuts the others, and two unsigned values
   are as far apart as their unsigned difference. */
#define BT_NEAR_MSG_AT(line, d, e, a, msg)                                                 \
  UnityAssertNumbersWithin64((int64_t)BT_INTEGER_(d), (int64_t)BT_INTEGER_(e),            \
                             (int64_t)BT_INTEGER_(a), (msg), (UnityLine)(line),           \
                             BT_COMMON_STYLE_(BT_INTEGER_(d) | BT_INTEGER_(e) | BT_INTEGER_(a)))
/* The tolerance comes first, then the expected and the actual value. BT_NEAR_I8(2, 10, 12) passes
   with a distance of 2, which equals the delta, and BT_NEAR_I8(2, 10, 13) fails. Exchanging
   expected and actual leaves the verdict alone but swaps the two numbers in the failure line. */
#define BT_NEAR_I8_AT(line, d, e, a) BT_NEAR_I8_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_I8_MSG(d, e, a, msg) BT_NEAR_I8_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_I8(d, e, a) BT_NEAR_I8_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_I16_AT(line, d, e, a) BT_NEAR_I16_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_I16_MSG(d, e, a, msg) BT_NEAR_I16_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_I16(d, e, a) BT_NEAR_I16_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_I32_AT(line, d, e, a) BT_NEAR_I32_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_I32_MSG(d, e, a, msg) BT_NEAR_I32_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_I32(d, e, a) BT_NEAR_I32_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_I64_AT(line, d, e, a) BT_NEAR_I64_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_I64_MSG(d, e, a, msg) BT_NEAR_I64_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_I64(d, e, a) BT_NEAR_I64_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_U8_AT(line, d, e, a) BT_NEAR_U8_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_U8_MSG(d, e, a, msg) BT_NEAR_U8_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_U8(d, e, a) BT_NEAR_U8_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_U16_AT(line, d, e, a) BT_NEAR_U16_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_U16_MSG(d, e, a, msg) BT_NEAR_U16_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_U16(d, e, a) BT_NEAR_U16_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_U32_AT(line, d, e, a) BT_NEAR_U32_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_U32_MSG(d, e, a, msg) BT_NEAR_U32_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_U32(d, e, a) BT_NEAR_U32_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_U64_AT(line, d, e, a) BT_NEAR_U64_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_U64_MSG(d, e, a, msg) BT_NEAR_U64_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_U64(d, e, a) BT_NEAR_U64_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_X8_AT(line, d, e, a) BT_NEAR_X8_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_X8_MSG(d, e, a, msg) BT_NEAR_X8_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_X8(d, e, a) BT_NEAR_X8_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_X16_AT(line, d, e, a) BT_NEAR_X16_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_X16_MSG(d, e, a, msg) BT_NEAR_X16_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_X16(d, e, a) BT_NEAR_X16_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_X32_AT(line, d, e, a) BT_NEAR_X32_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_X32_MSG(d, e, a, msg) BT_NEAR_X32_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_X32(d, e, a) BT_NEAR_X32_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_X64_AT(line, d, e, a) BT_NEAR_X64_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_X64_MSG(d, e, a, msg) BT_NEAR_X64_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_X64(d, e, a) BT_NEAR_X64_MSG_AT(BT_LINE, d, e, a, NULL)
#define BT_NEAR_AT(line, d, e, a) BT_NEAR_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_MSG(d, e, a, msg) BT_NEAR_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR(d, e, a) BT_NEAR_MSG_AT(BT_LINE, d, e, a, NULL)

/* ---- Order: BT_GE(limit, actual) holds when actual >= limit, BT_GT when
   actual > limit, BT_LE when actual <= limit, BT_LT when actual < limit;
   BT_IN_RANGE(low, high, actual) when low <= actual <= high. The width
   forms cast every value to their width and compare signed for I, unsigned
   for U and X; the plain forms compare as the C comparison would, at the
   width and signedness that the usual conversions give the operands. ---- */

#define BT_ORDER_(line, type, style, comparison, limit, a, msg)                  \
  UnityAssertCompareNumber64((comparison), (int64_t)(type)BT_INTEGER_(limit),  \
                             (int64_t)(type)BT_INTEGER_(a), (msg), (UnityLine)(line), (style))
/* The plain order checks share this body. Limit and actual are passed uncut as int64_t, and the
   style, worked out from both operands together, carries the width and signedness at which the
   function compares them. Each operand is written twice, but the second copy only serves to find
   the type and is not evaluated. */
#define BT_ORDER_COMMON_(line, comparison, limit, a, msg)                                        \
  UnityAssertCompareNumber64((comparison), (int64_t)BT_INTEGER_(limit), (int64_t)BT_INTEGER_(a), \
                             (msg), (UnityLine)(line),                                          \
                             BT_COMMON_STYLE_(BT_INTEGER_(limit) | BT_INTEGER_(a)))
/* Both bounds are cast to the width type along with the actual value, so a bound that does not fit
   changes the range. BT_IN_RANGE_U8(0, 256, 5) turns the upper bound into 0 and fails, since only
   0 lies in 0..0. */
#define BT_RANGE_(line, type, style, low, high, a, msg)                                        \
  UnityAssertNumberInRange64((int64_t)(type)BT_INTEGER_(low), (int64_t)(type)BT_INTEGER_(high), \
                             (int64_t)(type)BT_INTEGER_(a), (msg), (UnityLine)(line), (style))

/* The limit comes first and the checked value second, as expected comes before actual in the
   equality checks. Both are cast before they are ordered: BT_GE_I8(-1, 255) compares -1 >= -1 and
   passes. The macro fixes type, style and comparison; only the last tells the GE, GT, LE and LT
   families apart. */
#define BT_GE_I8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int8_t, UnityStyleSigned8, UnityAtLeast, limit, a, msg)
#define BT_GE_I16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int16_t, UnityStyleSigned16, UnityAtLeast, limit, a, msg)
#define BT_GE_I32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int32_t, UnityStyleSigned32, UnityAtLeast, limit, a, msg)
/* The order checks need no separate 64-bit helper: BT_ORDER_ hands every width to
   UnityAssertCompareNumber64, and widening to int64_t keeps the value of the narrower types. The
   equality and distance checks differ here, as they have one function for up to 32 bits and
   another for 64. */
#define BT_GE_I64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int64_t, UnityStyleSigned64, UnityAtLeast, limit, a, msg)
/* An unsigned value is at least 0 whatever it was before the cast, so with a limit of 0 this check
   and its wider U and X relatives cannot fail. A test for a value that must not be negative needs
   a signed form. */
#define BT_GE_U8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleUnsigned8, UnityAtLeast, limit, a, msg)
#define BT_GE_U16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleUnsigned16, UnityAtLeast, limit, a, msg)
#define BT_GE_U32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleUnsigned32, UnityAtLeast, limit, a, msg)
/* A uint64_t above 9223372036854775807 arrives as a negative int64_t. The order is still right
   because the function compares as unsigned when the style lacks bit 0x10, so the type and the
   style in this row may only be changed together. */
#define BT_GE_U64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleUnsigned64, UnityAtLeast, limit, a, msg)
/* Hexadecimal forms order as unsigned numbers. BT_GE_X8(0x7F, 0x80) compares 128 >= 127 and
   passes, while BT_GE_I8(0x7F, 0x80) compares -128 >= 127 and fails. */
#define BT_GE_X8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleHex8, UnityAtLeast, limit, a, msg)
#define BT_GE_X16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleHex16, UnityAtLeast, limit, a, msg)
#define BT_GE_X32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleHex32, UnityAtLeast, limit, a, msg)
#define BT_GE_X64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleHex64, UnityAtLeast, limit, a, msg)
/* The order follows the C operators, including the mixing of signs: in BT_GE(0u, -1) the actual -1
   is read as 4294967295 and passes, just as -1 >= 0u is true in C. */
#define BT_GE_MSG_AT(line, limit, a, msg) BT_ORDER_COMMON_(line, UnityAtLeast, limit, a, msg)
/* The short forms change neither the order nor the casts; they only supply the line, the NULL
   message or both. An equal value passes: BT_GE_I8(5, 5) holds, and BT_GE_I8(5, 4) prints 5 as the
   limit and 4 as the actual value. */
#define BT_GE_I8_AT(line, limit, a) BT_GE_I8_MSG_AT(line, limit, a, NULL)
#define BT_GE_I8_MSG(limit, a, msg) BT_GE_I8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_I8(limit, a) BT_GE_I8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_I16_AT(line, limit, a) BT_GE_I16_MSG_AT(line, limit, a, NULL)
#define BT_GE_I16_MSG(limit, a, msg) BT_GE_I16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_I16(limit, a) BT_GE_I16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_I32_AT(line, limit, a) BT_GE_I32_MSG_AT(line, limit, a, NULL)
#define BT_GE_I32_MSG(limit, a, msg) BT_GE_I32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_I32(limit, a) BT_GE_I32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_I64_AT(line, limit, a) BT_GE_I64_MSG_AT(line, limit, a, NULL)
#define BT_GE_I64_MSG(limit, a, msg) BT_GE_I64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_I64(limit, a) BT_GE_I64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_U8_AT(line, limit, a) BT_GE_U8_MSG_AT(line, limit, a, NULL)
#define BT_GE_U8_MSG(limit, a, msg) BT_GE_U8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_U8(limit, a) BT_GE_U8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_U16_AT(line, limit, a) BT_GE_U16_MSG_AT(line, limit, a, NULL)
#define BT_GE_U16_MSG(limit, a, msg) BT_GE_U16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_U16(limit, a) BT_GE_U16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_U32_AT(line, limit, a) BT_GE_U32_MSG_AT(line, limit, a, NULL)
#define BT_GE_U32_MSG(limit, a, msg) BT_GE_U32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_U32(limit, a) BT_GE_U32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_U64_AT(line, limit, a) BT_GE_U64_MSG_AT(line, limit, a, NULL)
#define BT_GE_U64_MSG(limit, a, msg) BT_GE_U64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_U64(limit, a) BT_GE_U64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_X8_AT(line, limit, a) BT_GE_X8_MSG_AT(line, limit, a, NULL)
#define BT_GE_X8_MSG(limit, a, msg) BT_GE_X8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_X8(limit, a) BT_GE_X8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_X16_AT(line, limit, a) BT_GE_X16_MSG_AT(line, limit, a, NULL)
#define BT_GE_X16_MSG(limit, a, msg) BT_GE_X16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_X16(limit, a) BT_GE_X16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_X32_AT(line, limit, a) BT_GE_X32_MSG_AT(line, limit, a, NULL)
#define BT_GE_X32_MSG(limit, a, msg) BT_GE_X32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_X32(limit, a) BT_GE_X32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GE_X64_AT(line, limit, a) BT_GE_X64_MSG_AT(line, limit, a, NULL)
#define BT_GE_X64_MSG(limit, a, msg) BT_GE_X64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE_X64(limit, a) BT_GE_X64_MSG_AT(BT_LINE, limit, a, NULL)
/* Here the limit keeps its full value: BT_GE(300, 50) compares 50 >= 300 and fails, whereas
   BT_GE_U8(300, 50) first cuts 300 to 44 and passes. */
#define BT_GE_AT(line, limit, a) BT_GE_MSG_AT(line, limit, a, NULL)
#define BT_GE_MSG(limit, a, msg) BT_GE_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GE(limit, a) BT_GE_MSG_AT(BT_LINE, limit, a, NULL)

/* This comparison is strict, so an actual value equal to the limit fails. At the top of a width no
   value is left to pass: with a limit of 127 the I8 form fails for every actual value. */
#define BT_GT_I8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int8_t, UnityStyleSigned8, UnityMoreThan, limit, a, msg)
#define BT_GT_I16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int16_t, UnityStyleSigned16, UnityMoreThan, limit, a, msg)
#define BT_GT_I32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int32_t, UnityStyleSigned32, UnityMoreThan, limit, a, msg)
#define BT_GT_I64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int64_t, UnityStyleSigned64, UnityMoreThan, limit, a, msg)
/* With a limit of 0 the unsigned form asks for a value that is not zero after the cast.
   BT_GT_U8(0, 256) fails, because 256 cast to uint8_t is 0; an operand that may exceed the width
   belongs in a wider form. */
#define BT_GT_U8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleUnsigned8, UnityMoreThan, limit, a, msg)
#define BT_GT_U16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleUnsigned16, UnityMoreThan, limit, a, msg)
#define BT_GT_U32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleUnsigned32, UnityMoreThan, limit, a, msg)
#define BT_GT_U64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleUnsigned64, UnityMoreThan, limit, a, msg)
#define BT_GT_X8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleHex8, UnityMoreThan, limit, a, msg)
#define BT_GT_X16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleHex16, UnityMoreThan, limit, a, msg)
#define BT_GT_X32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleHex32, UnityMoreThan, limit, a, msg)
#define BT_GT_X64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleHex64, UnityMoreThan, limit, a, msg)
/* As in C, a negative limit becomes huge next to an unsigned int: BT_GT(-1, 0u) compares 0 >
   4294967295 and fails. */
#define BT_GT_MSG_AT(line, limit, a, msg) BT_ORDER_COMMON_(line, UnityMoreThan, limit, a, msg)
/* BT_GT_I8(5, 6) passes and BT_GT_I8(5, 5) fails, with " Expected More Than 5 Was 5" in the line.
   The limit stays the first value argument in every short form, so the calls of this family read
   alike. */
#define BT_GT_I8_AT(line, limit, a) BT_GT_I8_MSG_AT(line, limit, a, NULL)
#define BT_GT_I8_MSG(limit, a, msg) BT_GT_I8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_I8(limit, a) BT_GT_I8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_I16_AT(line, limit, a) BT_GT_I16_MSG_AT(line, limit, a, NULL)
#define BT_GT_I16_MSG(limit, a, msg) BT_GT_I16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_I16(limit, a) BT_GT_I16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_I32_AT(line, limit, a) BT_GT_I32_MSG_AT(line, limit, a, NULL)
#define BT_GT_I32_MSG(limit, a, msg) BT_GT_I32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_I32(limit, a) BT_GT_I32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_I64_AT(line, limit, a) BT_GT_I64_MSG_AT(line, limit, a, NULL)
#define BT_GT_I64_MSG(limit, a, msg) BT_GT_I64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_I64(limit, a) BT_GT_I64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_U8_AT(line, limit, a) BT_GT_U8_MSG_AT(line, limit, a, NULL)
#define BT_GT_U8_MSG(limit, a, msg) BT_GT_U8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_U8(limit, a) BT_GT_U8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_U16_AT(line, limit, a) BT_GT_U16_MSG_AT(line, limit, a, NULL)
#define BT_GT_U16_MSG(limit, a, msg) BT_GT_U16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_U16(limit, a) BT_GT_U16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_U32_AT(line, limit, a) BT_GT_U32_MSG_AT(line, limit, a, NULL)
#define BT_GT_U32_MSG(limit, a, msg) BT_GT_U32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_U32(limit, a) BT_GT_U32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_U64_AT(line, limit, a) BT_GT_U64_MSG_AT(line, limit, a, NULL)
#define BT_GT_U64_MSG(limit, a, msg) BT_GT_U64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_U64(limit, a) BT_GT_U64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_X8_AT(line, limit, a) BT_GT_X8_MSG_AT(line, limit, a, NULL)
#define BT_GT_X8_MSG(limit, a, msg) BT_GT_X8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_X8(limit, a) BT_GT_X8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_X16_AT(line, limit, a) BT_GT_X16_MSG_AT(line, limit, a, NULL)
#define BT_GT_X16_MSG(limit, a, msg) BT_GT_X16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_X16(limit, a) BT_GT_X16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_X32_AT(line, limit, a) BT_GT_X32_MSG_AT(line, limit, a, NULL)
#define BT_GT_X32_MSG(limit, a, msg) BT_GT_X32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_X32(limit, a) BT_GT_X32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_X64_AT(line, limit, a) BT_GT_X64_MSG_AT(line, limit, a, NULL)
#define BT_GT_X64_MSG(limit, a, msg) BT_GT_X64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT_X64(limit, a) BT_GT_X64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_GT_AT(line, limit, a) BT_GT_MSG_AT(line, limit, a, NULL)
#define BT_GT_MSG(limit, a, msg) BT_GT_MSG_AT(BT_LINE, limit, a, msg)
#define BT_GT(limit, a) BT_GT_MSG_AT(BT_LINE, limit, a, NULL)

/* The cast comes before the comparison, so an actual value beyond the signed range may fall under
   the limit: BT_LE_I8(10, 200) compares -56 <= 10 and passes. The bound is checked on the value as
   an int8_t and not on the operand as it was written. */
#define BT_LE_I8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int8_t, UnityStyleSigned8, UnityAtMost, limit, a, msg)
#define BT_LE_I16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int16_t, UnityStyleSigned16, UnityAtMost, limit, a, msg)
#define BT_LE_I32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int32_t, UnityStyleSigned32, UnityAtMost, limit, a, msg)
#define BT_LE_I64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int64_t, UnityStyleSigned64, UnityAtMost, limit, a, msg)
/* A negative operand turns large here: BT_LE_U8(10, -1) compares 255 <= 10 and fails. With the
   greatest value of the width as limit, 255 in this row, each actual value passes. */
#define BT_LE_U8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleUnsigned8, UnityAtMost, limit, a, msg)
#define BT_LE_U16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleUnsigned16, UnityAtMost, limit, a, msg)
#define BT_LE_U32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleUnsigned32, UnityAtMost, limit, a, msg)
#define BT_LE_U64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleUnsigned64, UnityAtMost, limit, a, msg)
/* The hexadecimal upper bounds are unsigned too: BT_LE_X8(0x7F, 0x80) fails as 128 <= 127, while
   the I8 form reads the same 0x80 as -128 and passes. */
#define BT_LE_X8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleHex8, UnityAtMost, limit, a, msg)
#define BT_LE_X16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleHex16, UnityAtMost, limit, a, msg)
#define BT_LE_X32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleHex32, UnityAtMost, limit, a, msg)
#define BT_LE_X64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleHex64, UnityAtMost, limit, a, msg)
/* A 64-bit operand widens the comparison for both sides. BT_LE(10, 0x10000000ALL) compares
   4294967306 <= 10 and fails, while BT_LE_U32 would cut the same operand to 10 and pass. */
#define BT_LE_MSG_AT(line, limit, a, msg) BT_ORDER_COMMON_(line, UnityAtMost, limit, a, msg)
/* The limit itself is accepted: BT_LE_I8(3, 3) passes and BT_LE_I8(3, 4) fails. Each _AT form
   exists for helpers that check for their caller, so that the line printed is the one handed in. */
#define BT_LE_I8_AT(line, limit, a) BT_LE_I8_MSG_AT(line, limit, a, NULL)
#define BT_LE_I8_MSG(limit, a, msg) BT_LE_I8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_I8(limit, a) BT_LE_I8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_I16_AT(line, limit, a) BT_LE_I16_MSG_AT(line, limit, a, NULL)
#define BT_LE_I16_MSG(limit, a, msg) BT_LE_I16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_I16(limit, a) BT_LE_I16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_I32_AT(line, limit, a) BT_LE_I32_MSG_AT(line, limit, a, NULL)
#define BT_LE_I32_MSG(limit, a, msg) BT_LE_I32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_I32(limit, a) BT_LE_I32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_I64_AT(line, limit, a) BT_LE_I64_MSG_AT(line, limit, a, NULL)
#define BT_LE_I64_MSG(limit, a, msg) BT_LE_I64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_I64(limit, a) BT_LE_I64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_U8_AT(line, limit, a) BT_LE_U8_MSG_AT(line, limit, a, NULL)
#define BT_LE_U8_MSG(limit, a, msg) BT_LE_U8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_U8(limit, a) BT_LE_U8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_U16_AT(line, limit, a) BT_LE_U16_MSG_AT(line, limit, a, NULL)
#define BT_LE_U16_MSG(limit, a, msg) BT_LE_U16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_U16(limit, a) BT_LE_U16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_U32_AT(line, limit, a) BT_LE_U32_MSG_AT(line, limit, a, NULL)
#define BT_LE_U32_MSG(limit, a, msg) BT_LE_U32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_U32(limit, a) BT_LE_U32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_U64_AT(line, limit, a) BT_LE_U64_MSG_AT(line, limit, a, NULL)
#define BT_LE_U64_MSG(limit, a, msg) BT_LE_U64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_U64(limit, a) BT_LE_U64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_X8_AT(line, limit, a) BT_LE_X8_MSG_AT(line, limit, a, NULL)
#define BT_LE_X8_MSG(limit, a, msg) BT_LE_X8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_X8(limit, a) BT_LE_X8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_X16_AT(line, limit, a) BT_LE_X16_MSG_AT(line, limit, a, NULL)
#define BT_LE_X16_MSG(limit, a, msg) BT_LE_X16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_X16(limit, a) BT_LE_X16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_X32_AT(line, limit, a) BT_LE_X32_MSG_AT(line, limit, a, NULL)
#define BT_LE_X32_MSG(limit, a, msg) BT_LE_X32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_X32(limit, a) BT_LE_X32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_X64_AT(line, limit, a) BT_LE_X64_MSG_AT(line, limit, a, NULL)
#define BT_LE_X64_MSG(limit, a, msg) BT_LE_X64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE_X64(limit, a) BT_LE_X64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LE_AT(line, limit, a) BT_LE_MSG_AT(line, limit, a, NULL)
#define BT_LE_MSG(limit, a, msg) BT_LE_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LE(limit, a) BT_LE_MSG_AT(BT_LINE, limit, a, NULL)

/* The strict upper bound. UnityLessThan is the last comparison code, and the function reads every
   higher code as this one too, so a new kind of comparison would need its own branch there and not
   just a new enumerator. With a limit of -128 the I8 form has no value left that passes. */
#define BT_LT_I8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int8_t, UnityStyleSigned8, UnityLessThan, limit, a, msg)
#define BT_LT_I16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int16_t, UnityStyleSigned16, UnityLessThan, limit, a, msg)
#define BT_LT_I32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int32_t, UnityStyleSigned32, UnityLessThan, limit, a, msg)
#define BT_LT_I64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, int64_t, UnityStyleSigned64, UnityLessThan, limit, a, msg)
/* With a limit of 0 an unsigned form fails for each actual value, and a limit can become 0 through
   the cast: BT_LT_U8(256, 5) compares 5 < 0 and fails. A bound of 256 for a byte has to be written
   as BT_LE_U8(255, ...) or checked at a greater width. */
#define BT_LT_U8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleUnsigned8, UnityLessThan, limit, a, msg)
#define BT_LT_U16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleUnsigned16, UnityLessThan, limit, a, msg)
#define BT_LT_U32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleUnsigned32, UnityLessThan, limit, a, msg)
#define BT_LT_U64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleUnsigned64, UnityLessThan, limit, a, msg)
#define BT_LT_X8_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint8_t, UnityStyleHex8, UnityLessThan, limit, a, msg)
#define BT_LT_X16_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint16_t, UnityStyleHex16, UnityLessThan, limit, a, msg)
#define BT_LT_X32_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint32_t, UnityStyleHex32, UnityLessThan, limit, a, msg)
#define BT_LT_X64_MSG_AT(line, limit, a, msg) \
  BT_ORDER_(line, uint64_t, UnityStyleHex64, UnityLessThan, limit, a, msg)
/* The mixing of signs follows C here as well: BT_LT(1u, -1) reads the actual value as 4294967295
   and fails, although -1 is less than 1 when both are signed. */
#define BT_LT_MSG_AT(line, limit, a, msg) BT_ORDER_COMMON_(line, UnityLessThan, limit, a, msg)
/* This suits an index against a size: BT_LT_I32(4, 3) passes and BT_LT_I32(4, 4) fails, since the
   limit is excluded. */
#define BT_LT_I8_AT(line, limit, a) BT_LT_I8_MSG_AT(line, limit, a, NULL)
#define BT_LT_I8_MSG(limit, a, msg) BT_LT_I8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_I8(limit, a) BT_LT_I8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_I16_AT(line, limit, a) BT_LT_I16_MSG_AT(line, limit, a, NULL)
#define BT_LT_I16_MSG(limit, a, msg) BT_LT_I16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_I16(limit, a) BT_LT_I16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_I32_AT(line, limit, a) BT_LT_I32_MSG_AT(line, limit, a, NULL)
#define BT_LT_I32_MSG(limit, a, msg) BT_LT_I32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_I32(limit, a) BT_LT_I32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_I64_AT(line, limit, a) BT_LT_I64_MSG_AT(line, limit, a, NULL)
#define BT_LT_I64_MSG(limit, a, msg) BT_LT_I64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_I64(limit, a) BT_LT_I64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_U8_AT(line, limit, a) BT_LT_U8_MSG_AT(line, limit, a, NULL)
#define BT_LT_U8_MSG(limit, a, msg) BT_LT_U8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_U8(limit, a) BT_LT_U8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_U16_AT(line, limit, a) BT_LT_U16_MSG_AT(line, limit, a, NULL)
#define BT_LT_U16_MSG(limit, a, msg) BT_LT_U16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_U16(limit, a) BT_LT_U16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_U32_AT(line, limit, a) BT_LT_U32_MSG_AT(line, limit, a, NULL)
#define BT_LT_U32_MSG(limit, a, msg) BT_LT_U32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_U32(limit, a) BT_LT_U32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_U64_AT(line, limit, a) BT_LT_U64_MSG_AT(line, limit, a, NULL)
#define BT_LT_U64_MSG(limit, a, msg) BT_LT_U64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_U64(limit, a) BT_LT_U64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_X8_AT(line, limit, a) BT_LT_X8_MSG_AT(line, limit, a, NULL)
#define BT_LT_X8_MSG(limit, a, msg) BT_LT_X8_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_X8(limit, a) BT_LT_X8_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_X16_AT(line, limit, a) BT_LT_X16_MSG_AT(line, limit, a, NULL)
#define BT_LT_X16_MSG(limit, a, msg) BT_LT_X16_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_X16(limit, a) BT_LT_X16_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_X32_AT(line, limit, a) BT_LT_X32_MSG_AT(line, limit, a, NULL)
#define BT_LT_X32_MSG(limit, a, msg) BT_LT_X32_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_X32(limit, a) BT_LT_X32_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_X64_AT(line, limit, a) BT_LT_X64_MSG_AT(line, limit, a, NULL)
#define BT_LT_X64_MSG(limit, a, msg) BT_LT_X64_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT_X64(limit, a) BT_LT_X64_MSG_AT(BT_LINE, limit, a, NULL)
#define BT_LT_AT(line, limit, a) BT_LT_MSG_AT(line, limit, a, NULL)
#define BT_LT_MSG(limit, a, msg) BT_LT_MSG_AT(BT_LINE, limit, a, msg)
#define BT_LT(limit, a) BT_LT_MSG_AT(BT_LINE, limit, a, NULL)

/* Both ends belong to the range. The actual value is cast like the bounds, so BT_IN_RANGE_I8(-10,
   10, 250) compares -6 with them and passes. */
#define BT_IN_RANGE_I8_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, int8_t, UnityStyleSigned8, low, high, a, msg)
#define BT_IN_RANGE_I16_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, int16_t, UnityStyleSigned16, low, high, a, msg)
#define BT_IN_RANGE_I32_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, int32_t, UnityStyleSigned32, low, high, a, msg)
#define BT_IN_RANGE_I64_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, int64_t, UnityStyleSigned64, low, high, a, msg)
/* A negative lower bound does not survive the unsigned cast: BT_IN_RANGE_U8(-1, 1, 0) has the
   bounds 255 and 1, and as low is then above high no value passes. For the same reason a range
   such as 250 to 5 is not taken as one that runs over the wrap from 255 to 0. */
#define BT_IN_RANGE_U8_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint8_t, UnityStyleUnsigned8, low, high, a, msg)
#define BT_IN_RANGE_U16_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint16_t, UnityStyleUnsigned16, low, high, a, msg)
#define BT_IN_RANGE_U32_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint32_t, UnityStyleUnsigned32, low, high, a, msg)
#define BT_IN_RANGE_U64_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint64_t, UnityStyleUnsigned64, low, high, a, msg)
/* The hexadecimal ranges are unsigned, so BT_IN_RANGE_X8(0x70, 0x90, 0x80) passes as 112 <= 128 <=
   144. In the I8 form the upper bound 0x90 would be -112 and the range would be empty. */
#define BT_IN_RANGE_X8_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint8_t, UnityStyleHex8, low, high, a, msg)
#define BT_IN_RANGE_X16_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint16_t, UnityStyleHex16, low, high, a, msg)
#define BT_IN_RANGE_X32_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint32_t, UnityStyleHex32, low, high, a, msg)
#define BT_IN_RANGE_X64_MSG_AT(line, low, high, a, msg) \
  BT_RANGE_(line, uint64_t, UnityStyleHex64, low, high, a, msg)
/* The type is worked out from all three operands at once, so one unsigned int decides for the
   others as well. In BT_IN_RANGE(-5, 5, 0u) the lower bound becomes 4294967291, the range is empty
   and the check fails. This differs from low <= a && a <= high in C, where each comparison
   converts only its own two operands. */
#define BT_IN_RANGE_MSG_AT(line, low, high, a, msg)                                  \
  UnityAssertNumberInRange64((int64_t)BT_INTEGER_(low), (int64_t)BT_INTEGER_(high),  \
                             (int64_t)BT_INTEGER_(a), (msg), (UnityLine)(line),      \
                             BT_COMMON_STYLE_(BT_INTEGER_(low) | BT_INTEGER_(high) |  \
                                              BT_INTEGER_(a)))
/* BT_IN_RANGE_I8(1, 5, 5) passes and BT_IN_RANGE_I8(1, 5, 6) fails. The checked value comes after
   both bounds, and a failure prints low, high and actual in that order. */
#define BT_IN_RANGE_I8_AT(line, low, high, a) BT_IN_RANGE_I8_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_I8_MSG(low, high, a, msg) BT_IN_RANGE_I8_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_I8(low, high, a) BT_IN_RANGE_I8_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_I16_AT(line, low, high, a) BT_IN_RANGE_I16_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_I16_MSG(low, high, a, msg) BT_IN_RANGE_I16_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_I16(low, high, a) BT_IN_RANGE_I16_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_I32_AT(line, low, high, a) BT_IN_RANGE_I32_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_I32_MSG(low, high, a, msg) BT_IN_RANGE_I32_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_I32(low, high, a) BT_IN_RANGE_I32_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_I64_AT(line, low, high, a) BT_IN_RANGE_I64_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_I64_MSG(low, high, a, msg) BT_IN_RANGE_I64_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_I64(low, high, a) BT_IN_RANGE_I64_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_U8_AT(line, low, high, a) BT_IN_RANGE_U8_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_U8_MSG(low, high, a, msg) BT_IN_RANGE_U8_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_U8(low, high, a) BT_IN_RANGE_U8_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_U16_AT(line, low, high, a) BT_IN_RANGE_U16_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_U16_MSG(low, high, a, msg) BT_IN_RANGE_U16_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_U16(low, high, a) BT_IN_RANGE_U16_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_U32_AT(line, low, high, a) BT_IN_RANGE_U32_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_U32_MSG(low, high, a, msg) BT_IN_RANGE_U32_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_U32(low, high, a) BT_IN_RANGE_U32_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_U64_AT(line, low, high, a) BT_IN_RANGE_U64_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_U64_MSG(low, high, a, msg) BT_IN_RANGE_U64_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_U64(low, high, a) BT_IN_RANGE_U64_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_X8_AT(line, low, high, a) BT_IN_RANGE_X8_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_X8_MSG(low, high, a, msg) BT_IN_RANGE_X8_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_X8(low, high, a) BT_IN_RANGE_X8_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_X16_AT(line, low, high, a) BT_IN_RANGE_X16_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_X16_MSG(low, high, a, msg) BT_IN_RANGE_X16_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_X16(low, high, a) BT_IN_RANGE_X16_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_X32_AT(line, low, high, a) BT_IN_RANGE_X32_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_X32_MSG(low, high, a, msg) BT_IN_RANGE_X32_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_X32(low, high, a) BT_IN_RANGE_X32_MSG_AT(BT_LINE, low, high, a, NULL)
#define BT_IN_RANGE_X64_AT(line, low, high, a) BT_IN_RANGE_X64_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_X64_MSG(low, high, a, msg) BT_IN_RANGE_X64_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE_X64(low, high, a) BT_IN_RANGE_X64_MSG_AT(BT_LINE, low, high, a, NULL)
/* The bounds are not cut to a narrow type here: BT_IN_RANGE(0, 256, 5) passes, where the U8 form
   would turn 256 into 0 and fail. */
#define BT_IN_RANGE_AT(line, low, high, a) BT_IN_RANGE_MSG_AT(line, low, high, a, NULL)
#define BT_IN_RANGE_MSG(low, high, a, msg) BT_IN_RANGE_MSG_AT(BT_LINE, low, high, a, msg)
#define BT_IN_RANGE(low, high, a) BT_IN_RANGE_MSG_AT(BT_LINE, low, high, a, NULL)

/* ---- Floating values within a tolerance. ---- */

#define BT_NEAR_FLOAT_MSG_AT(line, d, e, a, msg) \
  UnityAssertFloatsWithin((float)(d), (float)(e), (float)(a), (msg), (UnityLine)(line))
/* The floating checks cast instead of using BT_INTEGER_, so integer operands are accepted and
   converted. The choice of form matters for precision: 16777217 cast to float is 16777216, so
   BT_NEAR_FLOAT(0, 16777216, 16777217) passes, while BT_NEAR_DOUBLE keeps the difference of 1 and
   fails. */
#define BT_NEAR_DOUBLE_MSG_AT(line, d, e, a, msg) \
  UnityAssertDoublesWithin((double)(d), (double)(e), (double)(a), (msg), (UnityLine)(line))
/* BT_NEAR_FLOAT(0.5f, 10, 10.25f) passes, as the distance 0.25 is within 0.5. The sign of the
   tolerance is ignored, unlike in the signed integer forms, where a negative delta fails each
   pair. A failure line carries no values, so a message is the place to say which quantity was
   meant. */
#define BT_NEAR_FLOAT_AT(line, d, e, a) BT_NEAR_FLOAT_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_FLOAT_MSG(d, e, a, msg) BT_NEAR_FLOAT_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_FLOAT(d, e, a) BT_NEAR_FLOAT_MSG_AT(BT_LINE, d, e, a, NULL)
/* A tolerance of 0 asks for equal values. It still accepts -0.0 against 0.0, whose distance is 0,
   and two NaNs, which the check lets pass although they do not compare equal in C. */
#define BT_NEAR_DOUBLE_AT(line, d, e, a) BT_NEAR_DOUBLE_MSG_AT(line, d, e, a, NULL)
#define BT_NEAR_DOUBLE_MSG(d, e, a, msg) BT_NEAR_DOUBLE_MSG_AT(BT_LINE, d, e, a, msg)
#define BT_NEAR_DOUBLE(d, e, a) BT_NEAR_DOUBLE_MSG_AT(BT_LINE, d, e, a, NULL)

/* ---- Texts and pointers. ---- */

#define BT_EQ_STR_MSG_AT(line, e, a, msg) UnityAssertEqualString((e), (a), (msg), (UnityLine)(line))
/* The two texts are passed without a cast, so the compiler still checks that they are character
   pointers. A null text equals only another null: BT_EQ_STR(NULL, "") fails, and the line shows
   NULL without quotes beside an empty quoted text. */
#define BT_EQ_STR_AT(line, e, a) BT_EQ_STR_MSG_AT(line, e, a, NULL)
#define BT_EQ_STR_MSG(e, a, msg) BT_EQ_STR_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_STR(e, a) BT_EQ_STR_MSG_AT(BT_LINE, e, a, NULL)
/* The casts let object pointers of different types be compared. The addresses are compared and not
   what they point to, so two separate arrays that both hold "on" fail here and pass in BT_EQ_STR. */
#define BT_EQ_PTR_MSG_AT(line, e, a, msg) \
  UnityAssertEqualPointer((const void*)(e), (const void*)(a), (msg), (UnityLine)(line))
#define BT_EQ_PTR_AT(line, e, a) BT_EQ_PTR_MSG_AT(line, e, a, NULL)
#define BT_EQ_PTR_MSG(e, a, msg) BT_EQ_PTR_MSG_AT(BT_LINE, e, a, msg)
#define BT_EQ_PTR(e, a) BT_EQ_PTR_MSG_AT(BT_LINE, e, a, NULL)
/* NULL takes the place of the expected address, so the failure line has the form of a pointer
   comparison: the null prints as hexadecimal digits and not as the word NULL, followed by the
   address that was found. */
#define BT_NULL_MSG_AT(line, p, msg) BT_EQ_PTR_MSG_AT(line, NULL, p, msg)
#define BT_NULL_AT(line, p) BT_NULL_MSG_AT(line, p, NULL)
#define BT_NULL_MSG(p, msg) BT_NULL_MSG_AT(BT_LINE, p, msg)
#define BT_NULL(p) BT_NULL_MSG_AT(BT_LINE, p, NULL)

/* ---- Arrays of count elements and memory. ---- */

/* The elements must be integers of the macro's width: an array of
   uint16_t given to BT_EQ_ARRAY_U8, or of float to BT_EQ_ARRAY_I32, does
   not compile. */
#define BT_EQ_ARRAY_(line, width, style, e, a, n, msg)                                          \
  UnityAssertEqualIntArray(BT_ELEMENTS_OF_WIDTH_(e, width), BT_ELEMENTS_OF_WIDTH_(a, width), \
                           (uint32_t)BT_INTEGER_(n), (msg), (UnityLine)(line), (style))

/* The width number and the style must name the same size. The number lets the macro check the
   element type when compiling, while the function takes its step through the arrays from the
   style. The sign is not checked: an array of uint8_t compiles here too, and an element of 200
   prints as -56. */
#define BT_EQ_ARRAY_I8_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 1, UnityStyleSigned8, e, a, n, msg)
#define BT_EQ_ARRAY_I16_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 2, UnityStyleSigned16, e, a, n, msg)
/* The family ends at 32 bits because UnityAssertEqualIntArray takes 4 bytes for every style other
   than the 8- and 16-bit ones. A row with a 64-bit style would compare only the first half of the
   arrays' bytes; such arrays can be compared with BT_EQ_MEM_ARRAY instead. */
#define BT_EQ_ARRAY_I32_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 4, UnityStyleSigned32, e, a, n, msg)
#define BT_EQ_ARRAY_U8_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 1, UnityStyleUnsigned8, e, a, n, msg)
#define BT_EQ_ARRAY_U16_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 2, UnityStyleUnsigned16, e, a, n, msg)
#define BT_EQ_ARRAY_U32_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 4, UnityStyleUnsigned32, e, a, n, msg)
#define BT_EQ_ARRAY_X8_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 1, UnityStyleHex8, e, a, n, msg)
#define BT_EQ_ARRAY_X16_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 2, UnityStyleHex16, e, a, n, msg)
#define BT_EQ_ARRAY_X32_MSG_AT(line, e, a, n, msg) BT_EQ_ARRAY_(line, 4, UnityStyleHex32, e, a, n, msg)
/* The tolerance grows with the expected element: around 100 it is 0.001, so 100.0005 passes and
   100.01 fails. BT_ELEMENTS_OF_FLOAT_ compares sizes only, so an array of 4-byte integers gets
   through it and is left to the compiler's check of the const float* parameter. */
#define BT_EQ_ARRAY_FLOAT_MSG_AT(line, e, a, n, msg)                                    \
  UnityAssertEqualFloatArray(BT_ELEMENTS_OF_FLOAT_(e), BT_ELEMENTS_OF_FLOAT_(a), (uint32_t)(n), \
                             (msg), (UnityLine)(line))
/* The arrays hold pointers, and it is the texts behind them that are compared, so equal texts at
   different addresses match. Two null entries at the same position match as well. */
#define BT_EQ_ARRAY_STR_MSG_AT(line, e, a, n, msg) \
  UnityAssertEqualStringArray((e), (a), (uint32_t)(n), (msg), (UnityLine)(line))
/* The count is a number of elements and not of bytes: for two uint32_t arrays of 4 elements it is
   4. Passing sizeof of the array, 16 in that case, would read past the end of both. */
#define BT_EQ_ARRAY_I8_AT(line, e, a, n) BT_EQ_ARRAY_I8_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_I8_MSG(e, a, n, msg) BT_EQ_ARRAY_I8_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_I8(e, a, n) BT_EQ_ARRAY_I8_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_I16_AT(line, e, a, n) BT_EQ_ARRAY_I16_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_I16_MSG(e, a, n, msg) BT_EQ_ARRAY_I16_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_I16(e, a, n) BT_EQ_ARRAY_I16_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_I32_AT(line, e, a, n) BT_EQ_ARRAY_I32_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_I32_MSG(e, a, n, msg) BT_EQ_ARRAY_I32_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_I32(e, a, n) BT_EQ_ARRAY_I32_MSG_AT(BT_LINE, e, a, n, NULL)
/* Only the first difference is reported: for {1, 2, 3} against {1, 5, 6} the line speaks of the
   pair 2 and 5, and the pair 3 and 6 shows up once the first is mended. */
#define BT_EQ_ARRAY_U8_AT(line, e, a, n) BT_EQ_ARRAY_U8_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_U8_MSG(e, a, n, msg) BT_EQ_ARRAY_U8_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_U8(e, a, n) BT_EQ_ARRAY_U8_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_U16_AT(line, e, a, n) BT_EQ_ARRAY_U16_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_U16_MSG(e, a, n, msg) BT_EQ_ARRAY_U16_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_U16(e, a, n) BT_EQ_ARRAY_U16_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_U32_AT(line, e, a, n) BT_EQ_ARRAY_U32_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_U32_MSG(e, a, n, msg) BT_EQ_ARRAY_U32_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_U32(e, a, n) BT_EQ_ARRAY_U32_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_X8_AT(line, e, a, n) BT_EQ_ARRAY_X8_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_X8_MSG(e, a, n, msg) BT_EQ_ARRAY_X8_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_X8(e, a, n) BT_EQ_ARRAY_X8_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_X16_AT(line, e, a, n) BT_EQ_ARRAY_X16_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_X16_MSG(e, a, n, msg) BT_EQ_ARRAY_X16_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_X16(e, a, n) BT_EQ_ARRAY_X16_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_X32_AT(line, e, a, n) BT_EQ_ARRAY_X32_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_X32_MSG(e, a, n, msg) BT_EQ_ARRAY_X32_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_X32(e, a, n) BT_EQ_ARRAY_X32_MSG_AT(BT_LINE, e, a, n, NULL)
/* A count of 0 fails even when both arrays are null, because the count is looked at first. Code
   that computes the count therefore cannot pass by comparing nothing. */
#define BT_EQ_ARRAY_FLOAT_AT(line, e, a, n) BT_EQ_ARRAY_FLOAT_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_FLOAT_MSG(e, a, n, msg) BT_EQ_ARRAY_FLOAT_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_FLOAT(e, a, n) BT_EQ_ARRAY_FLOAT_MSG_AT(BT_LINE, e, a, n, NULL)
#define BT_EQ_ARRAY_STR_AT(line, e, a, n) BT_EQ_ARRAY_STR_MSG_AT(line, e, a, n, NULL)
#define BT_EQ_ARRAY_STR_MSG(e, a, n, msg) BT_EQ_ARRAY_STR_MSG_AT(BT_LINE, e, a, n, msg)
#define BT_EQ_ARRAY_STR(e, a, n) BT_EQ_ARRAY_STR_MSG_AT(BT_LINE, e, a, n, NULL)

/* One block of length bytes, or count blocks of length bytes each. */
#define BT_EQ_MEM_ARRAY_MSG_AT(line, e, a, length, n, msg) \
  UnityAssertEqualMemory((e), (a), (uint32_t)(length), (uint32_t)(n), (msg), (UnityLine)(line))
/* A single block is an array of one element, which also keeps the element number out of the
   failure line. All bytes count, including the padding between the members of a struct, so two
   structs with equal members can differ here unless their padding was set alike. */
#define BT_EQ_MEM_MSG_AT(line, e, a, length, msg) BT_EQ_MEM_ARRAY_MSG_AT(line, e, a, length, 1, msg)
/* The length of one block comes before the number of blocks. With a length of 4 and a count of 3
   the same 12 bytes are compared as by BT_EQ_MEM with a length of 12, but a failure also tells
   which block differs. */
#define BT_EQ_MEM_ARRAY_AT(line, e, a, length, n) BT_EQ_MEM_ARRAY_MSG_AT(line, e, a, length, n, NULL)
#define BT_EQ_MEM_ARRAY_MSG(e, a, length, n, msg) BT_EQ_MEM_ARRAY_MSG_AT(BT_LINE, e, a, length, n, msg)
#define BT_EQ_MEM_ARRAY(e, a, length, n) BT_EQ_MEM_ARRAY_MSG_AT(BT_LINE, e, a, length, n, NULL)
#define BT_EQ_MEM_AT(line, e, a, length) BT_EQ_MEM_MSG_AT(line, e, a, length, NULL)
#define BT_EQ_MEM_MSG(e, a, length, msg) BT_EQ_MEM_MSG_AT(BT_LINE, e, a, length, msg)
#define BT_EQ_MEM(e, a, length) BT_EQ_MEM_MSG_AT(BT_LINE, e, a, length, NULL)

/* ---- Verdicts. ---- */

#define BT_FAIL_MSG_AT(line, msg) UnityFail((msg), (UnityLine)(line))
/* Without a message the line ends in "FAIL" with no colon after it. In a running test that has not
   yet failed or been ignored the call does not return, so the statements behind it are not
   reached. */
#define BT_FAIL_AT(line) BT_FAIL_MSG_AT(line, NULL)
#define BT_FAIL_MSG(msg) BT_FAIL_MSG_AT(BT_LINE, msg)
#define BT_FAIL() BT_FAIL_MSG_AT(BT_LINE, NULL)
/* Ignoring leaves the test through the same jump as a failure, but it counts separately, and
   tearDown is then skipped. Anything that setUp acquired and tearDown releases stays in place, so
   the ignore belongs at the start of a test that needs no cleaning up. */
#define BT_IGNORE_MSG_AT(line, msg) UnityIgnore((msg), (UnityLine)(line))
#define BT_IGNORE_AT(line) BT_IGNORE_MSG_AT(line, NULL)
#define BT_IGNORE_MSG(msg) BT_IGNORE_MSG_AT(BT_LINE, msg)
#define BT_IGNORE() BT_IGNORE_MSG_AT(BT_LINE, NULL)

/* ---- Context: a label that every later FAIL line of the test ends with,
   ". Context: <text>" or ". Context: <text> <n>", until it changes, is
   cleared or the test ends. The text must outlive the test.

     BT_CONTEXT_N("channel", 3);    a failure's line then ends ". Context: channel 3" ---- */

#define BT_CONTEXT(text) UnitySetContext(text)
/* The number is kept as an int32_t and printed in signed decimal, so a wider one loses its upper
   half: 4294967299 shows as 3. No line is taken, since setting a label prints nothing; a later
   failing check brings its own line. */
#define BT_CONTEXT_N(text, n) UnitySetContextNumber((text), (int32_t)BT_INTEGER_(n))
/* A null text removes the label. Code whose label lies in storage that is about to end, such as a
   local buffer, has to clear it first, because the framework keeps the pointer and reads it at the
   next failure. */
#define BT_CONTEXT_CLEAR() UnitySetContext(NULL)

/* ---- Expectations: a call of a mocked function, recorded at this line
   by <function>_CMockExpect or <function>_CMockExpectAndReturn, for a
   hand-written or a generated mock alike.

     BT_CALL(Led_on);                       Led_on_CMockExpect(line)
     BT_CALL(Timer_wait, 500);              Timer_wait_CMockExpect(line, 500)
     BT_CALL_RETURNS(Gpio_read, Pin, 1);    Gpio_read_CMockExpectAndReturn(line, Pin, 1)

   Any other recording function <function>_CMock<what> that takes the line
   first is called by BT_RECORD:

     BT_RECORD(I2c_status, Repeat, 3);      I2c_status_CMockRepeat(line, 3)

   BT_CALL takes the function's name and up to 16 arguments, BT_RECORD the
   name, what and up to 15. Their _AT forms take a line first. ---- */

#define BT_CALL_RETURNS(f, ...) BT_RECORD_N_(BT_LINE, f, ExpectAndReturn, __VA_ARGS__)
/* No choice between two forms is needed here, since a recorded return value means that at least
   one argument follows the name. The value goes last: Gpio_read, Pin, 1 becomes
   Gpio_read_CMockExpectAndReturn(line, Pin, 1). */
#define BT_CALL_RETURNS_AT(line, f, ...) BT_RECORD_N_(line, f, ExpectAndReturn, __VA_ARGS__)

/* The function name is part of the variable arguments and not a parameter of its own.
   BT_CALL(Led_on) thus still gives the ellipsis one argument, which C before C23 requires. */
#define BT_CALL(...) BT_CALL_AT(BT_LINE, __VA_ARGS__)
/* The arguments push the list of candidates to the right, and BT_PICK_ takes what lands in place
   18. With Led_on alone the 16 BT_CALL_N_ fill places 2 to 17 and BT_CALL_0_ is 18th; with
   Timer_wait, 500 the last BT_CALL_N_ is. The name and 16 arguments reach the first BT_CALL_N_,
   and one more would put the caller's own argument in that place. The chosen macro is then applied
   to the line and the same arguments. */
#define BT_CALL_AT(line, ...)                                                    \
  BT_PICK_(__VA_ARGS__, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, \
           BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_,  \
           BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_N_, BT_CALL_0_,  \
           unused)(line, __VA_ARGS__)
/* The form for a function without parameters. It is separate because BT_CALL_N_ would leave a
   comma before an empty list, as in Led_on_CMockExpect(line, ), which does not compile. */
#define BT_CALL_0_(line, f) BT_RECORD_0_(line, f, Expect)
/* Here the name is split off from the other arguments: Timer_wait, 500 gives f as Timer_wait and
   500 as the rest, and the result is Timer_wait_CMockExpect((UnityLine)(line), 500). */
#define BT_CALL_N_(line, f, ...) BT_RECORD_N_(line, f, Expect, __VA_ARGS__)

#define BT_RECORD(...) BT_RECORD_AT(BT_LINE, __VA_ARGS__)
/* This counts as BT_CALL_AT does, but two arguments, the function and the kind of record, are
   always there. The list therefore holds 15 BT_RECORD_N_, one fewer: with two arguments they fill
   places 3 to 17 and BT_RECORD_0_ is 18th. Adding or removing a candidate shifts every choice, so
   this list, BT_CALL_AT's and the parameters of BT_PICK_ have to change together. */
#define BT_RECORD_AT(line, ...)                                                       \
  BT_PICK_(__VA_ARGS__, BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_,         \
           BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_,         \
           BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_, BT_RECORD_N_,         \
           BT_RECORD_N_, BT_RECORD_0_, unused)(line, __VA_ARGS__)
/* The name of the recording function is pasted together, so a function without a matching
   declaration stops the compile or the link at this call. The name passes through outer macros
   first, which expand it: if the function's name is itself defined as an object-like macro, the
   replacement is what gets pasted. The line is cut to 16 bits, so 65537 is recorded as 1. */
#define BT_RECORD_0_(line, f, what) f##_CMock##what((UnityLine)(line))
/* I2c_status, Repeat, 3 becomes I2c_status_CMockRepeat((UnityLine)(line), 3). The arguments are
   handed on without a cast or a check, so the parameter types of the recording function decide
   what is accepted. */
#define BT_RECORD_N_(line, f, what, ...) f##_CMock##what((UnityLine)(line), __VA_ARGS__)

/* The 18th argument: the form without arguments when only the name (and
   what) are given, else the form with arguments. The trailing one keeps
   the variable part non-empty. */
#define BT_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, \
                 _16, _17, name, ...)                                             \
  name

/* A table of rows as the generated runner reaches it: the first row, the
   size of one and their number. */
typedef struct UnityRows {
  /* Typed as void because every table has its own row type. It points at the table itself and
     copies nothing, so the table must exist for as long as the rows are run. */
  const void* First;
  /* In bytes, as sizeof gives it with any padding, so row i starts i * Size bytes after First.
     Code that does not know the row's type can step through the table with this alone. */
  uint32_t Size;
  /* The number of rows and not of bytes: a table of 24 bytes with rows of 8 has a count of 3. The
     last row is therefore number Count - 1. */
  uint32_t Count;
} UnityRows;

/* Placed right before a test that takes one pointer to a row, it makes
   the test run once per row of table, a static const array at file scope:

     BT_PARAMS(kMeasures)
     void test_Sensor_measure(const Measure* row) { ... }

   Each row is a test of its own, test_Sensor_measure[high] after the row's
   first member where that is a text, else test_Sensor_measure[0]. It
   defines table##_BTRows with C linkage, which the runner reads, and gives
   the test that follows C linkage too, so the runner can call it without
   knowing the row's type; no semicolon follows it. */
#ifdef __cplusplus
#define BT_PARAMS(table)                                                            \
  extern "C" const UnityRows table##_BTRows;                                        \
  const UnityRows table##_BTRows = {table, (uint32_t)sizeof table[0],              \
                                    (uint32_t)(sizeof table / sizeof table[0])};    \
  extern "C"
#else
/* The macro ends in a bare extern that joins the declaration of the test after it, so nothing may
   stand between the two. The table must be a true array: for a pointer, sizeof would give the
   pointer's size and a wrong count. The record has external linkage even when the table is static,
   so two tables of the same name in one program clash at link time, and one table can serve only
   one BT_PARAMS. */
#define BT_PARAMS(table)                                                            \
  extern const UnityRows table##_BTRows;                                            \
  const UnityRows table##_BTRows = {table, (uint32_t)sizeof table[0],              \
                                    (uint32_t)(sizeof table / sizeof table[0])};    \
  extern
#endif

#ifdef __cplusplus
}
#endif

#endif /* UNITY_CHECKS_H */
