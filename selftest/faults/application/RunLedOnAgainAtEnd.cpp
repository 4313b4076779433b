/* Faulty Application: the cycle switches the LED on again after the last wait. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
  Timer_init();
}

void Application_run(void) {
  Led_on();
  Timer_wait(500);
  Led_off();
  Timer_wait(1500);
  Led_on();
}
