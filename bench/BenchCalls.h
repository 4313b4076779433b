// The driver calls of one stress row, the same for both benchmark programs:
// N calls of Timer_wait, or in turn of Led_init, Led_on, Led_off,
// Timer_init and Timer_wait. Each program links its own drivers (our mocks,
// or functions forwarding to a GoogleMock object).
#ifndef BENCH_CALLS_H
#define BENCH_CALLS_H

#include <stdint.h>

#include "BenchSupport.h"
#include "Led.h"
#include "Timer.h"

static inline void BenchMakeCalls(int shape, uint32_t n) {
  if (shape == BenchOneQueue) {
    for (uint32_t i = 0; i < n; ++i) Timer_wait((uint16_t)i);
    return;
  }
  for (uint32_t i = 0; i < n; ++i) {
    switch (i % 5) {
      case 0:
        Led_init();
        break;
      case 1:
        Led_on();
        break;
      case 2:
        Led_off();
        break;
      case 3:
        Timer_init();
        break;
      default:
        Timer_wait((uint16_t)i);
        break;
    }
  }
}

#endif  // BENCH_CALLS_H
