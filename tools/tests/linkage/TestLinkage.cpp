// Tests of C linkage next to one of C++ linkage: the runner must declare
// each with the linkage it has, or the program does not link, and CTest
// must find each one.
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

extern "C" {
void test_Linkage_inBlock(void) {}
}

extern "C" void test_Linkage_declaredFirst(void);
void test_Linkage_declaredFirst(void) {}

extern "C" void test_Linkage_oneLine(void) {}

void test_Linkage_plain(void) {}

// A test that a macro defines: the runner and CTest both find it, as the
// compiler does.
#define LINKAGE_TEST(name) \
  void test_Linkage_##name(void) {}
LINKAGE_TEST(byMacro)
