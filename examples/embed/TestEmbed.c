/* One test that uses the framework beside the project's own library. */
#include "unity_checks.h"
#include "unity_run.h"

int Own_value(void);

void setUp(void) {}
void tearDown(void) {}

void test_Own_value(void) { BT_EQ(7, Own_value()); }

static const UnityTestEntry Tests[] = {{test_Own_value, "test_Own_value", 10}};
static const UnityRunner Runner = {"TestEmbed.c", Tests, 1, 0, 0, 0, 0, 0};

int main(int argc, char** argv) { return UnityRunTable(&Runner, argc, argv); }
