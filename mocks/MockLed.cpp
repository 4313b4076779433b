/*
 * Stands in for the three Led functions by matching each call against expectations recorded
 * beforehand. A CMockExpect function reserves a record in the shared arena, chains it to the end
 * of its function's queue and numbers it; the driver function later pops the head and compares
 * that number with a running call count. Both counters are shared with the other mocks, so order
 * is checked across modules. Verify reports what is still queued, and Destroy returns everything
 * to the empty state.
 */
#include "MockLed.h"

#include <stdlib.h>
#include <string.h>

#include "cmock.h"

// SourceLine lets an order failure point at the statement that recorded the expectation rather
// than at the call.
typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
} Led_init_Expectation;

typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
} Led_on_Expectation;

typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
} Led_off_Expectation;

/* One queue head per driver function, in interface order; each is the
   oldest pending record of its function, or null. */
static struct {
  Led_init_Expectation* Led_init_Queue;
  Led_on_Expectation* Led_on_Queue;
  Led_off_Expectation* Led_off_Queue;
} Mock;

void Led_init(void) {
  UnityLine line = (UnityLine)Unity.TestLine;
  Led_init_Expectation* record = Mock.Led_init_Queue;
  // Popped before the checks, so the record is consumed even when a report ends the test. For an
  // empty queue MemNext answers null and the head stays null. The popped record remains readable,
  // since the arena releases its blocks only all together.
  Mock.Led_init_Queue = (Led_init_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Led_init' called more times than expected.", line);
    return;
  }
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Led_init' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Led_init' called later than expected.", line);
  }
}

void Led_init_CMockExpect(UnityLine line) {
  Led_init_Expectation* record =
      (Led_init_Expectation*)CMock_Guts_MemNew(sizeof(Led_init_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  // MemChain returns the new record when the queue was empty and the old head otherwise, so its
  // result has to be stored back.
  Mock.Led_init_Queue =
      (Led_init_Expectation*)CMock_Guts_MemChain(Mock.Led_init_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
}

void Led_on(void) {
  UnityLine line = (UnityLine)Unity.TestLine;
  Led_on_Expectation* record = Mock.Led_on_Queue;
  Mock.Led_on_Queue = (Led_on_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Led_on' called more times than expected.", line);
    return;
  }
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  // With Led_init recorded as 1 and Led_on as 2, calling Led_on first raises the count to 1, and 2
  // > 1 is reported as too early.
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Led_on' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Led_on' called later than expected.", line);
  }
}

void Led_on_CMockExpect(UnityLine line) {
  Led_on_Expectation* record =
      (Led_on_Expectation*)CMock_Guts_MemNew(sizeof(Led_on_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.Led_on_Queue =
      (Led_on_Expectation*)CMock_Guts_MemChain(Mock.Led_on_Queue, record);
  record->SourceLine = line;
  // Counted only after the block is secured, so a failed reservation uses up no number.
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
}

void Led_off(void) {
  UnityLine line = (UnityLine)Unity.TestLine;
  Led_off_Expectation* record = Mock.Led_off_Queue;
  Mock.Led_off_Queue = (Led_off_Expectation*)CMock_Guts_MemNext(record);
  if (record == NULL) {
    UnityFail("Function 'Led_off' called more times than expected.", line);
    return;
  }
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (record->OrderNumber > GlobalVerifyOrder) {
    UnityFail("Function 'Led_off' called earlier than expected.", line);
  }
  if (record->OrderNumber < GlobalVerifyOrder) {
    UnityFail("Function 'Led_off' called later than expected.", line);
  }
}

void Led_off_CMockExpect(UnityLine line) {
  Led_off_Expectation* record =
      (Led_off_Expectation*)CMock_Guts_MemNew(sizeof(Led_off_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.Led_off_Queue =
      (Led_off_Expectation*)CMock_Guts_MemChain(Mock.Led_off_Queue, record);
  // MemNew does not clear the payload, so both fields must be written here.
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
}

// Has to run before MockLed_Destroy, which clears the queues inspected here.
void MockLed_Verify(void) {
  const UnityLine line = (UnityLine)Unity.TestLine;
  if (Mock.Led_init_Queue != NULL) {
    UnityFail("Function 'Led_init' called less times than expected.", line);
  }
  if (Mock.Led_on_Queue != NULL) {
    UnityFail("Function 'Led_on' called less times than expected.", line);
  }
  if (Mock.Led_off_Queue != NULL) {
    UnityFail("Function 'Led_off' called less times than expected.", line);
  }
  if (GlobalOrderError != NULL) {
    UnityFail("Internal CMock error.", line);
  }
}

void MockLed_Init(void) { MockLed_Destroy(); }

// Arena and counters are common to the mocks, so this also voids expectations that other modules
// hold; initialize them all before recording the first one.
void MockLed_Destroy(void) {
  CMock_Guts_MemFreeAll();
  // Without this the heads would keep pointing at blocks that the arena hands out again.
  memset(&Mock, 0, sizeof Mock);
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  if (GlobalOrderError != NULL) {
    free(GlobalOrderError);
    GlobalOrderError = NULL;
  }
}
