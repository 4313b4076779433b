// The 64-bit printing, the width-cast equality and order checks, the
// pointer check and the double precision tolerance check: printed forms
// byte for byte.
#include <stdint.h>

#include <limits>
#include <string>

#include "CheckSupport.h"
#include "Support.h"
#include "unity.h"

namespace {

// The inputs of the printers and checks travel through these file-wide variables, because the
// functions handed to Capture and ExpectCheck take no arguments. A test walks a table of rows,
// stores a row or its values here, then passes on the small function that reads them and makes one
// framework call. Storing must come first, or the call works on the previous row. Printer tests
// compare the captured text; check tests name the failure detail they expect, or null for a pass.
int64_t g_signed;
uint64_t g_unsigned;
// Signed, so that a row can ask for a negative count of digits.
int8_t g_digits;
const void* g_pointer;

void PrintSigned(void) { UnityPrintNumber64(g_signed); }
void PrintUnsigned(void) { UnityPrintNumberUnsigned64(g_unsigned); }
void PrintHex(void) { UnityPrintNumberHex64(g_unsigned, g_digits); }
void PrintPointer(void) { UnityPrintPointer(g_pointer); }

// Values are held as signed 64-bit whatever the style, so an unsigned row writes its large values
// as negatives: -1 under UnityStyleUnsigned64 stands for 18446744073709551615.
struct Number64Case {
  int64_t expected, actual;
  UnityNumberStyle style;
  const char* detail;  // null: passes
};
// Points at the current row of the test's table, which must stay alive until ExpectCheck is done.
const Number64Case* g_number;
void CheckNumber64(void) {
  UnityAssertEqualNumber64(g_number->expected, g_number->actual, g_checkMessage,
                           kCheckLine, g_number->style);
  // Reached only when the assertion comes back to its caller. A check that leaves by a jump skips
  // this line, so the flag tells a return from an exit.
  g_checkReturned = 1;
}

struct Within64Case {
  // The style also decides how delta is read: -1 is a negative distance in a signed style and 2^64
  // - 1 in an unsigned 64-bit one.
  int64_t delta, expected, actual;
  UnityNumberStyle style;
  const char* detail;  // null: passes
};
const Within64Case* g_within;
void CheckWithin64(void) {
  UnityAssertNumbersWithin64(g_within->delta, g_within->expected,
                             g_within->actual, g_checkMessage, kCheckLine,
                             g_within->style);
  g_checkReturned = 1;
}

// One row type serves both order checks. CheckCompare64 takes low as the threshold and never reads
// high; CheckInRange64 takes low and high as the two ends.
struct OrderCase {
  UnityComparison comparison;  // ignored by the range rows
  int64_t low, high, actual;   // high: the range rows only
  UnityNumberStyle style;
  const char* detail;  // null: passes
};
const OrderCase* g_order;
void CheckCompare64(void) {
  // The threshold goes before the actual value, and the relation is read from the actual value's
  // side: UnityAtLeast with low 5 and actual 4 fails, since 4 is not at least 5.
  UnityAssertCompareNumber64(g_order->comparison, g_order->low, g_order->actual,
                             g_checkMessage, kCheckLine, g_order->style);
  g_checkReturned = 1;
}
void CheckInRange64(void) {
  UnityAssertNumberInRange64(g_order->low, g_order->high, g_order->actual,
                             g_checkMessage, kCheckLine, g_order->style);
  g_checkReturned = 1;
}

// Two plain pointers instead of a row pointer, because the row type of the pointer test is an
// unnamed struct local to that test.
const void* g_expectedPointer;
const void* g_actualPointer;
void CheckPointer(void) {
  UnityAssertEqualPointer(g_expectedPointer, g_actualPointer, g_checkMessage,
                          kCheckLine);
  g_checkReturned = 1;
}

// A row says only whether it passes; name describes it in the trace, where a printed NaN or
// infinity would explain little.
struct DoubleCase {
  double delta, expected, actual;
  bool passes;
  const char* name;
};
const DoubleCase* g_double;
void CheckDoubles(void) {
  UnityAssertDoublesWithin(g_double->delta, g_double->expected,
                           g_double->actual, g_checkMessage, kCheckLine);
  g_checkReturned = 1;
}

// The expected hex form of an address, built without the framework.
std::string HexOf(uintptr_t value) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string digits;
  // Takes the lowest four bits first and puts each digit in front of the earlier ones. The count
  // is fixed by the pointer size, so leading zeros stay: with 8-byte pointers 0x1A gives A, then
  // 1, then fourteen zeros.
  for (size_t i = 0; i < 2 * sizeof(void*); ++i, value >>= 4) {
    digits.insert(digits.begin(), kHex[value & 0xF]);
  }
  return "0x" + digits;
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The signed rows include both ends of the type; INT64_MIN has no positive counterpart in int64_t,
// so negating it as a signed value would overflow. In the unsigned rows, 10 is the first value
// with two digits, and 10^19 is the largest power of ten that 64 bits hold.
TEST_F(UnityFixture, PrintNumber64CoversTheWholeRange) {
  static const struct {
    int64_t value;
    const char* printed;
  } kSigned[] = {
      {0, "0"},
      {-1, "-1"},
      {4294967296LL, "4294967296"},  // beyond 32 bits
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},  // magnitude taken unsigned
  };
  for (const auto& c : kSigned) {
    SCOPED_TRACE(c.printed);
    g_signed = c.value;
    EXPECT_EQ(c.printed, Capture(PrintSigned));
  }
  static const struct {
    uint64_t value;
    const char* printed;
  } kUnsigned[] = {
      {0u, "0"},
      {10u, "10"},
      {10000000000000000000u, "10000000000000000000"},  // the largest divisor
      {UINT64_MAX, "18446744073709551615"},             // divisor must not overflow
  };
  for (const auto& c : kUnsigned) {
    SCOPED_TRACE(c.printed);
    g_unsigned = c.value;
    EXPECT_EQ(c.printed, Capture(PrintUnsigned));
  }
}

