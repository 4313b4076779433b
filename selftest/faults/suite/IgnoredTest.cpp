/* Stand-in test file: the first test is ignored with two expectations
   still pending. It prints only its IGNORE line: the pending calls draw no
   complaint and tearDown does not run. The second test runs as shipped.
   Result lines carry this file's lines under the shipped file's path. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "SuiteNote.h"
#include "unity.h"

void setUp(void) { SuiteNote("setUp"); }

void tearDown(void) { SuiteNote("tearDown"); }

void test_Application_init(void)
{
  Led_init_CMockExpect(__LINE__);
  Timer_init_CMockExpect(__LINE__);
  UnityIgnore("not yet", __LINE__);
  SuiteNote("the test ran on after UnityIgnore");
}

void test_Application_run(void)
{
  Led_on_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 500);
  Led_off_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 1500);

  Application_run();
}
