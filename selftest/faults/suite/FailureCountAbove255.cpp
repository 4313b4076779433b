/* Stand-in test file for the exit status: two tests can fail, so the
   first one starts the failure count at 254, as if that many had failed
   before. The summary shows the real 256; the exit status, which keeps only
   8 bits, must be 255, not 256 modulo 256 = 0. Result lines carry this
   file's lines under the shipped file's path. */
#include "unity.h"

void setUp(void) {}

void tearDown(void) {}

void test_Application_init(void)
{
  Unity.FailureCount = 254;
  UnityFail("fails after 254 others", __LINE__);
}

void test_Application_run(void)
{
  UnityFail("fails too", __LINE__);
}