// The count picks the lowest digits and may pass the width of the value. With 18 digits the first
// two lie above bit 63, and C leaves a shift of a 64-bit value by 64 or more undefined, so these
// must come out as 0 without such a shift. A count of zero or less leaves just the prefix.
TEST_F(UnityFixture, PrintNumberHex64PrintsExactlyTheCountOfDigits) {
  static const struct {
    uint64_t value;
    int8_t digits;
    const char* printed;
  } kCases[] = {
      {0x0123456789ABCDEFu, 16, "0x0123456789ABCDEF"},
      {0xFEDCBA9876543210u, 16, "0xFEDCBA9876543210"},
      {0xFEDCBA9876543210u, 4, "0x3210"},  // higher digits dropped
      {0xFFFFFFFFFFFFFFFFu, 18, "0x00FFFFFFFFFFFFFFFF"},  // above bit 63: 0
      {5u, 0, "0x"},
      {5u, -3, "0x"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_unsigned = c.value;
    g_digits = c.digits;
    EXPECT_EQ(c.printed, Capture(PrintHex));
  }
}

TEST_F(UnityFixture, PrintPointerShowsEveryDigitOfTheAddress) {
  static const int kObject = 0;
  // Null needs every leading zero and UINTPTR_MAX sets every bit; the object gives an ordinary
  // address between them.
  const void* const kPointers[] = {nullptr, &kObject, (const void*)UINTPTR_MAX};
  for (const void* p : kPointers) {
    g_pointer = p;
    const std::string expected = HexOf((uintptr_t)p);
    // Checks the helper's own length first, 18 characters with 8-byte pointers, so that a short
    // expected text cannot agree with an equally short print.
    EXPECT_EQ(2 + 2 * sizeof(void*), expected.size());
    EXPECT_EQ(expected, Capture(PrintPointer));
  }
}

// Rows come in pairs around the cast. At 8 bits 0x1FF and 0x2FF both become 0xFF and pass, while
// 0x2FE becomes 0xFE and fails. Signedness changes only the printed form: 0x80 reads as -128 in
// the signed style and 128 in the unsigned one.
TEST_F(UnityFixture, AssertEqualNumber64ComparesAtTheStylesWidth) {
  static const Number64Case kCases[] = {
      {INT64_MIN, INT64_MIN, UnityStyleSigned64, nullptr},
      {1, 2, UnityStyleSigned64, " Expected 1 Was 2"},
      {INT64_MIN, INT64_MAX, UnityStyleSigned64,
       " Expected -9223372036854775808 Was 9223372036854775807"},
      {-1, 0, UnityStyleUnsigned64, " Expected 18446744073709551615 Was 0"},
      {0x100000000LL, 0, UnityStyleHex64,  // a difference above bit 31 counts
       " Expected 0x0000000100000000 Was 0x0000000000000000"},
      // Both values are cast to the width first: only printed bits compare.
      {0x100, 0, UnityStyleHex8, nullptr},
      {0x1FF, 0x2FF, UnityStyleUnsigned8, nullptr},
      {0x1FF, 0x2FE, UnityStyleHex8, " Expected 0xFF Was 0xFE"},
      {0xFF, -1, UnityStyleSigned8, nullptr},  // both are -1 at one byte
      {0x80, 0x7F, UnityStyleSigned8, " Expected -128 Was 127"},
      {0x80, 0x7F, UnityStyleUnsigned8, " Expected 128 Was 127"},
      {0x18000, 0x8000, UnityStyleSigned16, nullptr},
      {0x18000, 0x7FFF, UnityStyleSigned16, " Expected -32768 Was 32767"},
      {-1, 0xFFFF, UnityStyleUnsigned16, nullptr},
      {-1, 0xFFFE, UnityStyleHex16, " Expected 0xFFFF Was 0xFFFE"},
      {0x1FFFFFFFFLL, -1, UnityStyleSigned32, nullptr},
      {0x1FFFFFFFFLL, 0, UnityStyleUnsigned32, " Expected 4294967295 Was 0"},
      {0x1FFFFFFFFLL, 0, UnityStyleHex32, " Expected 0xFFFFFFFF Was 0x00000000"},
      {3, 4, UnityStyleIndex, " Expected 3 Was 4"},
      // A width other than 1, 2, 4 or 8 compares all 64 bits.
      {0x100000000LL, 0, 0x43,
       " Expected 0x0000000100000000 Was 0x0000000000000000"},
  };
  for (const Number64Case& c : kCases) {
    // std::hex stays in force once streamed, so it comes after the values, which print in decimal.
    // The cast to int prints the style as a number even if its type is as small as a character.
    SCOPED_TRACE(testing::Message() << c.expected << " " << c.actual
                                    << " style 0x" << std::hex << (int)c.style);
    g_number = &c;
    ExpectCheck(CheckNumber64, c.detail);
  }
}

// A signed subtraction would go wrong at the ends: INT64_MAX minus INT64_MIN wraps to -1, which is
// below any delta of 0 or more and would pass. The unsigned row with 0 and -1 shows the style at
// work too: the distance is 2^64 - 1 and fails under delta 1, though the signed reading would give
// 1 and pass.
TEST_F(UnityFixture, AssertNumbersWithin64MeasuresTheExactDistance) {
  static const Within64Case kCases[] = {
      {1, INT64_MAX, INT64_MAX - 1, UnityStyleSigned64, nullptr},
      {0, 5, 5, UnityStyleSigned64, nullptr},
      // The distance of the two ends is 2^64 - 1: exact, no overflow.
      {INT64_MAX, INT64_MIN, INT64_MAX, UnityStyleSigned64,
       " Values Not Within Delta 9223372036854775807 Expected -9223372036854775808"
       " Was 9223372036854775807"},
      {-1, 0, 0, UnityStyleSigned64,  // a negative signed delta fails every pair
       " Values Not Within Delta -1 Expected 0 Was 0"},
      {-1, 0, -1, UnityStyleUnsigned64, nullptr},  // delta 2^64 - 1 unsigned
      {1, 0, -1, UnityStyleUnsigned64,
       " Values Not Within Delta 1 Expected 0 Was 18446744073709551615"},
      {0x100000000LL, 0, 0x100000000LL, UnityStyleHex64, nullptr},
      {0xFFFFFFFFLL, 0, 0x100000000LL, UnityStyleHex64,  // above bit 31 counts
       " Values Not Within Delta 0x00000000FFFFFFFF Expected 0x0000000000000000"
       " Was 0x0000000100000000"},
  };
  for (const Within64Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.delta << " " << c.expected << " "
                                    << c.actual << " style 0x" << std::hex
                                    << (int)c.style);
    g_within = &c;
    ExpectCheck(CheckWithin64, c.detail);
  }
}

