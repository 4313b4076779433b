/* Stand-in test file: the first test fails in a mocked call with
   expectations pending in every queue of both mocks and the numbering
   under way. The second test, as shipped, must still pass: its queues
   start empty and its expectations are numbered from 1. Result lines carry
   this file's lines under the shipped file's path. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "unity.h"

void setUp(void) {}

void tearDown(void) {}

void test_Application_init(void)
{
  Led_init_CMockExpect(__LINE__);
  Led_on_CMockExpect(__LINE__);
  Led_off_CMockExpect(__LINE__);
  Timer_init_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 1500);

  Led_init();
  Timer_wait(1500);
}

void test_Application_run(void)
{
  Led_on_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 500);
  Led_off_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 1500);

  Application_run();
}
