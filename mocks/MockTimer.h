/* Mock of the Timer driver: records expected calls and checks the calls
   that the module under test makes. Every report ends the test through
   UnityFail or UnityAssertEqualNumber. */
#ifndef MOCKTIMER_H
#define MOCKTIMER_H

#include <stdint.h>

#include "Timer.h"
#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Empty the whole shared arena, this module's queues and the numbering,
   and release GlobalOrderError; Init and Destroy do the same. */
void MockTimer_Init(void);
void MockTimer_Destroy(void);

/* Fails at the test's line for the first queue, in interface order, that
   still holds an expectation, then for a set GlobalOrderError. */
void MockTimer_Verify(void);

/* Expect one call; line is that of the recording statement. A full arena
   fails the test at line. */
void Timer_init_CMockExpect(UnityLine line);

/* Expect one call with argument ms, compared as 0x and 4 hex digits. A
   full arena fails the test at line. */
void Timer_wait_CMockExpect(UnityLine line, uint16_t ms);

#ifdef __cplusplus
}
#endif

#endif /* MOCKTIMER_H */