// Rows with the actual value equal to the threshold separate the inclusive relations from the
// strict ones: 5 against 5 passes at least and at most, and fails more than and less than. The 0
// in the third column is a filler for high.
TEST_F(UnityFixture, AssertCompareNumber64OrdersInTheStylesReading) {
  static const OrderCase kCases[] = {
      {UnityAtLeast, 5, 0, 5, UnityStyleSigned32, nullptr},
      {UnityAtLeast, 5, 0, 4, UnityStyleSigned32, " Expected At Least 5 Was 4"},
      {UnityMoreThan, 5, 0, 5, UnityStyleSigned32, " Expected More Than 5 Was 5"},
      {UnityAtMost, 5, 0, 5, UnityStyleSigned32, nullptr},
      {UnityAtMost, 5, 0, 6, UnityStyleSigned32, " Expected At Most 5 Was 6"},
      {UnityLessThan, 5, 0, 5, UnityStyleSigned32, " Expected Less Than 5 Was 5"},
      // A code above the four reads as less than.
      {9, 5, 0, 5, UnityStyleSigned32, " Expected Less Than 5 Was 5"},
      {9, 5, 0, 4, UnityStyleSigned32, nullptr},
      // The same bits order the other way in the unsigned and hex readings.
      {UnityLessThan, 0, 0, -1, UnityStyleSigned64, nullptr},
      {UnityLessThan, 0, 0, -1, UnityStyleUnsigned64,
       " Expected Less Than 0 Was 18446744073709551615"},
      {UnityLessThan, 0, 0, -1, UnityStyleHex16, " Expected Less Than 0x0000 Was 0xFFFF"},
      // Cast to the width first: 0x1FF is -1 at 8 bits.
      {UnityAtLeast, 0, 0, 0x1FF, UnityStyleSigned8, " Expected At Least 0 Was -1"},
  };
  for (const OrderCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code " << (int)c.comparison << " " << c.low << " "
                                    << c.actual << " style 0x" << std::hex << (int)c.style);
    g_order = &c;
    ExpectCheck(CheckCompare64, c.detail);
  }
}

