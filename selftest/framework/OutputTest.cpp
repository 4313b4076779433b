// The output primitives and the widths of the state record: every printed
// form byte for byte.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <type_traits>

#include "Support.h"
#include "unity.h"

namespace {

// The primitive under test reads its arguments from file scope, so that a
// plain function can be handed to Capture.
const char* g_text;
int32_t g_signed;
uint32_t g_unsigned;
uint32_t g_mask;
int8_t g_digits;
UnityNumberStyle g_style;

void PrintText(void) { UnityPrint(g_text); }
void PrintSigned(void) { UnityPrintNumber(g_signed); }
void PrintUnsigned(void) { UnityPrintNumberUnsigned(g_unsigned); }
void PrintHex(void) { UnityPrintNumberHex(g_unsigned, g_digits); }
void PrintByStyle(void) { UnityPrintNumberByStyle(g_signed, g_style); }
void PrintMask(void) { UnityPrintMask(g_mask, g_unsigned); }

std::string Repeat(char c, size_t n) { return std::string(n, c); }

}  // namespace

struct TextCase {
  const char* text;
  const char* printed;
};

TEST_F(UnityFixture, PrintShowsNonPrintableBytesAsEscapes) {
  static const TextCase kCases[] = {
      {nullptr, ""},                  // null text prints nothing
      {"", ""},                       // empty text
      {"a\tb", "a\\0x09b"},           // tab: five characters
      {"\r\n", "\\r\\n"},             // the two named escapes
      {"\x7F\xE9", "\\0x7F\\0xE9"},   // DEL and a byte above 0x7F, unsigned
      {"\\", "\\"},                   // a backslash prints as itself
      {" ~", " ~"},                   // both ends of the printable range
      {"\x01\x1F", "\\0x01\\0x1F"},   // both ends of the low control range
      {"\x0B\x0C", "\\0x0B\\0x0C"},   // neighbours of the named escapes
      {"\x80\xFF", "\\0x80\\0xFF"},   // both ends of the high range
      {"x\ny", "x\\ny"},              // a line feed keeps the output on one line
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_text = c.text;
    EXPECT_EQ(c.printed, Capture(PrintText));
  }
}

TEST_F(UnityFixture, PrintPassesEveryPrintableByteUnchanged) {
  static char text[0x7F - 0x20 + 1];
  for (int b = 0x20; b <= 0x7E; ++b) text[b - 0x20] = (char)b;
  text[sizeof text - 1] = '\0';
  g_text = text;
  EXPECT_EQ(std::string(text), Capture(PrintText));
}

TEST_F(UnityFixture, PrintEscapesEveryOtherByteWithTwoHexDigits) {
  static const char kHex[] = "0123456789ABCDEF";
  for (int b = 1; b <= 0xFF; ++b) {
    if ((b >= 0x20 && b <= 0x7E) || b == 0x0A || b == 0x0D) continue;
    static char text[2];
    text[0] = (char)b;
    g_text = text;
    const std::string expected =
        std::string("\\0x") + kHex[b >> 4] + kHex[b & 0xF];
    EXPECT_EQ(expected, Capture(PrintText)) << "byte " << b;
  }
}

struct SignedCase {
  int32_t value;
  const char* printed;
};

TEST_F(UnityFixture, PrintNumberIsSignedDecimalWithoutPadding) {
  static const SignedCase kCases[] = {
      {0, "0"},
      {9, "9"},
      {10, "10"},
      {-7, "-7"},
      {-10, "-10"},
      {1000000000, "1000000000"},
      {2147483647, "2147483647"},
      {INT32_MIN, "-2147483648"},  // magnitude taken unsigned
      {-1, "-1"},
  };
  for (const SignedCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_signed = c.value;
    EXPECT_EQ(c.printed, Capture(PrintSigned));
  }
}

struct UnsignedCase {
  uint32_t value;
  const char* printed;
};

TEST_F(UnityFixture, PrintNumberUnsignedIsPlainDecimal) {
  static const UnsignedCase kCases[] = {
      {0u, "0"},
      {9u, "9"},
      {10u, "10"},
      {100u, "100"},
      {999999999u, "999999999"},
      {1000000000u, "1000000000"},   // the largest divisor, 10^9
      {4000000000u, "4000000000"},   // above the signed range
      {4294967295u, "4294967295"},   // divisor must not overflow
  };
  for (const UnsignedCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_unsigned = c.value;
    EXPECT_EQ(c.printed, Capture(PrintUnsigned));
  }
}

struct HexCase {
  uint32_t value;
  int8_t digits;
  std::string printed;
};

