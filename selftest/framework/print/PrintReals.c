/* The float and double printers on every target: one value a line, then
   the table runner's PASS lines and summary, compared whole with
   checked-in text. The printers work in integers alone, so a soft-float
   Cortex-M0 prints what the host prints. */
#include <math.h>

#include "port/unity_port.h"
#include "unity.h"
#include "unity_run.h"

static const float kFloats[] = {
    0.1f, 1.0000001f, 3.14159265f, 16777216.0f, 397605984.0f, 1e10f, -2.5e-7f,
    0.00001f, 0.000001f, -0.0f, 1e-45f, 1.17549435e-38f, 3.40282347e38f,
    (float)INFINITY, (float)-INFINITY, (float)NAN,
};

static const double kDoubles[] = {
    0.1, 0.30000000000000004, 2.0 / 3, 1e23, 9007199254740992.0, 5e-324,
    2.2250738585072014e-308, 1.7976931348623157e308, -1e-7, 123.456,
};

void setUp(void) {}

void tearDown(void) {}

static void EndLine(void) {
  UnityPortOutputChar('\n');
  UnityPortOutputFlush();
}

void test_PrintFloat(void) {
  unsigned i;
  for (i = 0; i < sizeof kFloats / sizeof kFloats[0]; ++i) {
    UnityPrintFloat(kFloats[i]);
    EndLine();
  }
}

void test_PrintDouble(void) {
  unsigned i;
  for (i = 0; i < sizeof kDoubles / sizeof kDoubles[0]; ++i) {
    UnityPrintDouble(kDoubles[i]);
    EndLine();
  }
}

static const UnityTestEntry Tests[] = {
    {test_PrintFloat, "test_PrintFloat", 31},
    {test_PrintDouble, "test_PrintDouble", 39},
};

static const UnityRunner Runner = {"selftest/framework/print/PrintReals.c", Tests, 2, 0, 0, 0, 0, 0};

int main(int argc, char** argv) { return UnityRunTable(&Runner, argc, argv); }
