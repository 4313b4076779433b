/* Mock of the I2c driver: records expected calls and checks the calls
   that the module under test makes. Every report ends the test through
   the framework's checks. Besides the expectations, each function has the
   options of the expectation just recorded for it (_CMockRepeat,
   _CMockUnchecked_<arg>, and for pointer arguments _CMockContents_<arg>
   and _CMockOutput_<arg>) and two modes for calls that find no
   expectation waiting (_CMockAnyNumber, _CMockCallback; _CMockStrict ends
   both). */
#ifndef MOCKI2C_H
#define MOCKI2C_H

#include <stdint.h>

#include "I2c.h"
#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Empty the whole shared arena, this module's queues, modes and the
   numbering, and release GlobalOrderError; Init and Destroy do the
   same. */
void MockI2c_Init(void);
void MockI2c_Destroy(void);

/* Fails for the first queue, in interface order, that still holds an
   expectation (at the expectation's line for a repeat not used up, else
   at the test's line), then for a set GlobalOrderError. */
void MockI2c_Verify(void);

/* Expect one call with arguments address, data and length, compared in
   that order: address as 0x and 2 hex digits, data by address and length
   as 0x and 4 hex digits; the call returns toReturn. A full arena fails
   the test at line. */
void I2c_write_CMockExpectAndReturn(UnityLine line, uint8_t address,
                                    const uint8_t* data, uint16_t length,
                                    I2cResult toReturn);

/* Expect one call with arguments address, buffer and length, compared in
   that order: address as 0x and 2 hex digits, buffer by address and
   length as 0x and 4 hex digits; the call returns toReturn. A full arena
   fails the test at line. */
void I2c_read_CMockExpectAndReturn(UnityLine line, uint8_t address,
                                   uint8_t* buffer, uint16_t length,
                                   I2cResult toReturn);

/* Expect one call with argument status, compared by address. A full arena
   fails the test at line. */
void I2c_status_CMockExpect(UnityLine line, I2cStatus* status);

/* Expect one call with argument ms, compared as 0x and 4 hex digits. A
   full arena fails the test at line. */
void I2c_delay_CMockExpect(UnityLine line, uint16_t ms);

/* A callback gets the call's arguments and the number of calls of the
   function made before this one in the test. */
typedef I2cResult (*I2c_write_CMockCallbackFunc)(uint8_t address,
                                                 const uint8_t* data,
                                                 uint16_t length,
                                                 uint32_t calls);
typedef I2cResult (*I2c_read_CMockCallbackFunc)(uint8_t address,
                                                uint8_t* buffer,
                                                uint16_t length,
                                                uint32_t calls);
typedef void (*I2c_status_CMockCallbackFunc)(I2cStatus* status, uint32_t calls);
typedef void (*I2c_delay_CMockCallbackFunc)(uint16_t ms, uint32_t calls);

/* Options of the expectation just recorded for the function, each failing
   at line when there is none waiting or it has served a call already.
   _CMockRepeat: the expectation serves the next n calls in all, in one
   record, numbered on in turn. _CMockUnchecked_<arg>: that argument is
   not compared. _CMockContents_<arg>: count elements behind the argument
   are compared in place of its address, copied now. _CMockOutput_<arg>:
   count elements, copied now, are written through the argument when the
   call comes, and its address is not compared. */
void I2c_write_CMockRepeat(UnityLine line, uint32_t n);
void I2c_write_CMockUnchecked_address(UnityLine line);
void I2c_write_CMockUnchecked_data(UnityLine line);
void I2c_write_CMockContents_data(UnityLine line, const uint8_t* expected,
                                  uint32_t count);
void I2c_write_CMockUnchecked_length(UnityLine line);

void I2c_read_CMockRepeat(UnityLine line, uint32_t n);
void I2c_read_CMockUnchecked_address(UnityLine line);
void I2c_read_CMockUnchecked_buffer(UnityLine line);
void I2c_read_CMockContents_buffer(UnityLine line, const uint8_t* expected,
                                   uint32_t count);
void I2c_read_CMockOutput_buffer(UnityLine line, const uint8_t* output,
                                 uint32_t count);
void I2c_read_CMockUnchecked_length(UnityLine line);

void I2c_status_CMockRepeat(UnityLine line, uint32_t n);
void I2c_status_CMockUnchecked_status(UnityLine line);
void I2c_status_CMockContents_status(UnityLine line, const I2cStatus* expected,
                                     uint32_t count);
void I2c_status_CMockOutput_status(UnityLine line, const I2cStatus* output,
                                   uint32_t count);

void I2c_delay_CMockRepeat(UnityLine line, uint32_t n);
void I2c_delay_CMockUnchecked_ms(UnityLine line);

/* Modes for calls that find no expectation waiting, until _CMockStrict or
   the end of the test. _CMockAnyNumber: any number of such calls (none
   included) pass unchecked, outside the order, returning toReturn.
   _CMockCallback: callback answers such calls, and also runs after the
   checks of a call that matched an expectation, its result replacing the
   recorded one; a null callback ends the mode. A callback comes before an
   any-number mode. */
void I2c_write_CMockAnyNumber(I2cResult toReturn);
void I2c_write_CMockCallback(I2c_write_CMockCallbackFunc callback);
void I2c_write_CMockStrict(void);

void I2c_read_CMockAnyNumber(I2cResult toReturn);
void I2c_read_CMockCallback(I2c_read_CMockCallbackFunc callback);
void I2c_read_CMockStrict(void);

void I2c_status_CMockAnyNumber(void);
void I2c_status_CMockCallback(I2c_status_CMockCallbackFunc callback);
void I2c_status_CMockStrict(void);

void I2c_delay_CMockAnyNumber(void);
void I2c_delay_CMockCallback(I2c_delay_CMockCallbackFunc callback);
void I2c_delay_CMockStrict(void);

#ifdef __cplusplus
}
#endif

#endif /* MOCKI2C_H */
