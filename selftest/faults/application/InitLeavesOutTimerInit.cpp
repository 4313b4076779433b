/* Faulty Application: initialisation leaves the timer alone. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
}

void Application_run(void) {
  Led_on();
  Timer_wait(500);
  Led_off();
  Timer_wait(1500);
}
