// The array and memory checks: the empty comparison, the pointer check,
// the element walk and every failure detail byte for byte.
#include <stdint.h>
#include <string.h>

#include <limits>
#include <string>
#include <vector>

#include "CheckSupport.h"
#include "Support.h"
#include "unity.h"

namespace {

// Arguments of the check under test; the scenarios read them from here.
const void* g_expected;
const void* g_actual;
// The int, float and string checks take this as a number of elements; the memory check takes it as
// a number of blocks of g_length bytes each.
uint32_t g_count;
uint32_t g_length;
// Read by CheckInts alone, as g_length is read by CheckMemory alone; the other wrappers ignore
// whatever a scenario left here.
UnityNumberStyle g_style;

// Each wrapper takes no arguments and returns nothing, so that one function pointer type serves
// RunProtected, ExpectCheck and the table of checks further down. A scenario must therefore fill
// in the globals before it runs a wrapper.
void CheckInts(void) {
  UnityAssertEqualIntArray(g_expected, g_actual, g_count, g_checkMessage,
                           kCheckLine, g_style);
  // Reached only when the check returns normally. A failing check leaves by a jump, so this flag
  // tells a return from a failure.
  g_checkReturned = 1;
}
void CheckFloats(void) {
  // The casts only restore the element type that the void pointers lost. The address may be one
  // byte off a float's alignment, as the float scenario makes it on purpose.
  UnityAssertEqualFloatArray(static_cast<const float*>(g_expected),
                             static_cast<const float*>(g_actual), g_count,
                             g_checkMessage, kCheckLine);
  g_checkReturned = 1;
}
void CheckStrings(void) {
  UnityAssertEqualStringArray(static_cast<const char* const*>(g_expected),
                              static_cast<const char* const*>(g_actual), g_count,
                              g_checkMessage, kCheckLine);
  g_checkReturned = 1;
}
void CheckMemory(void) {
  // The length of one element comes before the number of elements. Swapping them would still
  // compare the same total of bytes but would report a wrong element index.
  UnityAssertEqualMemory(g_expected, g_actual, g_length, g_count, g_checkMessage,
                         kCheckLine);
  g_checkReturned = 1;
}

// Holds the answer of UnityCheckArraysForNull: 1 for two null pointers, 0 for two usable ones. It
// keeps its earlier value when the call jumps out before the assignment.
int g_nullResult;
void CheckNull(void) {
  g_nullResult =
      UnityCheckArraysForNull(g_expected, g_actual, kCheckLine, g_checkMessage);
  g_checkReturned = 1;
}

const float kInf = std::numeric_limits<float>::infinity();
// A NaN compares unequal even to itself, so rows that expect two NaNs to match cannot be met by a
// plain == on the elements.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Two elements of 4 bytes, so the same array also serves the memory check as 2 blocks of length 4,
// which is 8 bytes in all.
const int32_t kInts[] = {1, 2};
const float kFloats[] = {1.0f, 2.0f};
const char* const kTexts[] = {"a", "b"};
// Eight distinct bytes. The memory cases must keep length times count within 8, as nothing here
// bounds the read.
const unsigned char kBytes[] = {1, 2, 3, 4, 5, 6, 7, 8};

}  // namespace

// Only whether a pointer is null matters here, not what it points at: kBytes and kBytes + 1 differ
// in address and content and still get the answer 0.
TEST_F(UnityFixture, CheckArraysForNullAnswersOrFails) {
  static const struct {
    const void* expected;
    const void* actual;
    // Null where the call must return. In the other rows the call never returns, so their result
    // column is a filler that is not compared.
    int result;
    const char* detail;
  } kCases[] = {
      {nullptr, nullptr, 1, nullptr},
      {kBytes, kBytes + 1, 0, nullptr},
      {nullptr, kBytes, 0, " Expected pointer to be NULL"},
      {kBytes, nullptr, 0, " Actual pointer was NULL"},
  };
  for (const auto& c : kCases) {
    g_expected = c.expected;
    g_actual = c.actual;
    // A value that is neither of the two answers, so a result left over from the previous row
    // cannot pass for a new one.
    g_nullResult = -1;
    ExpectCheck(CheckNull, c.detail);
    if (c.detail == nullptr) {
      EXPECT_EQ(c.result, g_nullResult);
    }
  }
}

