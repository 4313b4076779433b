/* Stand-in test file that calls resetTest from inside its tests. In the
   first, every expectation is met: resetTest runs tearDown and setUp,
   empties the arena and restarts the numbering, and the test goes on. In
   the second, one expectation is pending: resetTest fails the test at its
   line and runs no fixture; the runner's tearDown still follows. Result
   lines carry this file's lines under the shipped file's path. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "SuiteNote.h"
#include "cmock.h"
#include "unity.h"

void resetTest(void);

void setUp(void) { SuiteNote("setUp"); }

void tearDown(void) { SuiteNote("tearDown"); }

void test_Application_init(void)
{
  Led_init_CMockExpect(__LINE__);
  Timer_init_CMockExpect(__LINE__);
  Application_init();

  resetTest();
  UnityAssertEqualNumber(0, GlobalExpectCount, "expectations numbered afresh", __LINE__, UnityStyleSigned32);
  UnityAssertEqualNumber(0, GlobalVerifyOrder, "calls counted afresh", __LINE__, UnityStyleSigned32);
  UnityAssertEqualNumber(0, (int32_t)CMock_Guts_MemBytesUsed(), "arena emptied", __LINE__, UnityStyleUnsigned32);

  Timer_init_CMockExpect(__LINE__);
  Led_init_CMockExpect(__LINE__);
  Timer_init();
  Led_init();
}

void test_Application_run(void)
{
  Led_on_CMockExpect(__LINE__);
  resetTest();
  SuiteNote("the test ran on after resetTest found a call not made");
}
