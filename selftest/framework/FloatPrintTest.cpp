// The float and double printers: a table of printed forms byte for byte,
// and, over every power of two and a fixed sample of bit patterns, the
// property that makes them fit for reports: the text reads back as the
// same value, with no more digits than the shortest such text has.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Support.h"
#include "unity.h"

namespace {

float g_float;
double g_double;
std::vector<float> g_floats;
std::vector<double> g_doubles;

void PrintFloat(void) { UnityPrintFloat(g_float); }
void PrintDouble(void) { UnityPrintDouble(g_double); }
void PrintFloats(void) {
  for (float f : g_floats) {
    UnityPrintFloat(f);
    UnityPrint(" ");
  }
}
void PrintDoubles(void) {
  for (double d : g_doubles) {
    UnityPrintDouble(d);
    UnityPrint(" ");
  }
}

// Significant digits of a text: the digits of its mantissa from the first
// non-zero one to the last non-zero one.
size_t SignificantDigits(const std::string& text) {
  std::string digits;
  for (char c : text.substr(0, text.find('e'))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return digits.find_last_not_of('0') - first + 1;
}

template <typename Real>
std::string Shortest(Real value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  return std::string(text, end.ptr);
}

// Each printed text must read back as its value, bit for bit, with the
// digits of the shortest text that does.
template <typename Real>
void ExpectReadsBack(const std::vector<Real>& values, const std::string& printed) {
  std::istringstream words(printed);
  std::string word;
  size_t i = 0;
  for (; words >> word && i < values.size(); ++i) {
    const Real back = sizeof(Real) == sizeof(float) ? (Real)strtof(word.c_str(), nullptr)
                                                    : (Real)strtod(word.c_str(), nullptr);
    const Real value = values[i];
    SCOPED_TRACE(word + " for " + Shortest(value));
    EXPECT_EQ(0, memcmp(&back, &value, sizeof value));
    EXPECT_EQ(SignificantDigits(Shortest(value)), SignificantDigits(word));
    if (::testing::Test::HasFailure()) return;  // one value is enough to show the fault
  }
  EXPECT_EQ(values.size(), i);
}

struct FloatCase {
  float value;
  const char* printed;
};
struct DoubleCase {
  double value;
  const char* printed;
};

}  // namespace

TEST_F(UnityFixture, PrintFloatShowsTheShortestTextThatReadsBack) {
  static const FloatCase kCases[] = {
      {0.1f, "0.1"},                   // not 0.100000001
      {1.0000001f, "1.0000001"},       // the next float after 1: more than six digits
      {3.14159265f, "3.1415927"},
      {16777216.0f, "16777216"},       // 2^24: positional up to 10^9
      {16777218.0f, "16777218"},
      {397605984.0f, "397605980"},     // the shortest digits, then zeros to the units
      {1e9f, "1000000000"},
      {1e10f, "1e+10"},                // exponent 10: scientific
      {-2.5e-7f, "-2.5e-7"},
      {0.00001f, "0.00001"},           // exponent -5: still positional
      {0.000001f, "1e-6"},
      {123456.0f, "123456"},
      {1.5f, "1.5"},
      {-100.0f, "-100"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1e-45f, "1e-45"},               // the smallest subnormal
      {1.17549435e-38f, "1.1754944e-38"},  // the smallest normal
      {3.40282347e38f, "3.4028235e+38"},   // the largest
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
      {std::numeric_limits<float>::quiet_NaN(), "nan"},
      {-std::numeric_limits<float>::quiet_NaN(), "nan"},
  };
  for (const FloatCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_float = c.value;
    EXPECT_EQ(c.printed, Capture(PrintFloat));
  }
}

TEST_F(UnityFixture, PrintDoubleShowsTheShortestTextThatReadsBack) {
  static const DoubleCase kCases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},  // told apart from 0.3
      {0.3, "0.3"},
      {2.0 / 3, "0.6666666666666666"},
      {1e23, "1e+23"},                     // read back, 1e23 rounds to this double
      {9007199254740993.0, "9.007199254740992e+15"},  // 2^53 + 1 rounds to 2^53
      {5e-324, "5e-324"},                  // the smallest subnormal
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {-1e-7, "-1e-7"},
      {123.456, "123.456"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const DoubleCase& c : kCases) {
    SCOPED_TRACE(c.printed);
    g_double = c.value;
    EXPECT_EQ(c.printed, Capture(PrintDouble));
  }
}

TEST_F(UnityFixture, PrintFloatAndDoubleReadBackOverPowersOfTwoAndASample) {
  g_floats.clear();
  g_doubles.clear();
  // Every power of two: the bottom of each binade, where the gap below is
  // half the gap above, and the subnormals.
  for (int e = -149; e <= 127; ++e) g_floats.push_back(std::ldexp(1.0f, e));
  for (int e = -1074; e <= 1023; ++e) g_doubles.push_back(std::ldexp(1.0, e));
  std::mt19937_64 bits(20240601);  // a fixed sample: the same run every time
  while (g_doubles.size() < 20000) {
    const uint64_t word = bits();
    double d;
    float f;
    const uint32_t low = (uint32_t)word;
    memcpy(&d, &word, sizeof d);
    memcpy(&f, &low, sizeof f);
    if (std::isfinite(d)) g_doubles.push_back(d);
    if (std::isfinite(f)) g_floats.push_back(f);
  }
  ExpectReadsBack(g_floats, Capture(PrintFloats));
  ExpectReadsBack(g_doubles, Capture(PrintDoubles));
}