// The test is marked as failed before the call, and the null check must still print its line and
// jump. Any caller that wants silence after a first failure has to look at Unity.TestFailed itself
// before it calls this function.
TEST_F(UnityFixture, CheckArraysForNullHasNoGuardOfItsOwn) {
  g_expected = nullptr;
  g_actual = kBytes;
  // Without a message the line ends right after the detail, which lets the whole output be
  // compared literally.
  g_checkMessage = nullptr;
  Unity.TestFailed = 1;
  const Outcome r = RunProtected(CheckNull);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ("f:77:t:FAIL: Expected pointer to be NULL\n", r.out);
}

// The frame shared by the four checks: an empty comparison fails before
// the pointers are looked at; two null arrays pass unread; one null fails.
TEST_F(UnityFixture, EveryArrayCheckRefusesNothingAndChecksPointersFirst) {
  static const struct {
    const char* name;
    void (*check)(void);
    const void* data;  // two valid, equal elements for this check
  } kChecks[] = {
      {"int", CheckInts, kInts},
      {"float", CheckFloats, kFloats},
      {"string", CheckStrings, kTexts},
      {"memory", CheckMemory, kInts},
  };
  static const char* const kPointless =
      " You Asked Me To Compare Nothing, Which Was Pointless.";
  for (const auto& k : kChecks) {
    SCOPED_TRACE(k.name);
    // Built anew for each check because the rows hold k.data. The row with one null pointer and
    // count 0 has both faults at once and settles their order: the complaint about comparing
    // nothing must win. With count 2 the same pointers give the pointer complaint instead.
    const struct {
      const void* expected;
      const void* actual;
      uint32_t count;
      const char* detail;
    } kFrames[] = {
        {nullptr, nullptr, 0, kPointless},
        {k.data, k.data, 0, kPointless},
        {nullptr, k.data, 0, kPointless},
        {nullptr, nullptr, 2, nullptr},
        {nullptr, k.data, 2, " Expected pointer to be NULL"},
        {k.data, nullptr, 2, " Actual pointer was NULL"},
        {k.data, k.data, 2, nullptr},
    };
    for (const auto& f : kFrames) {
      g_expected = f.expected;
      g_actual = f.actual;
      g_count = f.count;
      // Length 4 times count 2 covers exactly the 8 bytes of kInts. Only the memory check reads
      // the length and only the integer check reads the style, so setting both for every check
      // does no harm.
      g_length = 4;
      g_style = UnityStyleSigned32;
      ExpectCheck(k.check, f.detail);
    }
  }
}

// A zero length counts as an empty comparison whatever the count. Two null pointers with count 3
// would pass if the length were not 0, so that row shows that the length is tested before the
// pointers.
TEST_F(UnityFixture, MemoryOfLengthZeroIsPointless) {
  static const struct {
    const void* expected;
    const void* actual;
    uint32_t count;
  } kCases[] = {{kBytes, kBytes, 3}, {nullptr, nullptr, 3}, {nullptr, kBytes, 3},
                {kBytes, kBytes, 0}};
  for (const auto& c : kCases) {
    g_expected = c.expected;
    g_actual = c.actual;
    g_count = c.count;
    g_length = 0;
    ExpectCheck(CheckMemory, " You Asked Me To Compare Nothing, Which Was Pointless.");
  }
}

// ---- Integer arrays

