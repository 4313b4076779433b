/* The matchers, counts of calls and stretches of a generated mock, used
   from C99 on arguments of every number kind, a text and a union: each
   passing, then each report. Every test from test_Kinds_s16OutOfRange on
   fails on purpose. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "MockKinds.h"
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

/* Comparing with == is exact here, as 0.25 has an exact binary form. */
static int IsQuarter(double d) { return d == 0.25; }
/* The null test comes first because strlen must not get a null pointer. "hygro" has 5 characters
   and passes; "a long name" has 11 and does not. */
static int IsShort(const char* name) { return name != NULL && strlen(name) < 8; }
static int HoldsWord(const KindsValue* value) { return value->word == 0x11223344u; }

/* Clears the whole union before setting word, since a union is compared as its bytes. */
static KindsValue Word(uint32_t word) {
  KindsValue value;
  memset(&value, 0, sizeof value);
  value.word = word;
  return value;
}

/* Static storage, so all zero. The tests record and pass this same object, which leaves the union
   as the only argument that can differ. */
static KindsInfo g_info;

/* A range replaces the comparison with the recorded value: s8 is recorded as 0, yet -128 passes.
   Arguments without a range must still equal what was recorded. */
void test_Kinds_rangesOfEachNumber(void) {
  Kinds_integers_CMockExpect(__LINE__, 0, 0, 0, 0, 0, 0, 0, 0);
  Kinds_integers_CMockRange_s8(__LINE__, -128, -100);
  Kinds_integers_CMockRange_s16(__LINE__, -5, 5);
  Kinds_integers_CMockRange_u32(__LINE__, 0xFFFFFFF0u, 0xFFFFFFFFu);
  Kinds_integers_CMockRange_s64(__LINE__, INT64_MIN, -1);
  Kinds_integers_CMockRange_u64(__LINE__, 1, UINT64_MAX);
  Kinds_reals_CMockExpect(__LINE__, 0.0f, 0.0);
  Kinds_reals_CMockRange_f(__LINE__, 0.5f, 1.5f);
  Kinds_reals_CMockRange_d(__LINE__, -1.0, 1.0);
  Kinds_named_CMockExpect(__LINE__, 'a', 0, 0, false, KindsIdle, 0, 0, 0);
  Kinds_named_CMockRange_mode(__LINE__, KindsIdle, KindsFast);
  Kinds_named_CMockRange_c(__LINE__, 'a', 'z');
  /* The ranged arguments sit on a bound of their range, which shows that both ends are included. */
  Kinds_integers(-128, 0, -5, 0, 0, 0xFFFFFFFFu, INT64_MIN, UINT64_MAX);
  Kinds_reals(1.5f, -1.0);
  Kinds_named('a', 0, 0, false, KindsFast, 0, 0, 0);
}

/* The recorded values would not match these calls, NULL against "hygro" for one; the predicate
   alone decides for its argument. */
void test_Kinds_predicatesOfATextAUnionAndADouble(void) {
  Kinds_texts_CMockExpect(__LINE__, NULL, "label");
  Kinds_texts_CMockMatch_name(__LINE__, IsShort);
  Kinds_records_CMockExpect(__LINE__, g_info, Word(0));
  Kinds_records_CMockMatch_value(__LINE__, HoldsWord);
  Kinds_reals_CMockExpect(__LINE__, 0.0f, 0.0);
  Kinds_reals_CMockMatch_d(__LINE__, IsQuarter);
  Kinds_texts("hygro", "label");
  Kinds_records(g_info, Word(0x11223344u));
  Kinds_reals(0.0f, 0.25);
}

/* Ratio may let one later expectation go first, so gain can be called before it. Gain takes one or
   two calls, and its second still fits after ratio. */
void test_Kinds_countsAndAStretch(void) {
  Kinds_count_CMockExpectAndReturn(__LINE__, 7);
  Kinds_count_CMockAtLeast(__LINE__, 2);
  Kinds_ready_CMockExpectAndReturn(__LINE__, true);
  Kinds_ratio_CMockExpectAndReturn(__LINE__, 0.5);
  Kinds_ratio_CMockWithinNext(__LINE__, 1);
  Kinds_gain_CMockExpectAndReturn(__LINE__, 2.0f);
  Kinds_gain_CMockBetween(__LINE__, 1, 2);
  UnityAssertEqualNumber64(7, Kinds_count(), "first", __LINE__, UnityStyleSigned64);
  UnityAssertEqualNumber64(7, Kinds_count(), "second", __LINE__, UnityStyleSigned64);
  (void)Kinds_ready();
  (void)Kinds_gain();
  (void)Kinds_ratio();
  (void)Kinds_gain();
}

/* -6 lies one below the lower bound. */
void test_Kinds_s16OutOfRange(void) {
  Kinds_integers_CMockExpect(__LINE__, 0, 0, 0, 0, 0, 0, 0, 0);
  Kinds_integers_CMockRange_s16(__LINE__, -5, 5);
  Kinds_integers(0, 0, -6, 0, 0, 0, 0, 0);
}

/* The recorded 0 is passed, but the range from 1 has replaced it. */
void test_Kinds_u64OutOfRange(void) {
  Kinds_integers_CMockExpect(__LINE__, 0, 0, 0, 0, 0, 0, 0, 0);
  Kinds_integers_CMockRange_u64(__LINE__, 1, UINT64_MAX);
  Kinds_integers(0, 0, 0, 0, 0, 0, 0, 0);
}

void test_Kinds_floatOutOfRange(void) {
  Kinds_reals_CMockExpect(__LINE__, 0.0f, 0.0);
  Kinds_reals_CMockRange_f(__LINE__, 0.5f, 1.5f);
  Kinds_reals(2.0f, 0.0);
}

void test_Kinds_doubleRefused(void) {
  Kinds_reals_CMockExpect(__LINE__, 0.0f, 0.0);
  Kinds_reals_CMockMatch_d(__LINE__, IsQuarter);
  Kinds_reals(0.0f, 3.25);
}

void test_Kinds_textRefused(void) {
  Kinds_texts_CMockExpect(__LINE__, NULL, "label");
  Kinds_texts_CMockMatch_name(__LINE__, IsShort);
  Kinds_texts("a long name", "label");
}

void test_Kinds_unionRefused(void) {
  Kinds_records_CMockExpect(__LINE__, g_info, Word(0));
  Kinds_records_CMockMatch_value(__LINE__, HoldsWord);
  Kinds_records(g_info, Word(0x01020304u));
}

/* One call where at least two are due: no single call is wrong, only the total. */
void test_Kinds_countShort(void) {
  Kinds_count_CMockExpectAndReturn(__LINE__, 7);
  Kinds_count_CMockBetween(__LINE__, 2, 3);
  (void)Kinds_count();
}

/* Ratio may wait for gain alone. The call of count goes past that stretch while ratio is still
   due. */
void test_Kinds_stretchClosed(void) {
  Kinds_ready_CMockExpectAndReturn(__LINE__, true);
  Kinds_ratio_CMockExpectAndReturn(__LINE__, 0.5);
  Kinds_ratio_CMockWithinNext(__LINE__, 1);
  Kinds_gain_CMockExpectAndReturn(__LINE__, 2.0f);
  Kinds_count_CMockExpectAndReturn(__LINE__, 7);
  (void)Kinds_ready();
  (void)Kinds_gain();
  (void)Kinds_count();
  (void)Kinds_ratio();
}
