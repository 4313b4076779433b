#include <stdint.h>

#include "unity_checks.h"

/* Rows in a C test file, which gets a C runner: each row a test of its
   own, named after its first member. */
typedef struct {
  const char* name;
  uint32_t value;
  uint32_t square;
} Square;

static const Square kSquares[] = {
    {"one", 1, 1},
    {"three", 3, 9},
    {"twelve", 12, 144},
};

void setUp(void) {
}

void tearDown(void) {
}

BT_PARAMS(kSquares)
void test_RowsC_square(const Square* row)
{
  BT_EQ_U32(row->square, row->value * row->value);
}