namespace {

// The elements are kept as raw bytes, so one table can mix 1, 2 and 4 byte widths. A vector may
// hold more elements than count; the surplus is there to prove that it is not compared.
struct IntCase {
  UnityNumberStyle style;
  uint32_t count;
  std::vector<unsigned char> expected, actual;  // native byte order
  const char* detail;                           // null: passes
};

// Lays the values end to end as they lie in memory. For uint16_t {5, 0x8000} the vector has 4
// bytes and the write position goes 0, 2, 4. The element type must be as wide as the case's style,
// or the check would split the bytes differently.
template <typename T>
std::vector<unsigned char> Bytes(std::initializer_list<T> values) {
  std::vector<unsigned char> bytes(values.size() * sizeof(T));
  size_t at = 0;
  for (T v : values) {
    memcpy(bytes.data() + at, &v, sizeof v);
    at += sizeof v;
  }
  return bytes;
}

// Copies of a case's arrays, once aligned and once one byte off.
alignas(8) unsigned char g_bufExpected[1024 + 1];
// The one extra byte leaves room for 1024 bytes of data at offset 1. The copies into these buffers
// are not checked for size, so a new case must not exceed that; the longest one now has 300 bytes.
alignas(8) unsigned char g_bufActual[1024 + 1];

}  // namespace

// Several rows use the same bytes under different styles, since the style decides both the width
// and the printed form: the byte 0xFF reads as -1 when signed, 255 when unsigned and 0xFF in hex.
TEST_F(UnityFixture, AssertEqualIntArrayReportsTheFirstDifferingElement) {
  std::vector<IntCase> cases = {
      {UnityStyleUnsigned8, 3, Bytes<uint8_t>({1, 2, 255}), Bytes<uint8_t>({1, 2, 254}),
       " Element 2 Expected 255 Was 254"},
      {UnityStyleSigned8, 1, Bytes<uint8_t>({0xFF}), Bytes<uint8_t>({0x01}),
       " Element 0 Expected -1 Was 1"},
      {UnityStyleUnsigned8, 1, Bytes<uint8_t>({0xFF}), Bytes<uint8_t>({0x01}),
       " Element 0 Expected 255 Was 1"},
      {UnityStyleHex8, 1, Bytes<uint8_t>({0xFF}), Bytes<uint8_t>({0x01}),
       " Element 0 Expected 0xFF Was 0x01"},
      {UnityStyleSigned8, 1, Bytes<uint8_t>({0x80}), Bytes<uint8_t>({0x7F}),
       " Element 0 Expected -128 Was 127"},
      {UnityStyleUnsigned16, 1, Bytes<uint16_t>({0xFFFF}), Bytes<uint16_t>({1}),
       " Element 0 Expected 65535 Was 1"},
      {UnityStyleSigned16, 1, Bytes<uint16_t>({0xFFFF}), Bytes<uint16_t>({1}),
       " Element 0 Expected -1 Was 1"},
      {UnityStyleHex16, 1, Bytes<uint16_t>({0xFFFF}), Bytes<uint16_t>({1}),
       " Element 0 Expected 0xFFFF Was 0x0001"},
      {UnityStyleSigned16, 2, Bytes<uint16_t>({5, 0x8000}), Bytes<uint16_t>({5, 0x7FFF}),
       " Element 1 Expected -32768 Was 32767"},
      {UnityStyleSigned32, 1, Bytes<uint32_t>({0xFFFFFFFF}), Bytes<uint32_t>({1}),
       " Element 0 Expected -1 Was 1"},
      {UnityStyleUnsigned32, 1, Bytes<uint32_t>({0xFFFFFFFF}), Bytes<uint32_t>({1}),
       " Element 0 Expected 4294967295 Was 1"},
      {UnityStyleHex32, 1, Bytes<uint32_t>({0xFFFFFFFF}), Bytes<uint32_t>({1}),
       " Element 0 Expected 0xFFFFFFFF Was 0x00000001"},
      {UnityStyleIndex, 1, Bytes<uint32_t>({0xFFFFFFFF}), Bytes<uint32_t>({1}),
       " Element 0 Expected 4294967295 Was 1"},
      {0x31, 1, Bytes<uint32_t>({0xFFFFFFFF}), Bytes<uint32_t>({0}),  // 4 bytes, signed
       " Element 0 Expected -1 Was 0"},
      // Only the first of several differing pairs is reported.
      {UnityStyleSigned32, 4, Bytes<int32_t>({1, 2, 3, 4}), Bytes<int32_t>({1, 9, 3, 9}),
       " Element 1 Expected 2 Was 9"},
      {UnityStyleSigned32, 3, Bytes<int32_t>({-7, 0, 7}), Bytes<int32_t>({-7, 0, 7}), nullptr},
      // Elements past count are not compared.
      {UnityStyleUnsigned16, 2, Bytes<uint16_t>({1, 2, 3}), Bytes<uint16_t>({1, 2, 4}), nullptr},
      {UnityStyleHex8, 2, Bytes<uint8_t>({1, 2, 3}), Bytes<uint8_t>({1, 2, 4}), nullptr},
  };
  // An index above one byte's range.
  std::vector<unsigned char> many(300, 1), manyOther(300, 1);
  // The difference sits in the last element. An index kept in one byte would wrap and could never
  // reach 299; printed from its low 8 bits it would read 43.
  manyOther[299] = 2;
  cases.push_back({UnityStyleUnsigned8, 300, many, manyOther,
                   " Element 299 Expected 1 Was 2"});

  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.detail == nullptr ? "passes" : c.detail);
    for (size_t offset = 0; offset <= 1; ++offset) {
      SCOPED_TRACE(offset == 0 ? "aligned" : "one byte off");
      // Copies the whole vector, not just count elements, so that the differing surplus elements
      // really lie behind the compared ones.
      memcpy(g_bufExpected + offset, c.expected.data(), c.expected.size());
      memcpy(g_bufActual + offset, c.actual.data(), c.actual.size());
      g_expected = g_bufExpected + offset;
      g_actual = g_bufActual + offset;
      g_count = c.count;
      g_style = c.style;
      ExpectCheck(CheckInts, c.detail);
    }
  }
}

