#include <stdint.h>

#include "unity_checks.h"

/* Tests over tables of rows, and the suite fixtures around them. Each row
   is a test of its own, named after its first member where that is a
   name, at the row's line: the result lines depend on this file's layout.
   The last measurement row fails on purpose. FAIL_IN_SET_UP_ALL and
   FAIL_IN_TEAR_DOWN_ALL make the fixtures fail instead. */
typedef struct {
  const char* name;
  uint8_t command;
  uint32_t waitUs;
} Measure;

static const Measure kMeasures[] = {
    {"high", 0xFD, 8300},
    {"low", 0xE0, 1600},
    {"low", 0xE1, 1600},  /* repeats a name: named by its index */
    {"no name", 0xE2, 1700},  /* not a name: named by its index; fails */
};

/* Rows whose first member is no text are named by their index. */
typedef struct {
  int32_t low;
  int32_t high;
} Limit;

static const Limit kLimits[] = {{0, 9}, {10, 99}};

/* How often each suite fixture ran: every test runs between the two. */
static uint32_t g_setUpAlls;
static uint32_t g_tearDownAlls;

void setUpAll(void) {
  ++g_setUpAlls;
#ifdef FAIL_IN_SET_UP_ALL
  BT_FAIL_MSG("no sensor");
#endif
}

void tearDownAll(void) {
  ++g_tearDownAlls;
#ifdef FAIL_IN_TEAR_DOWN_ALL
  BT_EQ_U32_MSG(0, g_tearDownAlls, "rounds");
#endif
}

void setUp(void) {
}

void tearDown(void) {
}

/* The wait that a command needs. */
static uint32_t WaitOf(uint8_t command) { return command == 0xFD ? 8300u : 1600u; }

BT_PARAMS(kMeasures)
void test_Rows_measure(const Measure* row)
{
  BT_EQ_U32(WaitOf(row->command), row->waitUs);
}

BT_PARAMS(kLimits)
void test_Rows_limits(const Limit* row)
{
  BT_GT(row->low, row->high);
}

void test_Rows_insideTheFixtures(void)
{
  BT_EQ_U32_MSG(g_setUpAlls, g_tearDownAlls + 1, "setUpAll once per round, before the tests");
}
