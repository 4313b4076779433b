/*
 * Each test arms the mock through its generated functions, makes the calls itself in place of code
 * under test, then reads the log back or ends in a check that reports. Spy mode accepts a call
 * that no expectation covers and records its arguments, and CallCount and CallAt read the result.
 * A pending expectation is served before spy mode or a sequence. Modes, log and sequences live in
 * the mock and are shared by all the tests, so a test has to arm what it needs.
 */
#include <stddef.h>
#include <string.h>

#include "MockI2c.h"
#include "cmock.h"
#include "unity_run.h"
#include "unity_checks.h"

/* Spy mode, the queries over its log and the sequences, through the I2c
   mock in C99: each form passing, and each report once. The result lines
   name lines of this file, so its layout is part of the expected output. */
void setUp(void) {
}

void tearDown(void) {
}

static const uint8_t kCommand[6] = {1, 2, 3, 4, 5, 6};
static uint8_t g_buffer[8];

void test_Spies_logArgumentsAndFixedContents(void)
{
  const I2c_write_CMockCall* call;
  uint8_t command[6];
  memcpy(command, kCommand, sizeof command);
  I2c_write_CMockSpy(I2C_NACK);
  I2c_write_CMockSpyContents_data(4);
  BT_EQ_U8(I2C_NACK, I2c_write(0x44, command, 6));
  command[0] = 9; /* the log keeps the bytes as they were at the call */
  I2c_write(0x45, NULL, 2);
  BT_EQ_U32(2, I2c_write_CMockCallCount());
  call = I2c_write_CMockCallAt(0);
  BT_EQ_X8(0x44, call->address);
  /* The record holds the caller's own pointer, so reading through it now gives 9; the copy in
     data_CMockContents still starts with 1. */
  BT_EQ_PTR(command, call->data);
  BT_EQ_U16(6, call->length);
  BT_EQ_MEM(kCommand, call->data_CMockContents, 4);
  /* With a null data argument there is nothing to copy, so the contents are NULL although 4 bytes
     were asked for. */
  BT_EQ_PTR(NULL, I2c_write_CMockCallAt(1)->data_CMockContents);
  BT_EQ_PTR(NULL, I2c_write_CMockCallAt(2));
}

void test_Spies_contentsSizedByAnotherArgument(void)
{
  I2c_write_CMockSpy(I2C_OK);
  /* Each call's own length sets the size of its copy: 3 bytes for the first, and NULL for the
     second, whose length is 0. */
  I2c_write_CMockSpyContents_data_By_length();
  I2c_write(0x44, kCommand, 3);
  I2c_write(0x44, kCommand, 0);
  BT_EQ_MEM(kCommand, I2c_write_CMockCallAt(0)->data_CMockContents, 3);
  BT_EQ_PTR(NULL, I2c_write_CMockCallAt(1)->data_CMockContents);
}

void test_Spies_expectationsFirstAndLoggedToo(void)
{
  I2c_delay_CMockSpy();
  BT_CALL(I2c_delay, 5);
  I2c_delay(5);
  /* The expectation of 5 is used up by now, so this call falls to spy mode; both calls are in the
     log. */
  I2c_delay(7);
  BT_EQ_U32(2, I2c_delay_CMockCallCount());
  BT_EQ_U16(5, I2c_delay_CMockCallAt(0)->ms);
  BT_EQ_U16(7, I2c_delay_CMockCallAt(1)->ms);
}

void test_Spies_expectationStillChecked(void)
{
  I2c_delay_CMockSpy();
  BT_CALL(I2c_delay, 5);
  /* Spy mode does not loosen a pending expectation: 6 is compared with 5. */
  I2c_delay(6);
}

void test_Spies_orderAcrossMocks(void)
{
  I2c_write_CMockSpy(I2C_OK);
  I2c_delay_CMockSpy();
  I2c_write(0x44, NULL, 0);
  I2c_delay(1);
  I2c_write(0x44, NULL, 0);
  BT_EQ_U32(0, I2c_write_CMockCallAt(0)->CMockOrder);
  BT_EQ_U32(1, I2c_delay_CMockCallAt(0)->CMockOrder);
  BT_EQ_U32(2, I2c_write_CMockCallAt(1)->CMockOrder);
  /* The numbers index each function's own log, and the records' CMockOrder values are compared: 0
     before 1 here, 1 before 2 below. */
  BT_CALLED_BEFORE(I2c_write, 0, I2c_delay, 0);
  BT_CALLED_BEFORE(I2c_delay, 0, I2c_write, 1);
}

void test_Spies_calledBeforeFails(void)
{
  I2c_write_CMockSpy(I2C_OK);
  I2c_delay_CMockSpy();
  I2c_delay(1);
  I2c_write(0x44, NULL, 0);
  /* I2c_delay has order 0 and I2c_write order 1, so the claim is false. */
  BT_CALLED_BEFORE(I2c_write, 0, I2c_delay, 0);
}

void test_Spies_calledBeforeNeedsTheCall(void)
{
  I2c_write_CMockSpy(I2C_OK);
  I2c_delay_CMockSpy();
  I2c_delay(1);
  BT_CALLED_BEFORE(I2c_delay, 0, I2c_write, 0);
}

void test_Spies_countsEveryMode(void)
{
  BT_CALL(I2c_delay, 1);
  I2c_delay(1);
  I2c_delay_CMockAnyNumber();
  I2c_delay(2);
  BT_EQ_U32(2, I2c_delay_CMockCallCount());
  /* Both calls count, but neither was made in spy mode, so there is no record to return. */
  BT_EQ_PTR(NULL, I2c_delay_CMockCallAt(0));
}

