#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "unity.h"

/* The expectations pass __LINE__: the runner's list and the result lines
   name these lines, so the layout of this file is part of its contract. */
void setUp(void) {
}

void tearDown(void) {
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
  Led_off_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 1500);

  Application_run();
}
