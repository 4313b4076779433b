#include "Counted.h"

/* The lines of these functions are what the coverage check looks for. */
static struct {
  uint32_t Before;
  uint32_t After;
  uint32_t Spins;
} Counted;

uint32_t Counted_add(uint32_t a, uint32_t b) {
  return a + b;
}

void Counted_store(volatile uint32_t* target, uint32_t value) {
  ++Counted.Before;
  *target = value;
  ++Counted.After;
}

void Counted_spin(void) {
  for (;;) ++Counted.Spins;
}