// Tries all 256 style codes, defined or not, and finds the width by where a difference starts to
// go unnoticed.
TEST_F(UnityFixture, AssertEqualIntArrayTakesItsElementWidthFromTheStyle) {
  static const unsigned char kZeros[8] = {0};
  for (int code = 0; code <= 0xFF; ++code) {
    // The low digit alone does not decide: 0x11 is one byte wide, yet 0x31 falls through to 4 like
    // every code not listed.
    const uint32_t width = (code == 0x11 || code == 0x21 || code == 0x41)   ? 1
                           : (code == 0x12 || code == 0x22 || code == 0x42) ? 2
                                                                            : 4;
    // One element: a difference in its last byte fails, one just past it
    // is never read.
    for (uint32_t k = width - 1; k <= width; ++k) {
      static unsigned char other[8];
      // The array is static and still holds the byte set in the previous round, which would
      // otherwise be found as a second difference.
      memset(other, 0, sizeof other);
      other[k] = 0x5A;
      g_expected = kZeros;
      g_actual = other;
      g_count = 1;
      g_style = (UnityNumberStyle)code;
      g_checkMessage = nullptr;
      // A failure from the previous round must not carry over, or this round's verdict would not
      // depend on its bytes alone.
      Unity.TestFailed = 0;
      const Outcome r = RunProtected(CheckInts);
      EXPECT_EQ(k < width, r.jumped) << "style 0x" << std::hex << code << " byte " << k;
    }
  }
  Unity.TestFailed = 0;
}

// ---- Float arrays

namespace {
// Rows list only the elements they need and the rest become 0.0. The count, not the array size,
// says how many are compared.
struct FloatArrayCase {
  uint32_t count;
  float expected[3];
  float actual[3];
  const char* detail;  // null: passes
  const char* name;
};
}  // namespace

