#include "MockI2c.h"

#include <stdlib.h>
#include <string.h>

#include "cmock.h"
#include "cmock_options.h"

// One expected call to I2c_write. The link to the next record is not a field here: it is reached
// through CMock_Guts_MemNext, so records must come from CMock_Guts_MemNew.
typedef struct {
  // Line of the expectation in the test; a failed order or argument check on this record is
  // reported there.
  UnityLine SourceLine;
  // Position in the sequence shared by the four functions, counted from 1. For a repeated record
  // it is the starting point from which the position of each call is worked out.
  int32_t OrderNumber;
  uint8_t ExpectedAddress;
  // Compared as an address, and not at all once ContentsData is set or the argument is marked
  // unchecked.
  const uint8_t* ExpectedData;
  uint16_t ExpectedLength;
  I2cResult ReturnValue;
  // Holds the repeat state, the Used count that closes the record to further options, and the
  // Unchecked bits, one bit per argument in parameter order.
  CMock_ExpectOptions Options;
  // Data stays null until contents are given; that null is what selects the pointer comparison.
  CMock_Contents ContentsData;
} I2c_write_Expectation;

// One expected call to I2c_read. Its buffer can carry two independent byte sets: what it must hold
// on entry and what the mock writes into it.
typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
  uint8_t ExpectedAddress;
  uint8_t* ExpectedBuffer;
  uint16_t ExpectedLength;
  I2cResult ReturnValue;
  CMock_ExpectOptions Options;
  CMock_Contents ContentsBuffer;
  // Bytes handed to the caller, as a real read would deliver them. Setting them also switches off
  // the pointer comparison for buffer.
  CMock_Contents OutputBuffer;
} I2c_read_Expectation;

// One expected call to I2c_status. There is no return value, so results reach the caller through
// OutputStatus or a callback.
typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
  I2cStatus* ExpectedStatus;
  CMock_ExpectOptions Options;
  CMock_Contents ContentsStatus;
  CMock_Contents OutputStatus;
} I2c_status_Expectation;

// One expected call to I2c_delay. Its argument is a plain number, so no contents or output are
// kept.
typedef struct {
  UnityLine SourceLine;
  int32_t OrderNumber;
  uint16_t ExpectedMs;
  CMock_ExpectOptions Options;
} I2c_delay_Expectation;

/* One queue head per driver function, in interface order; each is the
   oldest pending record of its function, or null. Then, per function, the
   latest record (what an option applies to), the calls made and the
   modes. */
static struct {
  I2c_write_Expectation* I2c_write_Queue;
  I2c_read_Expectation* I2c_read_Queue;
  I2c_status_Expectation* I2c_status_Queue;
  I2c_delay_Expectation* I2c_delay_Queue;
  // Still points at the record after it has left the queue; the Used count is then what stops an
  // option from changing it.
  I2c_write_Expectation* I2c_write_Last;
  // Counts calls from 0, including those that a queued record answers, so a callback sees the true
  // index of the call.
  uint32_t I2c_write_Calls;
  uint8_t I2c_write_AnyNumber;
  // Read only while I2c_write_AnyNumber is set.
  I2cResult I2c_write_AnyReturn;
  I2c_write_CMockCallbackFunc I2c_write_Callback;
  I2c_read_Expectation* I2c_read_Last;
  uint32_t I2c_read_Calls;
  uint8_t I2c_read_AnyNumber;
  I2cResult I2c_read_AnyReturn;
  I2c_read_CMockCallbackFunc I2c_read_Callback;
  I2c_status_Expectation* I2c_status_Last;
  uint32_t I2c_status_Calls;
  uint8_t I2c_status_AnyNumber;
  I2c_status_CMockCallbackFunc I2c_status_Callback;
  I2c_delay_Expectation* I2c_delay_Last;
  uint32_t I2c_delay_Calls;
  uint8_t I2c_delay_AnyNumber;
  I2c_delay_CMockCallbackFunc I2c_delay_Callback;
} Mock;

