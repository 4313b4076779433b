/*
 * Each run call blocks through one 2000 ms cycle, with the LED lit for 500.
 */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

enum { ApplicationOnTimeMs = 500, ApplicationOffTimeMs = 1500 };

void Application_init(void) {
  Led_init();
  Timer_init();
}

void Application_run(void) {
  Led_on();
  Timer_wait(ApplicationOnTimeMs);
  Led_off();
  Timer_wait(ApplicationOffTimeMs);
}
