// Tests of C linkage next to one of C++ linkage: the runner must declare
// each with the linkage it has, or the program does not link.
#include "unity.h"

void setUp(void) {}
void tearDown(void) {}

extern "C" {
void test_Linkage_inBlock(void) {}
}

extern "C" void test_Linkage_declaredFirst(void);
void test_Linkage_declaredFirst(void) {}

void test_Linkage_plain(void) {}
