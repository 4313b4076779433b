/* Stand-in test file for the crash rows: the first test runs the actions
   that the row names (C functions of the platform's crash library,
   Nothing, FailCheck, ExitZero, QuickExitZero) in setUp, body and tearDown; the second,
   shipped test runs NEXT_ACTION (Nothing unless the row names one).
   Each row's expected output shows the crashing test's one FAIL line at
   its own line, tearDown still run, the mocks released (the second test
   finds an empty arena) and the run going on. */
#include "Application.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "SuiteNote.h"
#include "unity.h"
#include <stdlib.h>

#if !defined(SETUP_ACTION) || !defined(BODY_ACTION) || !defined(TEARDOWN_ACTION)
#error "a crash row defines SETUP_ACTION, BODY_ACTION and TEARDOWN_ACTION"
#endif
extern "C" {
void SETUP_ACTION(void);
void BODY_ACTION(void);
void TEARDOWN_ACTION(void);

void Nothing(void) {}

/* A failed check: the test's verdict before a later crash. */
void FailCheck(void) { UnityFail("failed before the crash", __LINE__); }

/* Code under test that ends the program, with a status of success. */
void ExitZero(void) { exit(0); }

/* The same through quick_exit, which runs no atexit handler. picolibc
   declares quick_exit but has none, so its rows leave it out. */
#ifndef __PICOLIBC__
void QuickExitZero(void) { quick_exit(0); }
#endif
}

#ifndef NEXT_ACTION
#define NEXT_ACTION Nothing
#endif
extern "C" void NEXT_ACTION(void);

/* Test lines of the table runner. */
static const int FirstTestLine = 14;

static int InFirstTest(void) { return Unity.TestLine == FirstTestLine; }

void setUp(void) {
  SuiteNote("setUp");
  if (InFirstTest()) SETUP_ACTION();
}

void tearDown(void) {
  SuiteNote("tearDown");
  if (InFirstTest()) TEARDOWN_ACTION();
}

void test_Application_init(void)
{
  Led_init_CMockExpect(__LINE__);
  Timer_init_CMockExpect(__LINE__);
  BODY_ACTION();
  Application_init();
}

void test_Application_run(void)
{
  Led_on_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 500);
  Led_off_CMockExpect(__LINE__);
  Timer_wait_CMockExpect(__LINE__, 1500);
  NEXT_ACTION();

  Application_run();
}
