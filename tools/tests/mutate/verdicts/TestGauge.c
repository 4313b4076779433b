/* Tests of Gauge that kill some of its mutants on purpose and leave
   others: test_Gauge_scale checks only 0, and nothing calls Gauge_spare. */
#include <stddef.h>

#include "Gauge.h"
#include "unity_checks.h"

void setUp(void) {}

void tearDown(void) {}

void test_Gauge_read(void) {
  /* No cell first: the mutant that reads it anyway crashes. */
  const int cell = 42;
  BT_EQ(-1, Gauge_read(NULL));
  BT_EQ(42, Gauge_read(&cell));
}

void test_Gauge_settle(void) {
  BT_EQ_U32(1u, Gauge_settle(5u));
  BT_EQ_U32(0u, Gauge_settle(0u));
}

void test_Gauge_scale(void) {
  BT_EQ(0, Gauge_scale(0));
}
