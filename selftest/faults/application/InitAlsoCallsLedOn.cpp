/* Faulty Application: initialisation also switches the LED on. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
  Timer_init();
  Led_on();
}

void Application_run(void) {
  Led_on();
  Timer_wait(500);
  Led_off();
  Timer_wait(1500);
}