// Both ends belong to the range, so -3 and 3 pass and their neighbours -4 and 4 fail. The ends are
// cast like the value: in the unsigned 32-bit style, 3 to -3 becomes 3 to 4294967293 and holds 7,
// and at 8 bits 0x101 becomes 1, which fits the range 1 to 1.
TEST_F(UnityFixture, AssertNumberInRange64HoldsBothEnds) {
  static const OrderCase kCases[] = {
      {0, -3, 3, -3, UnityStyleSigned32, nullptr},
      {0, -3, 3, 3, UnityStyleSigned32, nullptr},
      {0, -3, 3, 4, UnityStyleSigned32, " Expected In Range -3 To 3 Was 4"},
      {0, -3, 3, -4, UnityStyleSigned32, " Expected In Range -3 To 3 Was -4"},
      // Read unsigned, -3 is 4294967293: a range from it to 3 holds nothing.
      {0, -3, 3, 0, UnityStyleUnsigned32, " Expected In Range 4294967293 To 3 Was 0"},
      {0, 3, -3, 7, UnityStyleUnsigned32, nullptr},
      {0, 0, INT64_MAX, -1, UnityStyleHex64,
       " Expected In Range 0x0000000000000000 To 0x7FFFFFFFFFFFFFFF Was 0xFFFFFFFFFFFFFFFF"},
      {0, 1, 1, 0x101, UnityStyleUnsigned8, nullptr},
  };
  for (const OrderCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.low << " " << c.high << " " << c.actual << " style 0x"
                                    << std::hex << (int)c.style);
    g_order = &c;
    ExpectCheck(CheckInRange64, c.detail);
  }
}

