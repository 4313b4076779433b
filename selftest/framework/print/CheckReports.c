/* The order checks, the 64-bit compare of BT_EQ, the caller's line and
   the failure label on every target: each test but the first fails on
   purpose with one FAIL line, and the whole output is compared with
   checked-in text. The result lines name lines of this file, so keep its
   layout. */
#include <stdint.h>

#include "unity_checks.h"
#include "unity_run.h"

void setUp(void) {}

void tearDown(void) {}

void test_holds(void) {
  BT_GE(0, 0xFFFFFFFFu);
  BT_LE_I8(0x10, -1);
  BT_IN_RANGE_X8(0x10, 0x20, 0x115);
  BT_EQ(-1, 0xFFFFFFFFu);
  BT_GT_I64(INT64_MIN, INT64_MIN + 1);
}

void test_eqComparesTheWiderOperand(void) { BT_EQ(1, (int64_t)0x100000001LL); }

void test_eqPrintsAnUnsignedPair(void) { BT_EQ(UINT64_MAX, 0); }

void test_geReadsItsWidth(void) { BT_GE_I8(-1, 0x80); }

void test_ltUnsigned64(void) { BT_LT_U64_MSG(1, UINT64_MAX, "m"); }

void test_inRange(void) { BT_IN_RANGE(1, 10, 11); }

void test_inRangeHex(void) { BT_IN_RANGE_X32(0x10, 0x20, 0xF); }

static void CheckTenfold(UnityLine line, uint16_t value, uint16_t tenfold) {
  BT_EQ_U16_AT(line, (uint16_t)(value * 10), tenfold);
}

void test_helperFailsAtItsCallersLine(void) {
  CheckTenfold(BT_LINE, 2, 20);
  CheckTenfold(BT_LINE, 3, 31);
}

void test_labelWithNumber(void) {
  BT_CONTEXT_N("channel", 3);
  BT_EQ_U8(1, 2);
}

void test_labelOnFail(void) {
  BT_CONTEXT("warm start");
  BT_FAIL_MSG("m");
}

static const UnityTestEntry Tests[] = {
    {test_holds, "test_holds", 15},
    {test_eqComparesTheWiderOperand, "test_eqComparesTheWiderOperand", 23},
    {test_eqPrintsAnUnsignedPair, "test_eqPrintsAnUnsignedPair", 25},
    {test_geReadsItsWidth, "test_geReadsItsWidth", 27},
    {test_ltUnsigned64, "test_ltUnsigned64", 29},
    {test_inRange, "test_inRange", 31},
    {test_inRangeHex, "test_inRangeHex", 33},
    {test_helperFailsAtItsCallersLine, "test_helperFailsAtItsCallersLine", 39},
    {test_labelWithNumber, "test_labelWithNumber", 44},
    {test_labelOnFail, "test_labelOnFail", 49},
};

static const UnityRunner Runner = {"selftest/framework/print/CheckReports.c", Tests, 10, 0, 0, 0, 0, 0};

int main(int argc, char** argv) { return UnityRunTable(&Runner, argc, argv); }