TEST_F(UnityFixture, PrintNumberHexPrintsExactlyTheCountOfDigits) {
  const HexCase kCases[] = {
      {500u, 4, "0x01F4"},
      {500u, 2, "0xF4"},           // higher digits dropped
      {500u, 0, "0x"},             // count 0
      {500u, -1, "0x"},            // negative count
      {500u, -128, "0x"},
      {0xABCDEFu, 6, "0xABCDEF"},  // upper case
      {0xDEADBEEFu, 8, "0xDEADBEEF"},
      {0xA5u, 1, "0x5"},
      {0u, 3, "0x000"},
      // Above 8 digits: every digit above bit 31 is 0.
      {0xDEADBEEFu, 9, "0x0DEADBEEF"},
      {0xFFFFFFFFu, 16, "0x00000000FFFFFFFF"},
      {0xFFFFFFFFu, 30, "0x" + Repeat('0', 22) + "FFFFFFFF"},
      {0x12345678u, 127, "0x" + Repeat('0', 119) + "12345678"},
  };
  for (const HexCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_unsigned = c.value;
    g_digits = c.digits;
    EXPECT_EQ(c.printed, Capture(PrintHex));
  }
}

struct StyleCase {
  int32_t value;
  UnityNumberStyle style;
  std::string printed;
};

TEST_F(UnityFixture, PrintNumberByStyleLooksOnlyAtTheDecimalBitsAndWidth) {
  const StyleCase kCases[] = {
      {-1, UnityStyleSigned8, "-1"},           // decimal never narrows
      {-1, UnityStyleSigned16, "-1"},
      {-1, UnityStyleSigned32, "-1"},
      {-1, UnityStyleUnsigned8, "4294967295"},
      {-1, UnityStyleUnsigned16, "4294967295"},
      {-1, UnityStyleUnsigned32, "4294967295"},
      {-1, UnityStyleHex8, "0xFF"},
      {-1, UnityStyleHex16, "0xFFFF"},
      {-1, UnityStyleHex32, "0xFFFFFFFF"},
      {7, UnityStyleIndex, "7"},
      {-1, UnityStyleIndex, "4294967295"},      // 0xA4: unsigned decimal
      {INT32_MIN, UnityStyleSigned32, "-2147483648"},
      {500, UnityStyleHex16, "0x01F4"},
      {-1, 0x34, "-1"},                         // both decimal bits: signed
      {-1, 0x31, "-1"},
      {-1, 0x04, "0xFFFFFFFF"},                 // no kind bit: hexadecimal
      {-1, 0x84, "0xFFFFFFFF"},
      {-1, 0x40, "0x"},                         // width 0: no digits
      {-1, 0x80, "0x"},
      {0x1234, 0x43, "0x001234"},               // width 3: six digits
      {-1, 0x48, "0x00000000FFFFFFFF"},         // width 8: 16 digits
      {-1, 0x4F, "0x" + Repeat('0', 22) + "FFFFFFFF"},  // 30 digits
      {-1, 0xCF, "0x" + Repeat('0', 22) + "FFFFFFFF"},
  };
  for (const StyleCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << (int)c.style);
    g_signed = c.value;
    g_style = c.style;
    EXPECT_EQ(c.printed, Capture(PrintByStyle));
  }
}

struct MaskCase {
  uint32_t mask;
  uint32_t value;
  std::string printed;
};

TEST_F(UnityFixture, PrintMaskPrintsThirtyTwoCharactersFromBit31Down) {
  const MaskCase kCases[] = {
      {15u, 5u, Repeat('X', 28) + "0101"},
      {0u, 5u, Repeat('X', 32)},
      {0u, 0xFFFFFFFFu, Repeat('X', 32)},
      {0xFFFFFFFFu, 0xA5A5A5A5u, "10100101101001011010010110100101"},
      {0xFFFFFFFFu, 0u, Repeat('0', 32)},
      {0x80000001u, 0xFFFFFFFFu, "1" + Repeat('X', 30) + "1"},
      {0x80000000u, 0u, "0" + Repeat('X', 31)},
      {0x0000FF00u, 0x00005A00u, Repeat('X', 16) + "01011010" + Repeat('X', 8)},
  };
  for (const MaskCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_mask = c.mask;
    g_unsigned = c.value;
    EXPECT_EQ(c.printed, Capture(PrintMask));
  }
}

// The widths are part of the printed forms (a line is a 16-bit number, a
// counter wraps at 16 bits, a style fits one byte).
static_assert(std::is_same<UnityLine, uint16_t>::value, "line is u16");
static_assert(std::is_same<UnityCounter, uint16_t>::value, "count is u16");
static_assert(sizeof(UnityNumberStyle) == 1, "style fits in one byte");
static_assert(std::is_same<decltype(Unity.TestLine), int32_t>::value,
              "test line is a whole 32-bit word");
static_assert(sizeof Unity.TestFailed == 2 && sizeof Unity.TestIgnored == 2,
              "flags are 16-bit");
