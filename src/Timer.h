/* Timer driver interface. No function returns a value or reports a failure. */
#ifndef TIMER_H
#define TIMER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Initialises the timer driver. */
void Timer_init(void);

/* Returns after ms milliseconds. */
void Timer_wait(uint16_t ms);

#ifdef __cplusplus
}
#endif

#endif /* TIMER_H */
