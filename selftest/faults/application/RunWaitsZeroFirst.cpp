/* Faulty Application: the on phase waits 0 ms. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
  Timer_init();
}

void Application_run(void) {
  Led_on();
  Timer_wait(0);
  Led_off();
  Timer_wait(1500);
}
