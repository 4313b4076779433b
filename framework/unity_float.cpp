/* Floating values in decimal, without printf and without heap: the
   shortest digits that read back as the same value (the free-format digit
   generation of Steele and White, as Burger and Dybvig state it), worked
   out in exact integers of a fixed size on the stack, so the output is the
   same on every target and two different values never print alike. */
#include <stdint.h>
#include <string.h>

#include "unity.h"

namespace {

/* Words of the exact integers: the largest one met is ten times the scaled
   value of the smallest subnormal double, below 2^1090; 36 words hold
   1152 bits. */
constexpr unsigned kBigWords = 36;

/* A non-negative integer, least significant word first; the words from
   used on are zero. */
struct UnityBig {
  uint32_t word[kBigWords];
  unsigned used;
};

void UnityBigSet(UnityBig* b, uint64_t value) {
  memset(b, 0, sizeof *b);
  b->word[0] = (uint32_t)value;
  b->word[1] = (uint32_t)(value >> 32);
  b->used = b->word[1] != 0 ? 2 : b->word[0] != 0 ? 1 : 0;
}

void UnityBigMulSmall(UnityBig* b, uint32_t factor) {
  uint64_t carry = 0;
  for (unsigned i = 0; i < b->used; ++i) {
    const uint64_t product = (uint64_t)b->word[i] * factor + carry;
    b->word[i] = (uint32_t)product;
    carry = product >> 32;
  }
  if (carry != 0 && b->used < kBigWords) b->word[b->used++] = (uint32_t)carry;
}

void UnityBigMulPow10(UnityBig* b, unsigned power) {
  for (; power >= 9; power -= 9) UnityBigMulSmall(b, 1000000000u);
  uint32_t rest = 1;
  while (power-- > 0) rest *= 10;
  UnityBigMulSmall(b, rest);
}

void UnityBigShiftLeft(UnityBig* b, unsigned bits) {
  const unsigned words = bits / 32, shift = bits % 32;
  if (b->used == 0) return;
  unsigned used = b->used + words + 1;
  if (used > kBigWords) used = kBigWords;
  for (unsigned i = used; i-- > 0;) {
    const uint32_t high = i >= words && i - words < b->used ? b->word[i - words] : 0;
    const uint32_t low = i >= words + 1 && i - words - 1 < b->used ? b->word[i - words - 1] : 0;
    b->word[i] = shift == 0 ? high : (high << shift) | (low >> (32 - shift));
  }
  while (used > 0 && b->word[used - 1] == 0) --used;
  b->used = used;
}

int UnityBigCompare(const UnityBig* a, const UnityBig* b) {
  if (a->used != b->used) return a->used < b->used ? -1 : 1;
  for (unsigned i = a->used; i-- > 0;) {
    if (a->word[i] != b->word[i]) return a->word[i] < b->word[i] ? -1 : 1;
  }
  return 0;
}

/* sum = a + b. */
void UnityBigAdd(UnityBig* sum, const UnityBig* a, const UnityBig* b) {
  const unsigned used = a->used > b->used ? a->used : b->used;
  uint64_t carry = 0;
  memset(sum, 0, sizeof *sum);
  for (unsigned i = 0; i < used; ++i) {
    carry += (uint64_t)a->word[i] + b->word[i];
    sum->word[i] = (uint32_t)carry;
    carry >>= 32;
  }
  sum->used = used;
  if (carry != 0 && used < kBigWords) sum->word[sum->used++] = (uint32_t)carry;
}

/* a -= b, for a >= b. */
void UnityBigSubtract(UnityBig* a, const UnityBig* b) {
  int64_t borrow = 0;
  for (unsigned i = 0; i < a->used; ++i) {
    const int64_t difference = (int64_t)a->word[i] - b->word[i] - borrow;
    a->word[i] = (uint32_t)difference;
    borrow = difference < 0 ? 1 : 0;
  }
  while (a->used > 0 && a->word[a->used - 1] == 0) --a->used;
}

/* Compares a + b with c. */
int UnityBigCompareSum(const UnityBig* a, const UnityBig* b, const UnityBig* c) {
  UnityBig sum;
  UnityBigAdd(&sum, a, b);
  return UnityBigCompare(&sum, c);
}

void UnityPutDigits(const char* text) {
  while (*text != '\0') UnityPrintChar(*text++);
}

/* floor(n * log10(2)) for |n| below 1600, in integers. */
int UnityFloorLog10Pow2(int n) {
  const int32_t scaled = (int32_t)n * 78913;  /* log10(2) * 2^18 */
  return scaled >= 0 ? (int)(scaled >> 18) : -(int)((-scaled + (1 << 18) - 1) >> 18);
}

/* Places the decimal point of the digits that UnityPrintDigits streams:
   positional for exponents from -5 to 9, else d.ddd and e-N or e+N. */
struct UnityDigitLayout {
  int exponent;    /* of the first digit: value = d.ddd * 10^exponent */
  int scientific;
  unsigned count;  /* digits printed so far */
};

void UnityLayoutBegin(UnityDigitLayout* layout, int exponent) {
  layout->exponent = exponent;
  layout->scientific = exponent < -5 || exponent > 9;
  layout->count = 0;
  if (!layout->scientific && exponent < 0) {
    UnityPrintChar('0');
    UnityPrintChar('.');
    for (int i = -1; i > exponent; --i) UnityPrintChar('0');
  }
}

void UnityLayoutDigit(UnityDigitLayout* layout, unsigned digit) {
  /* The point goes before the digit that follows the units digit. */
  const unsigned units = layout->scientific || layout->exponent < 0 ? 0u : (unsigned)layout->exponent;
  if (layout->count == units + 1 && (layout->scientific || layout->exponent >= 0)) {
    UnityPrintChar('.');
  }
  UnityPrintChar((char)('0' + digit));
  ++layout->count;
}

void UnityLayoutEnd(const UnityDigitLayout* layout) {
  if (layout->scientific) {
    UnityPrintChar('e');
    UnityPrintChar(layout->exponent < 0 ? '-' : '+');
    UnityPrintNumber(layout->exponent < 0 ? -layout->exponent : layout->exponent);
    return;
  }
  /* Zeros up to the units digit: 1e9 is 1000000000. */
  for (int i = (int)layout->count; i <= layout->exponent; ++i) UnityPrintChar('0');
}

/* Prints f * 2^e, f > 0, of a format with bits of precision whose smallest
   exponent is minExponent: the shortest digits inside the interval of the
   values that read back as this one (its ends included when f is even, as
   reading rounds half to even). */
void UnityPrintBinary(uint64_t f, int e, unsigned bits, int minExponent) {
  const int even = (f & 1u) == 0;
  /* At the bottom of a binade the gap below is half the gap above. */
  const int unequalGaps = f == (uint64_t)1 << (bits - 1) && e > minExponent;
  UnityBig r, s, mPlus, mMinus;
  /* r / s is the value, mPlus / s and mMinus / s the half gaps above and
     below it. */
  UnityBigSet(&r, f);
  UnityBigSet(&s, 1);
  UnityBigSet(&mPlus, 1);
  UnityBigSet(&mMinus, 1);
  /* With t 1, or 2 at unequal gaps: r = f * 2^(e+t), s = 2^(t-e) (for a
     negative e; else 2^t), mPlus = 2^(e+t-1), mMinus = 2^e, the powers
     of two of a negative e moved into s. */
  const unsigned t = unequalGaps ? 2 : 1;
  const unsigned up = e > 0 ? (unsigned)e : 0, down = e < 0 ? (unsigned)-e : 0;
  UnityBigShiftLeft(&r, up + t);
  UnityBigShiftLeft(&s, t + down);
  UnityBigShiftLeft(&mPlus, up + t - 1);
  UnityBigShiftLeft(&mMinus, up);
  unsigned length = 0;
  for (uint64_t rest = f; rest != 0; rest >>= 1) ++length;
  /* k: the power of ten just above the interval's top; estimated, then
     set exactly. */
  int k = UnityFloorLog10Pow2(e + (int)length - 1) + 1;
  if (k >= 0) {
    UnityBigMulPow10(&s, (unsigned)k);
  } else {
    UnityBigMulPow10(&r, (unsigned)-k);
    UnityBigMulPow10(&mPlus, (unsigned)-k);
    UnityBigMulPow10(&mMinus, (unsigned)-k);
  }
  for (;;) {
    const int top = UnityBigCompareSum(&r, &mPlus, &s);
    if (!(even ? top >= 0 : top > 0)) break;
    UnityBigMulSmall(&s, 10);
    ++k;
  }
  for (;;) {
    UnityBig tenTimesTop;
    UnityBigAdd(&tenTimesTop, &r, &mPlus);
    UnityBigMulSmall(&tenTimesTop, 10);
    const int top = UnityBigCompare(&tenTimesTop, &s);
    if (!(even ? top < 0 : top <= 0)) break;
    UnityBigMulSmall(&r, 10);
    UnityBigMulSmall(&mPlus, 10);
    UnityBigMulSmall(&mMinus, 10);
    --k;
  }
  UnityDigitLayout layout;
  UnityLayoutBegin(&layout, k - 1);
  for (;;) {
    UnityBigMulSmall(&r, 10);
    UnityBigMulSmall(&mPlus, 10);
    UnityBigMulSmall(&mMinus, 10);
    unsigned digit = 0;
    while (UnityBigCompare(&r, &s) >= 0) {
      UnityBigSubtract(&r, &s);
      ++digit;
    }
    const int low = UnityBigCompare(&r, &mMinus);
    const int high = UnityBigCompareSum(&r, &mPlus, &s);
    const int lowEnds = even ? low <= 0 : low < 0;
    const int highEnds = even ? high >= 0 : high > 0;
    if (!lowEnds && !highEnds) {
      UnityLayoutDigit(&layout, digit);
      continue;
    }
    if (lowEnds && highEnds) {
      /* Both digits stay inside: the nearer one, the even one on a tie. */
      const int half = UnityBigCompareSum(&r, &r, &s);
      if (half > 0 || (half == 0 && (digit & 1u) != 0)) ++digit;
    } else if (highEnds) {
      ++digit;
    }
    UnityLayoutDigit(&layout, digit);
    break;
  }
  UnityLayoutEnd(&layout);
}

/* Sign, then the special values, then the digits of f * 2^e. */
void UnityPrintReal(int negative, int infinite, int notANumber, uint64_t f, int e, unsigned bits,
                    int minExponent) {
  if (notANumber) {
    UnityPutDigits("nan");
    return;
  }
  if (negative) UnityPrintChar('-');
  if (infinite) {
    UnityPutDigits("inf");
  } else if (f == 0) {
    UnityPrintChar('0');
  } else {
    UnityPrintBinary(f, e, bits, minExponent);
  }
}

}  // namespace

void UnityPrintFloat(float value) {
  uint32_t word;
  memcpy(&word, &value, sizeof word);
  const unsigned biased = (word >> 23) & 0xFFu;
  const uint32_t fraction = word & 0x7FFFFFu;
  const int special = biased == 0xFFu;
  /* A subnormal has the exponent of the smallest normal and no hidden bit. */
  const uint64_t f = biased == 0 ? fraction : fraction | 0x800000u;
  const int e = biased == 0 ? -149 : (int)biased - 150;
  UnityPrintReal((word >> 31) != 0, special && fraction == 0, special && fraction != 0, f, e, 24,
                 -149);
}

void UnityPrintDouble(double value) {
  uint64_t word;
  memcpy(&word, &value, sizeof word);
  const unsigned biased = (unsigned)(word >> 52) & 0x7FFu;
  const uint64_t fraction = word & 0xFFFFFFFFFFFFFull;
  const int special = biased == 0x7FFu;
  const uint64_t f = biased == 0 ? fraction : fraction | (1ull << 52);
  const int e = biased == 0 ? -1074 : (int)biased - 1075;
  UnityPrintReal((word >> 63) != 0, special && fraction == 0, special && fraction != 0, f, e, 53,
                 -1074);
}