// Answers one call of the code under test. The checks run in a fixed order: sequence first, then
// address, data and length, so the first mismatch in that order is the one reported.
I2cResult I2c_write(uint8_t address, const uint8_t* data, uint16_t length) {
  // A call without a record has no expectation line to blame, so the line starts as that of the
  // running test and is replaced once a record is found.
  UnityLine line = (UnityLine)Unity.TestLine;
  // The old value is kept: the first call gets 0, the second 1. The count goes up before any check
  // or early return.
  const uint32_t calls = Mock.I2c_write_Calls++;
  I2c_write_Expectation* record = Mock.I2c_write_Queue;
  // Calls answered in this branch leave GlobalVerifyOrder alone. They may therefore fall between
  // expected calls without shifting the positions of those.
  if (record == NULL) {
    // The callback is tried before the any-number mode, so when both are set it decides the
    // result.
    if (Mock.I2c_write_Callback != NULL) {
      return Mock.I2c_write_Callback(address, data, length, calls);
    }
    if (Mock.I2c_write_AnyNumber) return Mock.I2c_write_AnyReturn;
    UnityFail("Function 'I2c_write' called more times than expected.", line);
    return (I2cResult)0;
  }
  int usedUp;
  // Yields the position this call must have and tells whether the record has served its last call.
  // A repeated record that is not used up stays at the head and answers the next call too.
  const int32_t order =
      CMock_OptionsTakeCall(&record->Options, record->OrderNumber, &usedUp);
  // The record leaves the queue before the checks, yet stays readable below because its memory is
  // held until CMock_Guts_MemFreeAll.
  if (usedUp)
    Mock.I2c_write_Queue = (I2c_write_Expectation*)CMock_Guts_MemNext(record);
  line = record->SourceLine;
  // The addition is done unsigned because overflow of a signed integer would be undefined.
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  // With a write queued as 1 and a read as 2, calling the read first makes GlobalVerifyOrder 1
  // while order is 2, so the read is reported as early.
  if (order > GlobalVerifyOrder) {
    UnityFail("Function 'I2c_write' called earlier than expected.", line);
  }
  if (order < GlobalVerifyOrder) {
    UnityFail("Function 'I2c_write' called later than expected.", line);
  }
  // Bits 1, 2 and 4 stand for address, data and length. If only data is unchecked the mask is 2: 2
  // & 1 is 0, so the address is still compared.
  if ((record->Options.Unchecked & 1u) == 0u) {
    UnityAssertEqualNumber(
        (int32_t)record->ExpectedAddress, (int32_t)address,
        "Function 'I2c_write' called with unexpected value for argument 'address'.",
        line, UnityStyleHex8);
  }
  if ((record->Options.Unchecked & 2u) == 0u) {
    // Given contents replace the pointer comparison. A test can thus pass 0 as the data pointer
    // and describe the bytes, for example 0x24 and 0x00, even though the caller uses its own
    // array.
    if (record->ContentsData.Data != NULL) {
      CMock_ContentsCompare(&record->ContentsData, data, sizeof(uint8_t),
                            "Function 'I2c_write' called with unexpected contents "
                            "for argument 'data'.", line);
    } else {
      UnityAssertEqualPointer(
          record->ExpectedData, data,
          "Function 'I2c_write' called with unexpected value for argument 'data'.",
          line);
    }
  }
  if ((record->Options.Unchecked & 4u) == 0u) {
    UnityAssertEqualNumber(
        (int32_t)record->ExpectedLength, (int32_t)length,
        "Function 'I2c_write' called with unexpected value for argument 'length'.",
        line, UnityStyleHex16);
  }
  // The callback runs after the checks, and its result takes the place of the record's
  // ReturnValue.
  if (Mock.I2c_write_Callback != NULL)
    return Mock.I2c_write_Callback(address, data, length, calls);
  return record->ReturnValue;
}

