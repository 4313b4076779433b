/*
 * Scripts the two driver functions for a test: each expectation is stored as a record in CMock's
 * arena and chained to the queue of its function, and each later driver call takes the oldest
 * record from that queue and checks itself against it. The queues are separate, but both functions
 * draw on the same two global counters, so the order of calls across them is checked as well.
 * Expectations must therefore be queued before the code under test runs, verification comes after
 * it, and the reset goes between tests because it discards whatever is pending.
 */
#include "MockGpio.h"

#include <stdlib.h>
#include <string.h>

#include "cmock.h"

typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
  uint8_t ExpectedPin;
  uint8_t ReturnValue;
} Gpio_read_Expectation;

typedef struct {
  UnityLine SourceLine;
  // Position among the expectations of both functions, counted from 1 after a reset.
  int32_t OrderNumber;
  uint8_t ExpectedPin;
  uint8_t ExpectedLevel;
} Gpio_write_Expectation;

/* One queue head per driver function, in interface order; each is the
   oldest pending record of its function, or null. */
static struct {
  Gpio_read_Expectation* Gpio_read_Queue;
  Gpio_write_Expectation* Gpio_write_Queue;
} Mock;

uint8_t Gpio_read(uint8_t pin) {
  UnityLine line = (UnityLine)Unity.TestLine;
  Gpio_read_Expectation* record = Mock.Gpio_read_Queue;
  // The record leaves the queue before any check, so a call that fails a check below has still
  // used up its expectation.
  Mock.Gpio_read_Queue = (Gpio_read_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Gpio_read' called more times than expected.", line);
    return 0;
  }
  // From here failures point at the line that set the expectation; a surplus call has no record
  // and keeps the test's line.
  line = record->SourceLine;
  // The sum is done unsigned because signed overflow is undefined in C++.
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  // With a read expected first (1) and a write second (2), calling the write first raises the
  // counter to 1, and 2 > 1 reports it as early.
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Gpio_read' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Gpio_read' called later than expected.", line);
  }
  UnityAssertEqualNumber(
      (int32_t)record->ExpectedPin, (int32_t)pin,
      "Function 'Gpio_read' called with unexpected value for argument 'pin'.",
      line, UnityStyleHex8);
  return record->ReturnValue;
}

static void CMockExpectParameters_Gpio_read(Gpio_read_Expectation* record,
                                            uint8_t pin) {
  record->ExpectedPin = pin;
}

void Gpio_read_CMockExpectAndReturn(UnityLine line, uint8_t pin,
                                    uint8_t toReturn) {
  Gpio_read_Expectation* record =
      (Gpio_read_Expectation*)CMock_Guts_MemNew(sizeof(Gpio_read_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  // The result must be stored back, since chaining onto an empty queue makes the new record its
  // head.
  Mock.Gpio_read_Queue =
      (Gpio_read_Expectation*)CMock_Guts_MemChain(Mock.Gpio_read_Queue, record);
  record->SourceLine = line;
  // Counted only once the record exists, so a failed allocation leaves no gap in the numbering.
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_Gpio_read(record, pin);
  record->ReturnValue = toReturn;
}

void Gpio_write(uint8_t pin, uint8_t level) {
  UnityLine line = (UnityLine)Unity.TestLine;
  Gpio_write_Expectation* record = Mock.Gpio_write_Queue;
  Mock.Gpio_write_Queue = (Gpio_write_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Gpio_write' called more times than expected.", line);
    return;
  }
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Gpio_write' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Gpio_write' called later than expected.", line);
  }
  // The order is checked before the arguments, so a misplaced call is reported as such even when
  // its pin differs too.
  UnityAssertEqualNumber(
      (int32_t)record->ExpectedPin, (int32_t)pin,
      "Function 'Gpio_write' called with unexpected value for argument 'pin'.",
      line, UnityStyleHex8);
  UnityAssertEqualNumber(
      (int32_t)record->ExpectedLevel, (int32_t)level,
      "Function 'Gpio_write' called with unexpected value for argument 'level'.",
      line, UnityStyleHex8);
}

static void CMockExpectParameters_Gpio_write(Gpio_write_Expectation* record,
                                             uint8_t pin, uint8_t level) {
  record->ExpectedPin = pin;
  record->ExpectedLevel = level;
}

void Gpio_write_CMockExpect(UnityLine line, uint8_t pin, uint8_t level) {
  Gpio_write_Expectation* record =
      (Gpio_write_Expectation*)CMock_Guts_MemNew(sizeof(Gpio_write_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.Gpio_write_Queue =
      (Gpio_write_Expectation*)CMock_Guts_MemChain(Mock.Gpio_write_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_Gpio_write(record, pin, level);
}

void MockGpio_Verify(void) {
  const UnityLine line = (UnityLine)Unity.TestLine;
  // Calls remove records from the head, so a head that is still set means at least one expected
  // call was not made.
  if (Mock.Gpio_read_Queue != NULL) {
    UnityFail("Function 'Gpio_read' called less times than expected.", line);
  }
  if (Mock.Gpio_write_Queue != NULL) {
    UnityFail("Function 'Gpio_write' called less times than expected.", line);
  }
  if (GlobalOrderError != NULL) {
    UnityFail("Internal CMock error.", line);
  }
}

void MockGpio_Init(void) { MockGpio_Destroy(); }

void MockGpio_Destroy(void) {
  CMock_Guts_MemFreeAll();
  // The heads still point at records just released, so they must be cleared before anything is
  // chained or verified again.
  memset(&Mock, 0, sizeof Mock);
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  if (GlobalOrderError != NULL) {
    free(GlobalOrderError);
    // Cleared so that a second reset does not free the same block twice and verification does not
    // see a stale error.
    GlobalOrderError = NULL;
  }
}