// The tolerance is the expected element times a constant near 0.00001, and a difference equal to
// it still passes. For -50000 the product is about -0.5, so its sign must not matter: -50000.5 and
// -49999.5 pass. Floats of that size lie 0.00390625 apart, which makes -50000.50390625 the first
// value to fail below.
TEST_F(UnityFixture, AssertEqualFloatArrayAllowsAToleranceRelativeToExpected) {
  static const FloatArrayCase kCases[] = {
      {1, {100000.0f}, {100001.0f}, nullptr, "tolerance and difference both 1.0"},
      {1, {100000.0f}, {100002.0f}, " Element 0 Values Not Within Delta ", "2.0 > 1.0"},
      {1, {100000.0f}, {99999.0f}, nullptr, "below, by the tolerance"},
      {1, {-50000.0f}, {-50000.5f}, nullptr, "lower bound, negative tolerance"},
      {1, {-50000.0f}, {-49999.5f}, nullptr, "upper bound"},
      {1, {-50000.0f}, {-50000.50390625f}, " Element 0 Values Not Within Delta ",
       "next float below the bound"},
      {1, {-50000.0f}, {-49999.49609375f}, " Element 0 Values Not Within Delta ",
       "next float above the bound"},
      // The constant is the float 0x3727C5AC: one bit more or less moves
      // one of these two verdicts.
      {1, {9999999.0f}, {9999899.0f}, " Element 0 Values Not Within Delta ",
       "tolerance 99.9999847 < 100"},
      {1, {8400000.0f}, {8399916.0f}, nullptr, "tolerance exactly 84"},
      {2, {0.0f, 1.0f}, {0.0f, 1.0f}, nullptr, "zero: tolerance 0"},
      {1, {0.0f}, {-0.0f}, nullptr, "zero against negative zero"},
      {1, {0.0f}, {1e-45f}, " Element 0 Values Not Within Delta ", "zero: no slack"},
      // NaN matches only NaN; an infinite expected element only itself.
      {1, {0.0f}, {kNaN}, " Element 0 Values Not Within Delta ", "NaN actual"},
      {1, {kNaN}, {1.0f}, " Element 0 Values Not Within Delta ", "NaN expected"},
      {3, {kNaN, -kNaN, 1.0f}, {kNaN, kNaN, 2.0f}, " Element 2 Values Not Within Delta ",
       "two NaNs match, whatever their signs"},
      {1, {kInf}, {0.0f}, " Element 0 Values Not Within Delta ", "infinite expected"},
      {3, {kInf, -kInf, kInf}, {kInf, -kInf, -kInf}, " Element 2 Values Not Within Delta ",
       "same infinities match, the opposite one differs"},
      {2, {-kInf, -kInf}, {-kInf, -3e38f}, " Element 1 Values Not Within Delta ",
       "the largest finite value is not infinity"},
      {1, {kInf}, {kNaN}, " Element 0 Values Not Within Delta ", "infinite against NaN"},
      {1, {1.0f}, {kInf}, " Element 0 Values Not Within Delta ", "finite expected"},
      {3, {1.0f, 2.0f, 3.0f}, {1.0f, 5.0f, 6.0f}, " Element 1 Values Not Within Delta ",
       "first differing only"},
      {3, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, nullptr, "equal"},
  };
  for (const FloatArrayCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The elements are read by copy: an array one byte off its alignment
    // gives the same verdicts.
    for (size_t offset = 0; offset <= 1; ++offset) {
      SCOPED_TRACE(offset == 0 ? "aligned" : "one byte off");
      // Copies all three elements, 12 bytes, whatever the count; that fits the shared buffers at
      // either offset.
      memcpy(g_bufExpected + offset, c.expected, sizeof c.expected);
      memcpy(g_bufActual + offset, c.actual, sizeof c.actual);
      g_expected = g_bufExpected + offset;
      g_actual = g_bufActual + offset;
      g_count = c.count;
      ExpectCheck(CheckFloats, c.detail);
    }
  }
}

// ---- Text arrays

namespace {
// Elements a row leaves out become null pointers, and a null text is also a legal element. A null
// is equal to another null but not to an empty text.
struct StringArrayCase {
  uint32_t count;
  const char* expected[3];
  const char* actual[3];
  const char* detail;  // null: passes
};
}  // namespace

