/*
 * Replaces the Timer driver with functions that check each call against a queue of recorded
 * expectations. It follows the same cycle as the Led mock: record, call, verify, destroy, with one
 * queue per function and numbering shared between modules. Timer_wait additionally compares its
 * argument, after the order checks, with the value stored in the record.
 */
#include "MockTimer.h"

#include <stdlib.h>
#include <string.h>

#include "cmock.h"

typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
} Timer_init_Expectation;

typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
  uint16_t ExpectedMs;
} Timer_wait_Expectation;

/* One queue head per driver function, in interface order; each is the
   oldest pending record of its function, or null. */
static struct {
  Timer_init_Expectation* Timer_init_Queue;
  Timer_wait_Expectation* Timer_wait_Queue;
} Mock;

void Timer_init(void) {
  // The test's current line serves only the report for an empty queue; once a record is found, its
  // own line replaces it.
  UnityLine line = (UnityLine)Unity.TestLine;
  Timer_init_Expectation* record = Mock.Timer_init_Queue;
  Mock.Timer_init_Queue = (Timer_init_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Timer_init' called more times than expected.", line);
    return;
  }
  line = record->SourceLine;
  // Added as unsigned because overflow of a signed integer is undefined.
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Timer_init' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Timer_init' called later than expected.", line);
  }
}

void Timer_init_CMockExpect(UnityLine line) {
  Timer_init_Expectation* record =
      (Timer_init_Expectation*)CMock_Guts_MemNew(sizeof(Timer_init_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.Timer_init_Queue =
      (Timer_init_Expectation*)CMock_Guts_MemChain(Mock.Timer_init_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
}

void Timer_wait(uint16_t ms) {
  UnityLine line = (UnityLine)Unity.TestLine;
  Timer_wait_Expectation* record = Mock.Timer_wait_Queue;
  Mock.Timer_wait_Queue = (Timer_wait_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Timer_wait' called more times than expected.", line);
    return;
  }
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Timer_wait' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Timer_wait' called later than expected.", line);
  }
  // Reached only when the call came in its turn, so a wrong order is reported ahead of a wrong
  // value. Widening from 16 bits keeps both values non-negative. Expecting 500 and getting 250
  // shows 0x01F4 against 0x00FA.
  UnityAssertEqualNumber(
      (int32_t)record->ExpectedMs, (int32_t)ms,
      "Function 'Timer_wait' called with unexpected value for argument 'ms'.",
      line, UnityStyleHex16);
}

// Fills in the argument part of a record; the line and number are set by the caller.
static void CMockExpectParameters_Timer_wait(Timer_wait_Expectation* record,
                                             uint16_t ms) {
  record->ExpectedMs = ms;
}

void Timer_wait_CMockExpect(UnityLine line, uint16_t ms) {
  Timer_wait_Expectation* record =
      (Timer_wait_Expectation*)CMock_Guts_MemNew(sizeof(Timer_wait_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  // The record joins the tail, so successive waits are matched in the order they were recorded:
  // expecting 10 and then 20 checks the first call against 10.
  Mock.Timer_wait_Queue =
      (Timer_wait_Expectation*)CMock_Guts_MemChain(Mock.Timer_wait_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_Timer_wait(record, ms);
}

void MockTimer_Verify(void) {
  const UnityLine line = (UnityLine)Unity.TestLine;
  // Since a report ends the test, leftover Timer_init records hide leftover Timer_wait ones.
  if (Mock.Timer_init_Queue != NULL) {
    UnityFail("Function 'Timer_init' called less times than expected.", line);
  }
  if (Mock.Timer_wait_Queue != NULL) {
    UnityFail("Function 'Timer_wait' called less times than expected.", line);
  }
  if (GlobalOrderError != NULL) {
    UnityFail("Internal CMock error.", line);
  }
}

void MockTimer_Init(void) { MockTimer_Destroy(); }

void MockTimer_Destroy(void) {
  // Empties the blocks of the other mocks too, so calling this between recording and verifying
  // loses their expectations as well.
  CMock_Guts_MemFreeAll();
  memset(&Mock, 0, sizeof Mock);
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  if (GlobalOrderError != NULL) {
    free(GlobalOrderError);
    // Reset to null so that another mock's destroy step does not free the same block again.
    GlobalOrderError = NULL;
  }
}
