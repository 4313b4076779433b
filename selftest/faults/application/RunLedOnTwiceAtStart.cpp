/* Faulty Application: the cycle switches the LED on twice before the first wait. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
  Timer_init();
}

void Application_run(void) {
  Led_on();
  Led_on();
  Timer_wait(500);
  Led_off();
  Timer_wait(1500);
}