// Stores the data pointer itself, not the bytes behind it; the pointer is later compared with the
// one the caller passes.
static void CMockExpectParameters_I2c_write(I2c_write_Expectation* record,
                                            uint8_t address,
                                            const uint8_t* data,
                                            uint16_t length) {
  record->ExpectedAddress = address;
  record->ExpectedData = data;
  record->ExpectedLength = length;
}

// Queues one expected write. Calls to the expect functions must be made in the order the driver
// calls are to happen, since that order sets the numbers.
void I2c_write_CMockExpectAndReturn(UnityLine line, uint8_t address,
                                    const uint8_t* data, uint16_t length,
                                    I2cResult toReturn) {
  I2c_write_Expectation* record =
      (I2c_write_Expectation*)CMock_Guts_MemNew(sizeof(I2c_write_Expectation));
  // Nothing has been counted or queued at this point, so a failed allocation leaves the sequence
  // unchanged.
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  // The head is assigned again because the first record added to an empty queue becomes the head.
  Mock.I2c_write_Queue =
      (I2c_write_Expectation*)CMock_Guts_MemChain(Mock.I2c_write_Queue, record);
  record->SourceLine = line;
  // The counter is raised before it is stored, so the first expectation gets 1, matching
  // GlobalVerifyOrder, which is also raised before its comparison.
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_I2c_write(record, address, data, length);
  record->ReturnValue = toReturn;
  CMock_OptionsStart(&record->Options);
  // Marks contents as not given; I2c_write tests this pointer to choose how data is compared.
  record->ContentsData.Data = NULL;
  // From here on the option functions of I2c_write act on this record instead of the one before
  // it.
  Mock.I2c_write_Last = record;
}

/* The record an option applies to, or null after failing at line. */
static I2c_write_Expectation* I2c_write_CMockLatest(UnityLine line) {
  I2c_write_Expectation* record = Mock.I2c_write_Last;
  // Refuses when nothing was expected yet or when a call has already used the record, because an
  // option set then would come too late for that call.
  if (record == NULL || record->Options.Used != 0u) {
    UnityFail("Function 'I2c_write' has no expectation waiting for an option.", line);
    return NULL;
  }
  return record;
}

// Makes the latest record answer n calls in total terms of its repeat option; its order number
// goes along because each of those calls still needs a place in the sequence.
void I2c_write_CMockRepeat(UnityLine line, uint32_t n) {
  I2c_write_Expectation* record = I2c_write_CMockLatest(line);
  if (record == NULL) return;
  CMock_OptionsRepeat(&record->Options, record->OrderNumber, n,
                      "Function 'I2c_write' repeats only its latest "
                      "expectation, 1 or more times.", line);
}

void I2c_write_CMockUnchecked_address(UnityLine line) {
  I2c_write_Expectation* record = I2c_write_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 1u;
}

// Switches off the contents comparison as well as the pointer comparison, since both sit behind
// bit 2.
void I2c_write_CMockUnchecked_data(UnityLine line) {
  I2c_write_Expectation* record = I2c_write_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 2u;
}

// count is in elements of uint8_t, here the same as bytes. The length argument is checked
// separately against the value given in the expectation.
void I2c_write_CMockContents_data(UnityLine line, const uint8_t* expected,
                                  uint32_t count) {
  I2c_write_Expectation* record = I2c_write_CMockLatest(line);
  if (record == NULL) return;
  CMock_ContentsStore(&record->ContentsData, expected, sizeof(uint8_t), count,
                      "Function 'I2c_write' given no contents "
                      "for argument 'data'.", line);
}

void I2c_write_CMockUnchecked_length(UnityLine line) {
  I2c_write_Expectation* record = I2c_write_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 4u;
}