void test_Spies_strictEndsSpyModeKeepsTheLog(void)
{
  I2c_delay_CMockSpy();
  I2c_delay(1);
  I2c_delay_CMockStrict();
  BT_EQ_U16(1, I2c_delay_CMockCallAt(0)->ms);
  I2c_delay(2);
}

/* The test before spied on I2c_delay. */
void test_Spies_logIsGoneAtTheNextTest(void)
{
  /* This relies on running right after a test that logged a call; moved elsewhere it would prove
     nothing. */
  BT_EQ_U32(0, I2c_delay_CMockCallCount());
  BT_EQ_PTR(NULL, I2c_delay_CMockCallAt(0));
  I2c_delay(1);
}

void test_Spies_logIsGoneAtResetTest(void)
{
  I2c_delay_CMockSpy();
  I2c_delay(1);
  resetTest();
  BT_EQ_U32(0, I2c_delay_CMockCallCount());
  BT_EQ_PTR(NULL, I2c_delay_CMockCallAt(0));
}

void test_Spies_returnSequenceThenItsLast(void)
{
  static const I2cResult results[3] = {I2C_NACK, I2C_TIMEOUT, I2C_OK};
  I2c_write_CMockSpy(I2C_NACK);
  I2c_write_CMockReturnSequence(results, 3);
  BT_EQ_U8(I2C_NACK, I2c_write(0x44, NULL, 0));
  BT_EQ_U8(I2C_TIMEOUT, I2c_write(0x44, NULL, 0));
  BT_EQ_U8(I2C_OK, I2c_write(0x44, NULL, 0));
  BT_EQ_U8(I2C_OK, I2c_write(0x44, NULL, 0));
  /* NULL with a count of 0 takes the sequence away, and the spy's own I2C_NACK returns. */
  I2c_write_CMockReturnSequence(NULL, 0);
  BT_EQ_U8(I2C_NACK, I2c_write(0x44, NULL, 0));
}

void test_Spies_returnSequenceInAnyNumberMode(void)
{
  static const I2cResult results[2] = {I2C_TIMEOUT, I2C_NACK};
  I2c_read_CMockAnyNumber(I2C_OK);
  I2c_read_CMockReturnSequence(results, 2);
  BT_CALL_RETURNS(I2c_read, 0x40, NULL, 0, I2C_OK);
  /* The expectation's result comes first and uses up no element, so the next call still gets
     I2C_TIMEOUT. */
  BT_EQ_U8(I2C_OK, I2c_read(0x40, NULL, 0));
  BT_EQ_U8(I2C_TIMEOUT, I2c_read(0x40, NULL, 0));
  BT_EQ_U8(I2C_NACK, I2c_read(0x40, NULL, 0));
  BT_EQ_U8(I2C_NACK, I2c_read(0x40, NULL, 0));
}

void test_Spies_returnSequenceGivenNothing(void)
{
  I2c_write_CMockReturnSequence(NULL, 2);
}

void test_Spies_outputSequenceOneBlockACall(void)
{
  static const uint8_t frames[2][3] = {{1, 2, 3}, {4, 5, 6}};
  static const uint8_t second[4] = {4, 5, 6, 0xEE};
  I2c_read_CMockSpy(I2C_OK);
  I2c_read_CMockOutputSequence_buffer(frames[0], 3, 2);
  memset(g_buffer, 0xEE, sizeof g_buffer);
  I2c_read(0x40, g_buffer, 3);
  BT_EQ_MEM(frames[0], g_buffer, 3);
  I2c_read(0x40, g_buffer, 3);
  /* The third call repeats the last block. It goes to offset 4, so that byte 3 keeps its 0xEE and
     shows that a block stops after 3 bytes. */
  I2c_read(0x40, g_buffer + 4, 3);
  BT_EQ_MEM(second, g_buffer, 4);
  BT_EQ_MEM(frames[1], g_buffer + 4, 3);
}

void test_Spies_outputSequenceIntoNull(void)
{
  I2c_read_CMockSpy(I2C_OK);
  I2c_read_CMockOutputSequence_buffer(kCommand, 2, 1);
  I2c_read(0x40, NULL, 2);
}

void test_Spies_outputSequenceGivenNothing(void)
{
  I2c_read_CMockOutputSequence_buffer(kCommand, 0, 1);
}

void test_Spies_logDoesNotFit(void)
{
  I2c_delay_CMockSpy();
  /* Leaves about 8 bytes of the arena, too few for the record of the next call. */
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_delay(1);
}

void test_Spies_captureDoesNotFit(void)
{
  /* The bytes are copied before the call's record is made. */
  I2c_write_CMockSpy(I2C_OK);
  I2c_write_CMockSpyContents_data(6);
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_write(0x44, kCommand, 6);
}

/* Copies of an odd length through the options: a board that traps
   unaligned access must still take and give them. */
static const uint32_t kWords[2] = {0x04030201u, 0x08070605u};
static uint32_t g_into[2];

void test_Spies_contentsAndOutputOfAnOddLength(void)
{
  const uint8_t* bytes = (const uint8_t*)kWords;
  uint8_t* into = (uint8_t*)g_into;
  BT_CALL_RETURNS(I2c_write, 0x44, NULL, 3, I2C_OK);
  /* This option belongs to the expectation just recorded, so it must follow it directly. */
  BT_RECORD(I2c_write, Contents_data, bytes, 3);
  BT_CALL_RETURNS(I2c_read, 0x44, NULL, 3, I2C_OK);
  BT_RECORD(I2c_read, Output_buffer, bytes, 3);
  I2c_write(0x44, bytes, 3);
  I2c_read(0x44, into, 3);
  BT_EQ_MEM(bytes, into, 3);
}
