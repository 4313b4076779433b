/* What a mock module needs beyond its records and compares for the
   flexible expectations: a repeat count and unchecked arguments in every
   record, the contents behind a pointer argument copied into the arena
   (compared with the call's, or written through the call's pointer), and
   the per-function modes that answer a call no expectation is waiting
   for (any number of calls, a callback). Everything lives in the arena or
   in the mock module's own record; nothing is kept on the heap, and no
   pointer that a test gives is followed after the call that records it:
   contents and outputs are copies, an expected address is only compared. */
#ifndef CMOCK_OPTIONS_H
#define CMOCK_OPTIONS_H

#include <stdint.h>

#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The options of one expectation record. A record serves Calls calls in
   turn (1 unless repeated) and has served Used of them; bit i of
   Unchecked set leaves argument i (from 0) uncompared. */
typedef struct {
  uint32_t Calls;
  uint32_t Used;
  uint32_t Unchecked;
} CMock_ExpectOptions;

/* Count elements copied into the arena, Count 0 while not set. The copy
   is found from the record itself: Offset is its distance in bytes from
   this struct, which lies in the arena too. It holds no pointer, so it
   adds nothing to a record's alignment. */
typedef struct {
  int32_t Offset;
  uint32_t Count;
} CMock_Contents;

/* A fresh record's options: one call, every argument compared. */
void CMock_OptionsStart(CMock_ExpectOptions* options);

/* Takes one call from the record: returns the order number that this call
   must have (the record's number plus the calls it served before) and
   whether the record is used up, so that the caller moves its queue on. */
int32_t CMock_OptionsTakeCall(CMock_ExpectOptions* options, int32_t orderNumber,
                              int* usedUp);

/* Makes the record numbered orderNumber serve n calls in all, numbered on
   from its own, and moves the numbering of the test on to its last. Fails
   at line with message for n 0, for numbers beyond a signed 32-bit one,
   or when the record is not the latest expectation of the test or has
   served a call already. */
void CMock_OptionsRepeat(CMock_ExpectOptions* options, int32_t orderNumber,
                         uint32_t n, const char* message, UnityLine line);

/* For a record left at verify that serves more than one call, fails at
   line with " Expected <calls> Was <used>" and message. */
void CMock_OptionsVerifyRepeat(const CMock_ExpectOptions* options,
                               const char* message, UnityLine line);

/* Copies count elements of size bytes from source into the arena. A full
   arena fails the test at line with the exhaustion message; count 0 or a
   null source fails at line with message. Either leaves contents as it
   was. */
void CMock_ContentsStore(CMock_Contents* contents, const void* source,
                         uint32_t size, uint32_t count, const char* message,
                         UnityLine line);

/* When set, compares the stored elements with those behind actual in the
   memory check's form (the first differing element, the message). */
void CMock_ContentsCompare(const CMock_Contents* contents, const void* actual,
                           uint32_t size, const char* message, UnityLine line);

/* When set, copies the stored elements through actual; a null actual
   fails the test at line with message. */
void CMock_ContentsWrite(const CMock_Contents* contents, void* actual,
                         uint32_t size, const char* message, UnityLine line);

#ifdef __cplusplus
}
#endif

#endif /* CMOCK_OPTIONS_H */
