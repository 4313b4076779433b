/* Faulty Application: the cycle does nothing. */
#include "Application.h"

#include "Led.h"
#include "Timer.h"

void Application_init(void) {
  Led_init();
  Timer_init();
}

void Application_run(void) {}