// Accepts calls without a record. Queued expectations still come first and keep their full checks.
void I2c_write_CMockAnyNumber(I2cResult toReturn) {
  Mock.I2c_write_AnyNumber = 1;
  Mock.I2c_write_AnyReturn = toReturn;
}

// Installs a function that runs for queued and unqueued calls alike; passing null removes it.
void I2c_write_CMockCallback(I2c_write_CMockCallbackFunc callback) {
  Mock.I2c_write_Callback = callback;
}

// Returns to failing on calls without a record. Pending expectations stay queued, and the leftover
// AnyReturn has no effect while the flag is 0.
void I2c_write_CMockStrict(void) {
  Mock.I2c_write_AnyNumber = 0;
  Mock.I2c_write_Callback = NULL;
}

// Follows the same path as I2c_write and adds an output step: bytes set through
// I2c_read_CMockOutput_buffer are delivered to the caller's buffer.
I2cResult I2c_read(uint8_t address, uint8_t* buffer, uint16_t length) {
  UnityLine line = (UnityLine)Unity.TestLine;
  const uint32_t calls = Mock.I2c_read_Calls++;
  I2c_read_Expectation* record = Mock.I2c_read_Queue;
  if (record == NULL) {
    if (Mock.I2c_read_Callback != NULL) {
      return Mock.I2c_read_Callback(address, buffer, length, calls);
    }
    if (Mock.I2c_read_AnyNumber) return Mock.I2c_read_AnyReturn;
    UnityFail("Function 'I2c_read' called more times than expected.", line);
    return (I2cResult)0;
  }
  int usedUp;
  const int32_t order =
      CMock_OptionsTakeCall(&record->Options, record->OrderNumber, &usedUp);
  if (usedUp)
    Mock.I2c_read_Queue = (I2c_read_Expectation*)CMock_Guts_MemNext(record);
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (order > GlobalVerifyOrder) {
    UnityFail("Function 'I2c_read' called earlier than expected.", line);
  }
  if (order < GlobalVerifyOrder) {
    UnityFail("Function 'I2c_read' called later than expected.", line);
  }
  if ((record->Options.Unchecked & 1u) == 0u) {
    UnityAssertEqualNumber(
        (int32_t)record->ExpectedAddress, (int32_t)address,
        "Function 'I2c_read' called with unexpected value for argument 'address'.",
        line, UnityStyleHex8);
  }
  if ((record->Options.Unchecked & 2u) == 0u) {
    // Contents take precedence. With only an output set, the pointer is not compared, so a test
    // need not know the address of a buffer local to the code under test.
    if (record->ContentsBuffer.Data != NULL) {
      CMock_ContentsCompare(&record->ContentsBuffer, buffer, sizeof(uint8_t),
                            "Function 'I2c_read' called with unexpected contents "
                            "for argument 'buffer'.", line);
    } else if (record->OutputBuffer.Data == NULL) {
      UnityAssertEqualPointer(
          record->ExpectedBuffer, buffer,
          "Function 'I2c_read' called with unexpected value for argument 'buffer'.",
          line);
    }
  }
  if ((record->Options.Unchecked & 4u) == 0u) {
    UnityAssertEqualNumber(
        (int32_t)record->ExpectedLength, (int32_t)length,
        "Function 'I2c_read' called with unexpected value for argument 'length'.",
        line, UnityStyleHex16);
  }
  // Delivery comes after the contents check, which must see the caller's own bytes, and before the
  // callback, which can therefore read or overwrite what was delivered. It lies outside the
  // Unchecked test, so an unchecked buffer is still filled.
  CMock_ContentsWrite(&record->OutputBuffer, buffer, sizeof(uint8_t),
                     "Function 'I2c_read' called with a null pointer "
                     "for output argument 'buffer'.", line);
  if (Mock.I2c_read_Callback != NULL)
    return Mock.I2c_read_Callback(address, buffer, length, calls);
  return record->ReturnValue;
}

