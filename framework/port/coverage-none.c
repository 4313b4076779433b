/* Coverage where gcov has a file system (a host, Linux on a target): its
   runtime writes the .gcda files when the program exits, so the run loop
   has nothing to send. */
#include "unity_coverage.h"

void UnityCoverageTestEnd(void) {}
