// Application against the driver mocks: a second cycle under the
// expectations of one is a call too many.
#include <stddef.h>

#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "Support.h"
#include "cmock.h"
#include "unity.h"

namespace {

int g_runs;  // cycles that returned

void ExpectOneCycle(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockLed_Init();
  MockTimer_Init();
  Led_on_CMockExpect(24);
  Timer_wait_CMockExpect(25, 500);
  Led_off_CMockExpect(26);
  Timer_wait_CMockExpect(27, 1500);
}

void RunOnce(void) {
  ExpectOneCycle();
  Application_run();
  ++g_runs;
  MockLed_Verify();
  MockTimer_Verify();
}

void RunTwice(void) {
  ExpectOneCycle();
  Application_run();
  ++g_runs;
  Application_run();
  ++g_runs;
}

}  // namespace

TEST_F(UnityFixture, OneCycleConsumesEveryExpectationInOrder) {
  g_runs = 0;
  Unity.TestLine = 22;
  const Outcome r = RunProtected(RunOnce);
  EXPECT_FALSE(r.jumped);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(1, g_runs);
  EXPECT_EQ(4, GlobalVerifyOrder);
}

TEST_F(UnityFixture, ASecondCycleFailsAtItsFirstCallAsOneTooMany) {
  g_runs = 0;
  Unity.TestLine = 22;
  const Outcome r = RunProtected(RunTwice);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ("f:22:t:FAIL: Function 'Led_on' called more times than expected.\n", r.out);
  EXPECT_EQ(1, g_runs);
  EXPECT_EQ(4, GlobalVerifyOrder);  // the fifth call found no expectation
}