static void CMockExpectParameters_I2c_read(I2c_read_Expectation* record,
                                           uint8_t address, uint8_t* buffer,
                                           uint16_t length) {
  record->ExpectedAddress = address;
  record->ExpectedBuffer = buffer;
  record->ExpectedLength = length;
}

void I2c_read_CMockExpectAndReturn(UnityLine line, uint8_t address,
                                   uint8_t* buffer, uint16_t length,
                                   I2cResult toReturn) {
  I2c_read_Expectation* record =
      (I2c_read_Expectation*)CMock_Guts_MemNew(sizeof(I2c_read_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.I2c_read_Queue =
      (I2c_read_Expectation*)CMock_Guts_MemChain(Mock.I2c_read_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_I2c_read(record, address, buffer, length);
  record->ReturnValue = toReturn;
  CMock_OptionsStart(&record->Options);
  record->ContentsBuffer.Data = NULL;
  // Null means no output was set, which keeps the pointer comparison for buffer in force.
  record->OutputBuffer.Data = NULL;
  Mock.I2c_read_Last = record;
}

/* The record an option applies to, or null after failing at line. */
static I2c_read_Expectation* I2c_read_CMockLatest(UnityLine line) {
  I2c_read_Expectation* record = Mock.I2c_read_Last;
  if (record == NULL || record->Options.Used != 0u) {
    UnityFail("Function 'I2c_read' has no expectation waiting for an option.", line);
    return NULL;
  }
  return record;
}

void I2c_read_CMockRepeat(UnityLine line, uint32_t n) {
  I2c_read_Expectation* record = I2c_read_CMockLatest(line);
  if (record == NULL) return;
  CMock_OptionsRepeat(&record->Options, record->OrderNumber, n,
                      "Function 'I2c_read' repeats only its latest "
                      "expectation, 1 or more times.", line);
}

void I2c_read_CMockUnchecked_address(UnityLine line) {
  I2c_read_Expectation* record = I2c_read_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 1u;
}

void I2c_read_CMockUnchecked_buffer(UnityLine line) {
  I2c_read_Expectation* record = I2c_read_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 2u;
}

void I2c_read_CMockContents_buffer(UnityLine line, const uint8_t* expected,
                                   uint32_t count) {
  I2c_read_Expectation* record = I2c_read_CMockLatest(line);
  if (record == NULL) return;
  CMock_ContentsStore(&record->ContentsBuffer, expected, sizeof(uint8_t), count,
                      "Function 'I2c_read' given no contents "
                      "for argument 'buffer'.", line);
}

// Sets what the next matching call delivers. It can be combined with
// I2c_read_CMockContents_buffer, as the two are stored apart.
void I2c_read_CMockOutput_buffer(UnityLine line, const uint8_t* output,
                                 uint32_t count) {
  I2c_read_Expectation* record = I2c_read_CMockLatest(line);
  if (record == NULL) return;
  CMock_ContentsStore(&record->OutputBuffer, output, sizeof(uint8_t), count,
                      "Function 'I2c_read' given no output "
                      "for argument 'buffer'.", line);
}

void I2c_read_CMockUnchecked_length(UnityLine line) {
  I2c_read_Expectation* record = I2c_read_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 4u;
}

void I2c_read_CMockAnyNumber(I2cResult toReturn) {
  Mock.I2c_read_AnyNumber = 1;
  Mock.I2c_read_AnyReturn = toReturn;
}

void I2c_read_CMockCallback(I2c_read_CMockCallbackFunc callback) {
  Mock.I2c_read_Callback = callback;
}

void I2c_read_CMockStrict(void) {
  Mock.I2c_read_AnyNumber = 0;
  Mock.I2c_read_Callback = NULL;
}

// The only pointer argument is also the first, so bit 1 covers it. Results come from the output or
// the callback, and an any-number call leaves status untouched.
void I2c_status(I2cStatus* status) {
  UnityLine line = (UnityLine)Unity.TestLine;
  const uint32_t calls = Mock.I2c_status_Calls++;
  I2c_status_Expectation* record = Mock.I2c_status_Queue;
  if (record == NULL) {
    if (Mock.I2c_status_Callback != NULL) {
      Mock.I2c_status_Callback(status, calls);
      return;
    }
    if (Mock.I2c_status_AnyNumber) return;
    UnityFail("Function 'I2c_status' called more times than expected.", line);
    return;
  }
  int usedUp;
  const int32_t order =
      CMock_OptionsTakeCall(&record->Options, record->OrderNumber, &usedUp);
  if (usedUp)
    Mock.I2c_status_Queue = (I2c_status_Expectation*)CMock_Guts_MemNext(record);
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (order > GlobalVerifyOrder) {
    UnityFail("Function 'I2c_status' called earlier than expected.", line);
  }
  if (order < GlobalVerifyOrder) {
    UnityFail("Function 'I2c_status' called later than expected.", line);
  }
  if ((record->Options.Unchecked & 1u) == 0u) {
    if (record->ContentsStatus.Data != NULL) {
      CMock_ContentsCompare(&record->ContentsStatus, status, sizeof(I2cStatus),
                            "Function 'I2c_status' called with unexpected contents "
                            "for argument 'status'.", line);
    } else if (record->OutputStatus.Data == NULL) {
      UnityAssertEqualPointer(
          record->ExpectedStatus, status,
          "Function 'I2c_status' called with unexpected value for argument 'status'.",
          line);
    }
  }
  // The element size is that of I2cStatus, so a count of 1 means one whole structure, not one
  // byte.
  CMock_ContentsWrite(&record->OutputStatus, status, sizeof(I2cStatus),
                     "Function 'I2c_status' called with a null pointer "
                     "for output argument 'status'.", line);
  if (Mock.I2c_status_Callback != NULL)
    Mock.I2c_status_Callback(status, calls);
}

static void CMockExpectParameters_I2c_status(I2c_status_Expectation* record,
                                             I2cStatus* status) {
  record->ExpectedStatus = status;
}

void I2c_status_CMockExpect(UnityLine line, I2cStatus* status) {
  I2c_status_Expectation* record =
      (I2c_status_Expectation*)CMock_Guts_MemNew(sizeof(I2c_status_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.I2c_status_Queue =
      (I2c_status_Expectation*)CMock_Guts_MemChain(Mock.I2c_status_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_I2c_status(record, status);
  CMock_OptionsStart(&record->Options);
  record->ContentsStatus.Data = NULL;
  record->OutputStatus.Data = NULL;
  Mock.I2c_status_Last = record;
}

/* The record an option applies to, or null after failing at line. */
static I2c_status_Expectation* I2c_status_CMockLatest(UnityLine line) {
  I2c_status_Expectation* record = Mock.I2c_status_Last;
  if (record == NULL || record->Options.Used != 0u) {
    UnityFail("Function 'I2c_status' has no expectation waiting for an option.", line);
    return NULL;
  }
  return record;
}

void I2c_status_CMockRepeat(UnityLine line, uint32_t n) {
  I2c_status_Expectation* record = I2c_status_CMockLatest(line);
  if (record == NULL) return;
  CMock_OptionsRepeat(&record->Options, record->OrderNumber, n,
                      "Function 'I2c_status' repeats only its latest "
                      "expectation, 1 or more times.", line);
}

void I2c_status_CMockUnchecked_status(UnityLine line) {
  I2c_status_Expectation* record = I2c_status_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 1u;
}

// count is in I2cStatus elements. The structure is handed over with its size alone, without a
// description of its members.
void I2c_status_CMockContents_status(UnityLine line, const I2cStatus* expected,
                                     uint32_t count) {
  I2c_status_Expectation* record = I2c_status_CMockLatest(line);
  if (record == NULL) return;
  CMock_ContentsStore(&record->ContentsStatus, expected, sizeof(I2cStatus), count,
                      "Function 'I2c_status' given no contents "
                      "for argument 'status'.", line);
}

void I2c_status_CMockOutput_status(UnityLine line, const I2cStatus* output,
                                   uint32_t count) {
  I2c_status_Expectation* record = I2c_status_CMockLatest(line);
  if (record == NULL) return;
  CMock_ContentsStore(&record->OutputStatus, output, sizeof(I2cStatus), count,
                      "Function 'I2c_status' given no output "
                      "for argument 'status'.", line);
}

void I2c_status_CMockAnyNumber(void) {
  Mock.I2c_status_AnyNumber = 1;
}

void I2c_status_CMockCallback(I2c_status_CMockCallbackFunc callback) {
  Mock.I2c_status_Callback = callback;
}

void I2c_status_CMockStrict(void) {
  Mock.I2c_status_AnyNumber = 0;
  Mock.I2c_status_Callback = NULL;
}

// Performs no waiting: the call is only checked and counted, so tests of code with long delays run
// at once.
void I2c_delay(uint16_t ms) {
  UnityLine line = (UnityLine)Unity.TestLine;
  const uint32_t calls = Mock.I2c_delay_Calls++;
  I2c_delay_Expectation* record = Mock.I2c_delay_Queue;
  if (record == NULL) {
    if (Mock.I2c_delay_Callback != NULL) {
      Mock.I2c_delay_Callback(ms, calls);
      return;
    }
    if (Mock.I2c_delay_AnyNumber) return;
    UnityFail("Function 'I2c_delay' called more times than expected.", line);
    return;
  }
  int usedUp;
  const int32_t order =
      CMock_OptionsTakeCall(&record->Options, record->OrderNumber, &usedUp);
  if (usedUp)
    Mock.I2c_delay_Queue = (I2c_delay_Expectation*)CMock_Guts_MemNext(record);
  line = record->SourceLine;
  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);
  if (order > GlobalVerifyOrder) {
    UnityFail("Function 'I2c_delay' called earlier than expected.", line);
  }
  if (order < GlobalVerifyOrder) {
    UnityFail("Function 'I2c_delay' called later than expected.", line);
  }
  if ((record->Options.Unchecked & 1u) == 0u) {
    // The uint16_t values fit in int32_t unchanged. The style is hexadecimal, so an expected 20 ms
    // reads as 14 in hex.
    UnityAssertEqualNumber(
        (int32_t)record->ExpectedMs, (int32_t)ms,
        "Function 'I2c_delay' called with unexpected value for argument 'ms'.",
        line, UnityStyleHex16);
  }
  if (Mock.I2c_delay_Callback != NULL)
    Mock.I2c_delay_Callback(ms, calls);
}

static void CMockExpectParameters_I2c_delay(I2c_delay_Expectation* record,
                                            uint16_t ms) {
  record->ExpectedMs = ms;
}

void I2c_delay_CMockExpect(UnityLine line, uint16_t ms) {
  I2c_delay_Expectation* record =
      (I2c_delay_Expectation*)CMock_Guts_MemNew(sizeof(I2c_delay_Expectation));
  if (record == NULL) {
    UnityFail("CMock has run out of memory. Please allocate more.", line);
    return;
  }
  Mock.I2c_delay_Queue =
      (I2c_delay_Expectation*)CMock_Guts_MemChain(Mock.I2c_delay_Queue, record);
  record->SourceLine = line;
  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);
  record->OrderNumber = GlobalExpectCount;
  CMockExpectParameters_I2c_delay(record, ms);
  CMock_OptionsStart(&record->Options);
  Mock.I2c_delay_Last = record;
}

/* The record an option applies to, or null after failing at line. */
static I2c_delay_Expectation* I2c_delay_CMockLatest(UnityLine line) {
  I2c_delay_Expectation* record = Mock.I2c_delay_Last;
  if (record == NULL || record->Options.Used != 0u) {
    UnityFail("Function 'I2c_delay' has no expectation waiting for an option.", line);
    return NULL;
  }
  return record;
}

void I2c_delay_CMockRepeat(UnityLine line, uint32_t n) {
  I2c_delay_Expectation* record = I2c_delay_CMockLatest(line);
  if (record == NULL) return;
  CMock_OptionsRepeat(&record->Options, record->OrderNumber, n,
                      "Function 'I2c_delay' repeats only its latest "
                      "expectation, 1 or more times.", line);
}

void I2c_delay_CMockUnchecked_ms(UnityLine line) {
  I2c_delay_Expectation* record = I2c_delay_CMockLatest(line);
  if (record != NULL) record->Options.Unchecked |= 1u;
}

void I2c_delay_CMockAnyNumber(void) {
  Mock.I2c_delay_AnyNumber = 1;
}

void I2c_delay_CMockCallback(I2c_delay_CMockCallbackFunc callback) {
  Mock.I2c_delay_Callback = callback;
}

void I2c_delay_CMockStrict(void) {
  Mock.I2c_delay_AnyNumber = 0;
  Mock.I2c_delay_Callback = NULL;
}

// Checks for calls that never came, in interface order, starting with I2c_write. It must run
// before MockI2c_Destroy, which empties the queues it inspects.
void MockI2c_Verify(void) {
  const UnityLine line = (UnityLine)Unity.TestLine;
  if (Mock.I2c_write_Queue != NULL) {
    // A repeat that was begun but not finished gets its own message at the line of the
    // expectation; the general message after it uses the line of the test.
    CMock_OptionsVerifyRepeat(&Mock.I2c_write_Queue->Options,
                              "Function 'I2c_write' called less times than repeated.",
                              Mock.I2c_write_Queue->SourceLine);
    UnityFail("Function 'I2c_write' called less times than expected.", line);
  }
  if (Mock.I2c_read_Queue != NULL) {
    CMock_OptionsVerifyRepeat(&Mock.I2c_read_Queue->Options,
                              "Function 'I2c_read' called less times than repeated.",
                              Mock.I2c_read_Queue->SourceLine);
    UnityFail("Function 'I2c_read' called less times than expected.", line);
  }
  if (Mock.I2c_status_Queue != NULL) {
    CMock_OptionsVerifyRepeat(&Mock.I2c_status_Queue->Options,
                              "Function 'I2c_status' called less times than repeated.",
                              Mock.I2c_status_Queue->SourceLine);
    UnityFail("Function 'I2c_status' called less times than expected.", line);
  }
  if (Mock.I2c_delay_Queue != NULL) {
    CMock_OptionsVerifyRepeat(&Mock.I2c_delay_Queue->Options,
                              "Function 'I2c_delay' called less times than repeated.",
                              Mock.I2c_delay_Queue->SourceLine);
    UnityFail("Function 'I2c_delay' called less times than expected.", line);
  }
  if (GlobalOrderError != NULL) {
    UnityFail("Internal CMock error.", line);
  }
}

// Starting and ending a test need the same clean state, so a test begins empty even if the one
// before it was cut short.
void MockI2c_Init(void) { MockI2c_Destroy(); }

void MockI2c_Destroy(void) {
  // The records are released together with the pointers to them cleared below; doing one without
  // the other would leave Mock pointing into released memory. Call this before queuing
  // expectations, never between them.
  CMock_Guts_MemFreeAll();
  // Zero is the starting state of each field: empty queues, call counts of 0, and no any-number
  // mode or callback.
  memset(&Mock, 0, sizeof Mock);
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  if (GlobalOrderError != NULL) {
    free(GlobalOrderError);
    // The pointer is global and this function runs at both ends of a test, so it is cleared to
    // keep a later call from freeing the same block twice.
    GlobalOrderError = NULL;
  }
}
