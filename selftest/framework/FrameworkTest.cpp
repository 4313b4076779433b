/*
 * Checks that a failure in a protected scenario jumps out before the next statement, with its line
 * printed and the failed flag set.
 */
#include "Support.h"
#include "unity.h"

static int g_ranOn;  // file scope: survives the jump
static void FailThenGoOn(void) {
  UnityFail("boom", 7);
  g_ranOn = 1;
}

TEST_F(UnityFixture, FailStopsTheScenarioAtOnce) {
  g_ranOn = 0;
  const Outcome r = RunProtected(FailThenGoOn);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ(0, g_ranOn);
  EXPECT_EQ("f:7:t:FAIL: boom\n", r.out);
  EXPECT_EQ(1, Unity.TestFailed);
}
