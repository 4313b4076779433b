#ifndef COUNTED_H
#define COUNTED_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Returns a + b. */
uint32_t Counted_add(uint32_t a, uint32_t b);

/* Counts a step, stores value at target, counts another step. */
void Counted_store(volatile uint32_t* target, uint32_t value);

/* Never returns. */
void Counted_spin(void);

#ifdef __cplusplus
}
#endif

#endif /* COUNTED_H */
