/*
 * Four stateless functions offer mutants a null guard, a countdown, a product and a sum.
 */
#include "Gauge.h"

#include <stddef.h>

int Gauge_read(const int* cell) {
  if (cell == NULL) return -1;
  return *cell;
}

unsigned Gauge_settle(unsigned steps) {
  unsigned n = steps;
  while (n > 1) n = n - 1;
  return n;
}

int Gauge_scale(int x) {
  return x * 2;
}

int Gauge_spare(int x) {
  return x + 1;
}
