/* What generated mock modules share beyond the arena: the out-of-memory
   report with the bytes asked for, and for the flexible expectations a
   repeat count and unchecked arguments, the contents behind a pointer
   argument copied into the arena (compared with the call's, or written
   through the call's pointer), and the per-function modes that answer a
   call no expectation is waiting for (any number of calls, a callback).
   An expectation's options live in an arena block of their own, made when
   the first is set, so a record without options holds only the 2 bytes
   that would name them. Nothing is kept on the heap, and no pointer that a
   test gives is followed after the call that records it: contents and
   outputs are copies, an expected address is only compared. */
#ifndef CMOCK_OPTIONS_H
#define CMOCK_OPTIONS_H

#include <stdint.h>

#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fails the test at line with "CMock has run out of memory. Please
   allocate more. Needed <n> bytes, <m> free.": n is what a request of size
   payload bytes takes of the arena with its link word, m what is free. */
void CMock_FailOutOfMemory(uint32_t size, UnityLine line);

/* The options of one expectation, at the start of its options block. It
   serves Calls calls in turn (1 unless repeated) and has served Used of
   them; bit i of Unchecked set leaves argument i (from 0) uncompared. */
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

/* The options block that a record's OptionsAt field names (the block's
   distance after the record in 4-byte words), or null for 0: no option
   is set. */
void* CMock_OptionsAt(const void* record, uint16_t at);

/* The options block of record, made on first use: size bytes of the arena,
   zero but for the CMock_ExpectOptions it starts with (one call, every
   argument compared), named in *at. Fails at line and returns null when
   the arena is full, or when the block lies more than 65535 words after
   the record (only in an arena above 256 KiB). */
void* CMock_OptionsMake(void* record, uint16_t* at, uint32_t size,
                        UnityLine line);

/* Takes one call from the record, whose options may be null (none set):
   returns the order number that this call must have (the record's number
   plus the calls it served before) and whether the record is used up, so
   that the caller moves its queue on. */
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
   line with " Expected <calls> Was <used>" and message; nothing for null
   options. */
void CMock_OptionsVerifyRepeat(const CMock_ExpectOptions* options,
                               const char* message, UnityLine line);

/* Copies count elements of size bytes from source into the arena. A full
   arena fails the test at line as CMock_FailOutOfMemory does; count 0 or
   a null source fails at line with message. Either leaves contents as it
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