TEST_F(UnityFixture, AssertEqualStringArrayReportsTheFirstDifferingText) {
  // An array has storage of its own, while two uses of the same literal may share one address and
  // would let a comparison of pointers pass.
  static char same[] = "same";  // equal text behind another pointer
  static const StringArrayCase kCases[] = {
      {3, {"a", "b", "c"}, {"a", "x", "c"}, " Element 1 Expected 'b' Was 'x'"},
      {3, {"a", "b", "c"}, {"x", "y", "z"}, " Element 0 Expected 'a' Was 'x'"},
      {2, {nullptr, "b"}, {nullptr, "b"}, nullptr},
      {2, {"same", "t"}, {same, "t"}, nullptr},
      {1, {nullptr}, {""}, " Expected NULL Was ''"},  // count 1: no element piece
      {1, {""}, {nullptr}, " Expected '' Was NULL"},
      {2, {nullptr, "z"}, {"", "z"}, " Element 0 Expected NULL Was ''"},
      {1, {"ab"}, {"abc"}, " Expected 'ab' Was 'abc'"},
      {2, {"s", "t\n"}, {"s", "t\r"}, " Element 1 Expected 't\\n' Was 't\\r'"},
      {2, {"a", "b"}, {"a", "c"}, " Element 1 Expected 'b' Was 'c'"},
      {1, {"a"}, {"a"}, nullptr},
  };
  for (const StringArrayCase& c : kCases) {
    SCOPED_TRACE(c.detail == nullptr ? "passes" : c.detail);
    // The row's own arrays are passed without a copy; they are static and outlive the check.
    g_expected = c.expected;
    g_actual = c.actual;
    g_count = c.count;
    ExpectCheck(CheckStrings, c.detail);
  }
}

// ---- Memory blocks

namespace {
struct MemoryCase {
  // The size of one element in bytes, then the number of elements.
  uint32_t length, count;
  // With length 2, bit 4 changes byte 4, which belongs to element 4 / 2 = 2. When several bits are
  // set, the lowest one within the block decides the index.
  uint32_t flipped;  // bit i set: byte i of the actual block differs
  const char* detail;
};
}  // namespace

// The reported index is that of the element, not of the byte. With length 3 and count 2, byte 2 is
// in element 0 while bytes 3 and 5 are both in element 1. The flips 0xF0 with 2 x 2 touch bytes 4
// to 7, just behind the 4 compared bytes, so that row passes.
TEST_F(UnityFixture, AssertEqualMemoryReportsTheFirstDifferingElement) {
  static const MemoryCase kCases[] = {
      {2, 4, 1u << 4, " Element 2 Memory Mismatch"},
      {2, 4, (1u << 4) | (1u << 7), " Element 2 Memory Mismatch"},
      {8, 1, 1u << 7, " Memory Mismatch"},  // count 1: no element piece
      {8, 1, 0, nullptr},
      {3, 2, 1u << 3, " Element 1 Memory Mismatch"},
      {3, 2, 1u << 5, " Element 1 Memory Mismatch"},
      {3, 2, 1u << 2, " Element 0 Memory Mismatch"},
      {1, 8, (1u << 3) | (1u << 5), " Element 3 Memory Mismatch"},
      {2, 2, 0xF0u, nullptr},  // bytes past length times count are not read
      {1, 1, 0xFEu, nullptr},
  };
  for (const MemoryCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.length << " x " << c.count << " flipped 0x"
                                    << std::hex << c.flipped);
    static unsigned char actual[8];
    // Starts each row from an exact copy; flips from the row before would otherwise add up.
    memcpy(actual, kBytes, sizeof actual);
    for (int i = 0; i < 8; ++i) {
      // Toggling the top bit changes a byte whatever its value, for example 4 to 0x84, so a set
      // bit is sure to make a difference.
      if (c.flipped & (1u << i)) actual[i] ^= 0x80;
    }
    g_expected = kBytes;
    g_actual = actual;
    g_length = c.length;
    g_count = c.count;
    ExpectCheck(CheckMemory, c.detail);
  }
}
