/* Mock of the Led driver: records expected calls and checks the calls
   that the module under test makes. Every report ends the test through
   UnityFail. */
#ifndef MOCKLED_H
#define MOCKLED_H

#include "Led.h"
#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Empty the whole shared arena, this module's queues and the numbering,
   and release GlobalOrderError; Init and Destroy do the same. */
void MockLed_Init(void);
void MockLed_Destroy(void);

/* Fails at the test's line for the first queue, in interface order, that
   still holds an expectation, then for a set GlobalOrderError. */
void MockLed_Verify(void);

/* Expect one call; line is that of the recording statement. A full arena
   fails the test at line. */
void Led_init_CMockExpect(UnityLine line);
void Led_on_CMockExpect(UnityLine line);
void Led_off_CMockExpect(UnityLine line);

#ifdef __cplusplus
}
#endif

#endif /* MOCKLED_H */