TEST_F(UnityFixture, AssertEqualPointerComparesAddresses) {
  // Two named arrays are distinct objects and so have distinct addresses. Two pointers to equal
  // string literals would not do, as the compiler may merge the literals.
  static const char kText[] = "ab";
  static const char kCopy[] = "ab";  // equal contents, other address
  const struct {
    const void* expected;
    const void* actual;
  } kCases[] = {
      {nullptr, nullptr}, {kText, kText}, {kText, kCopy}, {nullptr, kText},
      {kText + 1, kText},
  };
  for (const auto& c : kCases) {
    g_expectedPointer = c.expected;
    g_actualPointer = c.actual;
    // Built for passing rows as well, where it serves only as the trace text. It lives to the end
    // of the loop body, so the c_str() pointer handed to ExpectCheck stays valid during the call.
    const std::string detail = " Expected " + HexOf((uintptr_t)c.expected) +
                               " Was " + HexOf((uintptr_t)c.actual);
    SCOPED_TRACE(detail);
    ExpectCheck(CheckPointer, c.expected == c.actual ? nullptr : detail.c_str());
  }
}

// Subtraction alone cannot give these answers. Infinity minus infinity is NaN, yet equal
// infinities pass even with delta 0. An infinite expected value accepts only the same infinity:
// against 1e308 the difference is infinite and would not exceed an infinite delta, but the row
// fails. A finite expected value does accept infinity under an infinite delta. A NaN delta fails
// even equal values. The row one double above 1.0 would pass if the values were narrowed to float,
// where both become 1.
TEST_F(UnityFixture, AssertDoublesWithinTreatsNaNAndInfinityAsValues) {
  static const DoubleCase kCases[] = {
      {0.5, 1.0, 1.5, true, "difference equal to delta"},
      {0.25, 1.0, 1.5, false, "too far above"},
      {0.25, 1.0, 0.5, false, "too far below"},
      {-0.5, 1.0, 1.5, true, "negative delta works as its magnitude"},
      {0.0, 1.0, 1.0000000000000002, false, "delta 0, next double"},
      {1e-9, 1.0, 1.0 + 1e-10, true, "finer than single precision"},
      {kNaN, 1.0, 1.0, false, "NaN delta, equal values"},
      {kNaN, kNaN, kNaN, false, "NaN delta, two NaNs"},
      {0.5, 1.0, kNaN, false, "NaN actual"},
      {kInf, 1.0, kNaN, false, "NaN actual under an infinite delta"},
      {0.5, kNaN, 1.0, false, "NaN expected"},
      {0.0, kNaN, kNaN, true, "two NaNs"},
      {0.0, kNaN, -kNaN, true, "two NaNs of opposite sign"},
      {0.0, kInf, kInf, true, "same infinity"},
      {0.0, -kInf, -kInf, true, "same negative infinity"},
      {kInf, kInf, -kInf, false, "opposite infinities, infinite delta"},
      {kInf, kInf, 1e308, false, "infinite expected, finite actual, infinite delta"},
      {kInf, kInf, kNaN, false, "infinite expected, NaN actual"},
      {1.0, 0.0, kInf, false, "finite expected, infinite actual"},
      {kInf, 0.0, kInf, true, "finite expected, infinite actual and delta"},
      {kInf, 0.0, 1e308, true, "infinite delta"},
  };
  for (const DoubleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    g_double = &c;
    // The expected detail of a failing row stops before the first number, since the rows carry no
    // printed form of their values.
    ExpectCheck(CheckDoubles, c.passes ? nullptr : " Values Not Within Delta ");
  }
}
