/* Faulty Application: the cycle switches the LED off first. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
  Timer_init();
}

void Application_run(void) {
  Led_off();
  Led_on();
  Timer_wait(500);
  Timer_wait(1500);
}
