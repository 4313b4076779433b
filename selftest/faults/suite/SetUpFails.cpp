/* Stand-in test file: setUp fails in the first test. The body is skipped,
   tearDown still runs, and the second test is untouched. Result lines
   carry this file's lines under the shipped file's path. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "SuiteNote.h"
#include "unity.h"

void setUp(void) {
  SuiteNote("setUp");
  if (Unity.TestLine == 14) {
    UnityFail("setUp failed", __LINE__);
    SuiteNote("setUp ran on after its failure");
  }
}

void tearDown(void) { SuiteNote("tearDown"); }

void test_Application_init(void)
{
  SuiteNote("the body of a test whose setUp failed ran");
  Led_init_CMockExpect(__LINE__);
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
}
