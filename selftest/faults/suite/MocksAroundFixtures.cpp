/* Stand-in test file whose fixtures use the mocks. setUp records the first
   test's Led_init expectation, so the mocks must be reset before setUp,
   not after. tearDown leaves an expectation behind that no test meets, so
   the mocks must be reset again before the next test and inside resetTest,
   which the second test calls at its end. Both tests pass. Result lines
   carry this file's lines under the shipped file's path. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "unity.h"

void resetTest(void);

void setUp(void) {
  if (Unity.TestLine == 14) {
    Led_init_CMockExpect(__LINE__);
  }
}

void tearDown(void) { Led_on_CMockExpect(__LINE__); }

void test_Application_init(void)
{
  Timer_init_CMockExpect(__LINE__);

  Application_init();
}

void test_Application_run(void)
{
  Led_on_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 500);
  Led_off_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 1500);

  Application_run();
  resetTest();
}
