/* Faulty Application: neither operation makes a call. */
#include "Application.h"

void Application_init(void) {}

void Application_run(void) {}
