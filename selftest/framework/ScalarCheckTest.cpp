// The scalar checks: bits under a mask, integers and reals within a
// tolerance, texts; every failure detail byte for byte.
#include <stdint.h>
#include <string.h>

#include <limits>
#include <string>

#include "CheckSupport.h"
#include "Support.h"
#include "unity.h"

namespace {

// Bits outside the mask print as X, so the value 5 under mask 0xF is X(28) followed by "0101".
std::string X(size_t n) { return std::string(n, 'X'); }

// The detail is a std::string because rows build it with X at run time; it therefore marks a
// passing row by being empty, where the tables of plain pointers use null.
struct BitsCase {
  uint32_t mask, expected, actual;
  std::string detail;  // empty: passes
};
// Points at the row being tried. The check functions take no arguments, so the test sets this
// pointer before each call, and it is valid only while that test's table lives.
const BitsCase* g_bits;
void CheckBits(void) {
  UnityAssertBits(g_bits->mask, g_bits->expected, g_bits->actual,
                  g_checkMessage, kCheckLine);
  // Reached only if the check returns; a failing check jumps past it. The other check functions in
  // this file follow the same pattern.
  g_checkReturned = 1;
}

// The numbers are held as signed words whatever the style, so an unsigned row writes 4294967295 as
// -1.
struct WithinCase {
  int32_t delta, expected, actual;
  UnityNumberStyle style;
  const char* detail;  // null: passes
};
const WithinCase* g_within;
void CheckWithin(void) {
  UnityAssertNumbersWithin(g_within->delta, g_within->expected, g_within->actual,
                           g_checkMessage, kCheckLine, g_within->style);
  g_checkReturned = 1;
}

// Holds a verdict instead of a full text: the table is about which pairs match, and the name tells
// rows apart in the trace, since NaN and infinity rows look much alike.
struct FloatCase {
  float delta, expected, actual;
  bool passes;
  const char* name;
};
const FloatCase* g_float;
void CheckFloats(void) {
  UnityAssertFloatsWithin(g_float->delta, g_float->expected, g_float->actual,
                          g_checkMessage, kCheckLine);
  g_checkReturned = 1;
}

// Null has two meanings here: in the first two fields it is an input handed to the check, in the
// last it says that the row passes.
struct StringCase {
  const char* expected;
  const char* actual;
  const char* detail;  // null: passes
};
const StringCase* g_string;
void CheckStrings(void) {
  UnityAssertEqualString(g_string->expected, g_string->actual, g_checkMessage,
                         kCheckLine);
  g_checkReturned = 1;
}

const float kInf = std::numeric_limits<float>::infinity();
// Rows negate it to get a NaN with the other sign bit, which must still match.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

// Both values are masked before they are compared: 0x0F and 0x00 under mask 0xF0 both become 0 and
// pass, while 5 and 7 under 0xF stay 0101 and 0111 and fail.
TEST_F(UnityFixture, AssertBitsComparesOnlyTheMaskedBits) {
  const BitsCase kCases[] = {
      {0u, 5u, 7u, ""},                   // mask 0 passes anything
      {0u, 0u, 0xFFFFFFFFu, ""},
      {0xF0u, 0x0Fu, 0x00u, ""},          // differences outside the mask
      {0xFFFFFFFFu, 1u, 1u, ""},
      {0xFu, 5u, 7u, " Expected " + X(28) + "0101 Was " + X(28) + "0111"},
      {0xFFFFFFFFu, 0xA5A5A5A5u, 0xA5A5A5A4u,  // all ones: plain equality
       " Expected 10100101101001011010010110100101"
       " Was 10100101101001011010010110100100"},
      {0x80000000u, 0u, 0x80000000u,
       " Expected 0" + X(31) + " Was 1" + X(31)},
  };
  // Taken by reference, so that the address stored below is that of the table row and not of a
  // copy.
  for (const BitsCase& c : kCases) {
    SCOPED_TRACE(c.detail);
    g_bits = &c;
    // Turns the empty detail into the null that ExpectCheck takes for a pass. The pointer from
    // c_str stays good because the row outlives the call.
    ExpectCheck(CheckBits, c.detail.empty() ? nullptr : c.detail.c_str());
  }
}

// The distance needs more than the signed 32-bit range: INT32_MIN and INT32_MAX lie 4294967295
// apart, which wraps to -1 in 32 bits, and a magnitude of 1 would wrongly pass delta 5. The style
// decides how the words are read: -1 and 1 are 2 apart when signed, but 4294967294 apart when
// unsigned.
TEST_F(UnityFixture, AssertNumbersWithinMeasuresTheExactDistance) {
  static const WithinCase kCases[] = {
      {0, 5, 5, UnityStyleSigned32, nullptr},  // delta 0 is equality
      {0, 5, 6, UnityStyleSigned32, " Values Not Within Delta 0 Expected 5 Was 6"},
      {3, 5, 8, UnityStyleSigned32, nullptr},  // distance equal to delta
      {3, 8, 5, UnityStyleSigned32, nullptr},
      {2, 5, 8, UnityStyleSigned32, " Values Not Within Delta 2 Expected 5 Was 8"},
      {3, 10, 20, UnityStyleSigned32, " Values Not Within Delta 3 Expected 10 Was 20"},
      // The same word read signed or unsigned.
      {2, -1, 1, UnityStyleSigned32, nullptr},
      {2, -1, 1, UnityStyleUnsigned32,
       " Values Not Within Delta 2 Expected 4294967295 Was 1"},
      // Signed distances beyond the signed range must not wrap.
      {5, INT32_MIN, INT32_MAX, UnityStyleSigned32,
       " Values Not Within Delta 5 Expected -2147483648 Was 2147483647"},
      {INT32_MAX, INT32_MIN, INT32_MAX, UnityStyleSigned32,
       " Values Not Within Delta 2147483647 Expected -2147483648 Was 2147483647"},
      {INT32_MAX, INT32_MAX, INT32_MIN, UnityStyleSigned32,
       " Values Not Within Delta 2147483647 Expected 2147483647 Was -2147483648"},
      {INT32_MAX, -1, INT32_MAX - 1, UnityStyleSigned32, nullptr},  // 2^31 - 1
      {INT32_MAX, -1, INT32_MAX, UnityStyleSigned32,                // 2^31
       " Values Not Within Delta 2147483647 Expected -1 Was 2147483647"},
      // A negative signed delta fails every pair, equal values too.
      {-1, 7, 7, UnityStyleSigned32, " Values Not Within Delta -1 Expected 7 Was 7"},
      {INT32_MIN, INT32_MIN, INT32_MIN, UnityStyleSigned32,
       " Values Not Within Delta -2147483648 Expected -2147483648 Was -2147483648"},
      // The same bits unsigned: 0xFFFFFFFF passes every pair.
      {-1, 7, 7, UnityStyleUnsigned32, nullptr},
      {-1, 0, -1, UnityStyleUnsigned32, nullptr},
      {-1, INT32_MIN, INT32_MAX, UnityStyleUnsigned32, nullptr},
      {INT32_MIN, 0, INT32_MIN, UnityStyleUnsigned32, nullptr},  // delta 2^31
      {1, 0, -1, UnityStyleUnsigned32,  // 2^32 - 1 apart, not 1
       " Values Not Within Delta 1 Expected 0 Was 4294967295"},
      // Hexadecimal and index codes read unsigned and print in their form.
      {1, 0x10, 0x20, UnityStyleHex16,
       " Values Not Within Delta 0x0001 Expected 0x0010 Was 0x0020"},
      {0x10, 0x10, 0x20, UnityStyleHex32, nullptr},
      {1, 0x100, 0x1FF, UnityStyleHex8, " Values Not Within Delta 0x01 Expected 0x00 Was 0xFF"},
      {2, -1, 1, UnityStyleHex32,
       " Values Not Within Delta 0x00000002 Expected 0xFFFFFFFF Was 0x00000001"},
      {2, -1, 1, UnityStyleIndex, " Values Not Within Delta 2 Expected 4294967295 Was 1"},
      // Narrow signed codes and a code with both decimal bits read signed.
      {2, -1, 1, UnityStyleSigned8, nullptr},
      {1, -1, 1, UnityStyleSigned8, " Values Not Within Delta 1 Expected -1 Was 1"},
      {2, -1, 1, 0x34, nullptr},
      {2, -1, 1, UnityStyleUnsigned8,
       " Values Not Within Delta 2 Expected 4294967295 Was 1"},
  };
  for (const WithinCase& c : kCases) {
    // The trace shows the inputs because passing rows have no detail to show. The numbers go in
    // before std::hex so that they stay decimal, and the cast keeps the one-byte style from being
    // printed as a character.
    SCOPED_TRACE(testing::Message() << c.delta << " " << c.expected << " "
                                    << c.actual << " style 0x" << std::hex
                                    << (int)c.style);
    g_within = &c;
    ExpectCheck(CheckWithin, c.detail);
  }
}

// The rows fix an order of rules. A NaN delta fails whatever the values are; then two NaNs match
// and a single one does not; then an infinite expected value needs the same infinity; only after
// that does the distance count. The distance alone could not do it, because infinity minus
// infinity is NaN and two equal infinities would fail. The subnormal rows need arithmetic that
// keeps subnormals: flushed to zero, 1e-45 would pass delta 0.
TEST_F(UnityFixture, AssertFloatsWithinTreatsNaNAndInfinityAsValues) {
  static const FloatCase kCases[] = {
      {0.5f, 1.0f, 1.5f, true, "difference equal to delta"},
      {0.5f, 1.0f, 0.5f, true, "negative difference"},
      {0.25f, 1.0f, 1.5f, false, "too far above"},
      {0.25f, 1.0f, 0.5f, false, "too far below"},
      {-0.5f, 1.0f, 1.5f, true, "negative delta works as its magnitude"},
      {-0.5f, 1.0f, 2.0f, false, "negative delta, too far"},
      {0.0f, 3.0f, 3.0f, true, "delta 0, equal"},
      {-0.0f, 3.0f, 3.0f, true, "negative zero delta, equal"},
      {0.0f, 1.0f, 1.00000012f, false, "delta 0, next float"},
      // NaN is a value: it matches only NaN, and a NaN delta never holds.
      {0.5f, 1.0f, kNaN, false, "NaN actual"},
      {kInf, 1.0f, kNaN, false, "NaN actual under an infinite delta"},
      {0.5f, kNaN, 1.0f, false, "NaN expected"},
      {0.0f, kNaN, kNaN, true, "two NaNs"},
      {0.0f, kNaN, -kNaN, true, "two NaNs of opposite sign"},
      {kNaN, 0.0f, 0.0f, false, "NaN delta, equal values"},
      {kNaN, kNaN, kNaN, false, "NaN delta, two NaNs"},
      {kNaN, 0.0f, kInf, false, "NaN delta, infinite actual"},
      // An infinite expected value matches only the same infinity.
      {0.5f, kInf, kInf, true, "both +inf"},
      {0.5f, -kInf, -kInf, true, "both -inf"},
      {0.5f, kInf, -kInf, false, "opposite infinities"},
      {kInf, kInf, -kInf, false, "opposite infinities, infinite delta"},
      {kInf, kInf, 3e38f, false, "infinite expected, finite actual, infinite delta"},
      {kInf, -kInf, kNaN, false, "infinite expected, NaN actual"},
      {1.0f, kInf, 0.0f, false, "+inf against finite"},
      // A finite expected value keeps the distance rule.
      {1.0f, 0.0f, kInf, false, "finite against +inf"},
      {1.0f, 0.0f, -kInf, false, "finite against -inf"},
      {kInf, 0.0f, kInf, true, "finite against +inf, infinite delta"},
      {-kInf, 0.0f, -kInf, true, "negative infinite delta"},
      {kInf, 0.0f, 3e38f, true, "infinite delta"},
      // 16777216.5 is exactly over the delta; rounded to single precision
      // the difference is 16777216 and passes.
      {16777216.0f, -0.5f, 16777216.0f, true, "difference rounded to float"},
      {1e-45f, 0.0f, 1e-45f, true, "smallest subnormal, equal to delta"},
      {0.0f, 0.0f, 1e-45f, false, "smallest subnormal against delta 0"},
  };
  for (const FloatCase& c : kCases) {
    SCOPED_TRACE(c.name);
    g_float = &c;
    // Failing rows share this one text, without the printed numbers; the printed forms of floats
    // have tests of their own.
    ExpectCheck(CheckFloats, c.passes ? nullptr : " Values Not Within Delta ");
  }
}

TEST_F(UnityFixture, AssertEqualStringComparesLengthAndBytes) {
  // Two named arrays have different addresses, whereas two equal literals may be merged into one.
  // Only this way does the row show that the bytes are compared and not just the pointers.
  static const char kAbc[] = "abc";
  static const char kAbcCopy[] = "abc";  // same text, other pointer
  // Null equals only null: against the empty text it fails in both directions. The pairs "abc" and
  // "abcd" are tried both ways round, so a comparison that stops at the end of the shorter text
  // would be noticed.
  static const StringCase kCases[] = {
      {nullptr, nullptr, nullptr},
      {"", "", nullptr},
      {kAbc, kAbcCopy, nullptr},
      {"\xE9\n", "\xE9\n", nullptr},
      {"", nullptr, " Expected '' Was NULL"},
      {nullptr, "", " Expected NULL Was ''"},
      {"abc", nullptr, " Expected 'abc' Was NULL"},
      {"NULL", nullptr, " Expected 'NULL' Was NULL"},  // quotes keep them apart
      {"abc", "abcd", " Expected 'abc' Was 'abcd'"},
      {"abcd", "abc", " Expected 'abcd' Was 'abc'"},
      {"ab", "aB", " Expected 'ab' Was 'aB'"},
      {"", "a", " Expected '' Was 'a'"},
      {"a\nb", "a\rb", " Expected 'a\\nb' Was 'a\\rb'"},  // one line
      {"\xE9", "\xE8", " Expected '\\0xE9' Was '\\0xE8'"},
      {"a\tb'", "a b'", " Expected 'a\\0x09b'' Was 'a b''"},
  };
  for (const StringCase& c : kCases) {
    // A passing row has a null detail, so the trace gets a fixed word in its place.
    SCOPED_TRACE(c.detail == nullptr ? "passes" : c.detail);
    g_string = &c;
    ExpectCheck(CheckStrings, c.detail);
  }
}

namespace {
// These call the printer directly and not through a check, so the captured text is the bare
// detail, with no file, line or message before it.
void PrintAbcAndNull(void) { UnityPrintExpectedAndActualStrings("abc", nullptr); }
// The carriage return must come out as the two characters \r inside the quotes, so the detail
// stays on one line.
void PrintNullAndEscaped(void) { UnityPrintExpectedAndActualStrings(nullptr, "\r"); }
}  // namespace

TEST_F(UnityFixture, PrintExpectedAndActualStringsQuotesTextsButNotNull) {
  EXPECT_EQ(" Expected 'abc' Was NULL", Capture(PrintAbcAndNull));
  // No guard: it prints while the test is failed, and changes nothing.
  Unity.TestFailed = 1;
  // The flag set above would silence a check; the same text coming out here shows that the printer
  // does not look at it.
  EXPECT_EQ(" Expected NULL Was '\\r'", Capture(PrintNullAndEscaped));
  // Still 1: printing the detail neither clears the flag nor counts as a failure of its own.
  EXPECT_EQ(1, Unity.TestFailed);
}
