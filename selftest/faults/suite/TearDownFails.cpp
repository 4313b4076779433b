/* Stand-in test file: tearDown always fails. After the passing first body
   that failure is the test's verdict and ends tearDown; after the second
   body, which failed in a mocked call, tearDown still runs, its check
   returns silently and tearDown goes on. The arena is already empty when
   tearDown runs. Result lines carry this
   file's lines under the shipped file's path. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "SuiteNote.h"
#include "cmock.h"
#include "unity.h"

void setUp(void) {}

void tearDown(void) {
  SuiteNoteNumber("tearDown, arena bytes used ", CMock_Guts_MemBytesUsed());
  UnityFail("tearDown failed", __LINE__);
  SuiteNote("tearDown went on past its check");
}

void test_Application_init(void)
{
  Led_init_CMockExpect(__LINE__);
  Timer_init_CMockExpect(__LINE__);

  Application_init();
}

void test_Application_run(void)
{
  Led_on_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 500);

  Application_run();
}
