// The flexible expectations driven directly through the sensor example's
// I2c mock, as the runner drives it: each option and mode passing, and each
// of its reports as the whole result line the framework prints.
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "MockI2c.h"
#include "MockLed.h"
#include "Support.h"
#include "cmock.h"
#include "unity.h"

namespace {

// Reports that have no recorded expectation or option to point at carry this line, so they start
// with "f:22:". The scenarios record at 29 and up, so the number in a report shows what it blames.
const int32_t kTestLine = 22;

// Puts Unity's flags and the mock back to a fresh start. The table test and the helpers call it
// before each scenario, since the fixture's SetUp runs only once per TEST_F and a failed scenario
// leaves TestFailed set and expectations queued.
void StartTest(void) {
  UnitySetFailureNote(NULL);  // what concluding a test clears
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
  Unity.TestLine = kTestLine;
  MockI2c_Init();
}

class Options : public UnityFixture {
 protected:
  void SetUp() override {
    UnityFixture::SetUp();
    StartTest();
  }
  // The table test has already destroyed the mock after its last row when this runs, so Destroy
  // has to bear being called twice in a row.
  void TearDown() override { MockI2c_Destroy(); }
};

// Scenario state lives at file scope: it must survive the abort jump.
uint8_t g_buffer[8];
I2cStatus g_status;
I2cResult g_result;
// Counted by ReadModel alone. It must be zeroed before a scenario whose callback calls are
// checked, as the table test and RunPassing do.
uint32_t g_callbackCalls;
uint32_t g_callbackSeen[8];
// Set to 1 by the last statement of a scenario. A report jumps out before that statement, so 0
// afterwards shows that the scenario was really cut short and did not run on past its failure.
int g_ranOn;

const uint8_t kCommand[6] = {1, 2, 3, 4, 5, 6};

// The callback the scenarios install for I2c_read. It notes the count handed to it, answers
// through the buffer, and returns I2C_TIMEOUT, which no scenario records as a result, so a
// g_result of I2C_TIMEOUT can only have come from here.
I2cResult ReadModel(uint8_t address, uint8_t* buffer, uint16_t length,
                    uint32_t calls) {
  // The index wraps at 8, the size of g_callbackSeen, so a ninth call overwrites the first entry
  // instead of running past the array.
  g_callbackSeen[g_callbackCalls++ % 8] = calls;
  // The byte depends on both arguments, so a test can tell which call wrote last: address 0x40 on
  // the third call, with a count of 2, gives 0x42.
  if (buffer != NULL && length > 0) buffer[0] = (uint8_t)(address + calls);
  return I2C_TIMEOUT;
}

// ---- Contents compare ------------------------------------------------

void ContentsMatchACopy(void) {
  uint8_t command[6];
  memcpy(command, kCommand, sizeof command);
  // The first argument is the source line that reports will name. The NULL recorded for data would
  // not match kCommand as an address; the contents option on the next line replaces that
  // comparison.
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_NACK);
  I2c_write_CMockContents_data(31, command, 6);
  command[5] = 0xFF;  // the copy was taken when recorded
  // Matches only against the bytes as they were at recording, ending in 6; a mock that kept the
  // pointer would now compare with 0xFF and fail. The I2C_NACK returned is checked in
  // ResultsAndWrittenBytes.
  g_result = I2c_write(0x44, kCommand, 6);
  MockI2c_Verify();
  g_ranOn = 1;
}

void ContentsDifferAtElement3(void) {
  const uint8_t sent[6] = {1, 2, 3, 0, 5, 0};
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockContents_data(31, kCommand, 6);
  I2c_write(0x44, sent, 6);
  g_ranOn = 1;
}

void ContentsOfOneStructDiffer(void) {
  // A struct is compared member by member, so the report can name ClockKHz with 400 against 100
  // instead of a byte offset.
  const I2cStatus expected = {0, 0, 400};
  I2cStatus actual = {0, 0, 100};
  I2c_status_CMockExpect(30, NULL);
  I2c_status_CMockContents_status(31, &expected, 1);
  I2c_status(&actual);
  g_ranOn = 1;
}

void ContentsAgainstNull(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockContents_data(31, kCommand, 6);
  // A null pointer from the caller is reported as such before any byte is compared, since there is
  // nothing to read the 6 elements from.
  I2c_write(0x44, NULL, 6);
  g_ranOn = 1;
}

void ContentsFromNull(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockContents_data(31, NULL, 6);
  g_ranOn = 1;
}

void ContentsCountZero(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  // A count of 0 would compare nothing and let any data pass, so it is refused with the same
  // report as a null source.
  I2c_write_CMockContents_data(31, kCommand, 0);
  g_ranOn = 1;
}

// Without contents the address is compared, as before.
void AddressDiffers(void) {
  // This report prints two addresses known only at run time, so AddressComparedWithoutContents
  // builds the expected text instead of a table row.
  I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK);
  I2c_write(0x44, g_buffer, 6);
  g_ranOn = 1;
}

// A fill of the arena that leaves room for the record and not its copy.
// The options block, made by the first option, does not fit.
void ContentsDoNotFit(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  // The fill takes a 4-byte link word of its own, so asking for 8 less than is free leaves 4
  // bytes. The options block with room for one copy needs 12 + 8 + 4 = 24, the figures in the
  // report. The expectation must be recorded first, or its record would be the one that fails.
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_write_CMockContents_data(31, kCommand, 6);
  g_ranOn = 1;
}

// The options block is there; the copy of 6 bytes (a block of 12) is not.
void ContentsDoNotFitAfterTheirOptions(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  // Any option would do here: it makes the options block while there is still room, so that the
  // next failure falls on the copy, whose 6 bytes and 4-byte link word round up from 10 to 12.
  I2c_write_CMockUnchecked_address(31);
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_write_CMockContents_data(32, kCommand, 6);
  g_ranOn = 1;
}

void RecordDoesNotFit(void) {
  // Here the fill comes before the expectation, so the record itself is what fails: a 12-byte
  // record and its link word need 16 bytes, and 4 are free.
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_delay_CMockExpect(30, 5);
  g_ranOn = 1;
}

// ---- Output ----------------------------------------------------------

void OutputFillsTheCallersBuffer(void) {
  uint8_t frame[6];
  memcpy(frame, kCommand, sizeof frame);
  // The marker bytes show how far the output reaches: 6 bytes are written, and elements 6 and 7
  // must still hold 0xEE in ResultsAndWrittenBytes.
  memset(g_buffer, 0xEE, sizeof g_buffer);
  I2c_read_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_NACK);
  I2c_read_CMockOutput_buffer(31, frame, 6);
  frame[0] = 0xFF;  // the copy was taken when recorded
  g_result = I2c_read(0x44, g_buffer, 6);  // any address passes
  MockI2c_Verify();
  g_ranOn = 1;
}

void OutputFillsAStruct(void) {
  const I2cStatus busy = {1, 2, 400};
  // Cleared first, so values left by an earlier run cannot stand in for the ones the mock should
  // write.
  memset(&g_status, 0, sizeof g_status);
  I2c_status_CMockExpect(30, NULL);
  I2c_status_CMockOutput_status(31, &busy, 1);
  I2c_status(&g_status);
  MockI2c_Verify();
  g_ranOn = 1;
}

void OutputIntoNull(void) {
  I2c_read_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_read_CMockOutput_buffer(31, kCommand, 6);
  I2c_read(0x44, NULL, 6);
  g_ranOn = 1;
}

// The other arguments are still compared, before anything is written.
void OutputWithWrongLength(void) {
  // NothingIsWrittenWhenACheckFails reads g_buffer after this scenario. Had the output been
  // written before the length check, element 0 would be 1 instead of 0xEE.
  memset(g_buffer, 0xEE, sizeof g_buffer);
  I2c_read_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_read_CMockOutput_buffer(31, kCommand, 6);
  I2c_read(0x44, g_buffer, 5);
  g_ranOn = 1;
}

// Contents and output together: the caller's bytes are compared first,
// then overwritten.
void ContentsThenOutput(void) {
  const uint8_t answer[2] = {9, 8};
  // The buffer starts with the first two bytes of kCommand, so the contents check passes on 1, 2
  // and the output then leaves 9, 8. In the other order the check would see 9, 8 and fail.
  g_buffer[0] = 1;
  g_buffer[1] = 2;
  I2c_read_CMockExpectAndReturn(30, 0x44, NULL, 2, I2C_OK);
  I2c_read_CMockContents_buffer(31, kCommand, 2);
  I2c_read_CMockOutput_buffer(32, answer, 2);
  I2c_read(0x44, g_buffer, 2);
  MockI2c_Verify();
  g_ranOn = 1;
}

// ---- Unchecked -------------------------------------------------------

void UncheckedArgumentPasses(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK);
  // Without this option the call below would fail, because g_buffer is not the address recorded;
  // AddressDiffers shows that case.
  I2c_write_CMockUnchecked_data(31);
  I2c_write(0x44, g_buffer, 6);
  MockI2c_Verify();
  g_ranOn = 1;
}

void OtherArgumentsStillChecked(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK);
  I2c_write_CMockUnchecked_data(31);
  // The data address differs too but is unchecked, so the report is about the length: 5 where 6
  // was recorded.
  I2c_write(0x44, g_buffer, 5);
  g_ranOn = 1;
}

// ---- Repeat ----------------------------------------------------------

void RepeatServesEachCall(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 3);
  // The repeat holds numbers 1 to 3, so this write gets number 4 and is in turn only after the
  // third delay.
  I2c_write_CMockExpectAndReturn(32, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockUnchecked_data(33);
  I2c_delay(1);
  I2c_delay(1);
  I2c_delay(1);
  I2c_write(0x44, NULL, 6);
  MockI2c_Verify();
  g_ranOn = 1;
}

// A repeat of 3 takes numbers 1 to 3: a call of the next one at position 3
// is early.
void RepeatedCallsKeepTheirTurn(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 3);
  I2c_write_CMockExpectAndReturn(32, 0x44, NULL, 6, I2C_OK);
  I2c_delay(1);
  I2c_delay(1);
  I2c_write(0x44, NULL, 6);
  g_ranOn = 1;
}

void RepeatedArgumentDiffers(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 3);
  I2c_delay(1);
  // Each repeated call is compared with the one recorded value, so the second call fails on 2
  // against 1 just as a first call would.
  I2c_delay(2);
  g_ranOn = 1;
}

void RepeatNotUsedUp(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 3);
  I2c_delay(1);
  MockI2c_Verify();
  g_ranOn = 1;
}

void RepeatUsedUp(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 2);
  I2c_delay(1);
  I2c_delay(1);
  // The second call finished the repeat, so the third finds no expectation of the function and is
  // reported at the test's line.
  I2c_delay(1);
  g_ranOn = 1;
}

void RepeatZero(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 0);
  g_ranOn = 1;
}

void RepeatBeyondTheNumbering(void) {
  I2c_delay_CMockExpect(30, 1);
  // So large a count would run past the order numbers, so it is refused when set, with the same
  // report as a count of 0.
  I2c_delay_CMockRepeat(31, 0xFFFFFFFFu);
  g_ranOn = 1;
}

void RepeatNotLatest(void) {
  I2c_delay_CMockExpect(30, 1);
  // This write takes number 2, the number the delay would need for its second call. A repeat can
  // therefore only extend the expectation recorded last in the whole mock, not merely the last one
  // of its function.
  I2c_write_CMockExpectAndReturn(31, 0x44, NULL, 6, I2C_OK);
  I2c_delay_CMockRepeat(32, 2);
  g_ranOn = 1;
}

// ---- Options on no expectation ---------------------------------------

void OptionWithoutExpectation(void) {
  I2c_read_CMockUnchecked_length(31);
  g_ranOn = 1;
}

void OptionAfterTheCall(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay(1);
  I2c_delay_CMockUnchecked_ms(31);
  g_ranOn = 1;
}

// ---- Any number ------------------------------------------------------

void AnyNumberNone(void) {
  I2c_write_CMockAnyNumber(I2C_NACK);
  // No call was made, and verify still passes: any number includes none.
  MockI2c_Verify();
  g_ranOn = 1;
}

// Any-number calls are unchecked and outside the order: the expectation of
// another function keeps number 1 and is met at position 1.
void AnyNumberMany(void) {
  I2c_write_CMockAnyNumber(I2C_NACK);
  I2c_delay_CMockExpect(30, 7);
  // The address changes on each pass and no write was recorded, so all 100 calls are answered by
  // the mode. The delay after them is still at position 1, and the write after it shows that the
  // mode outlasts the delay.
  for (int i = 0; i < 100; ++i) g_result = I2c_write((uint8_t)i, NULL, 0);
  I2c_delay(7);
  g_result = I2c_write(0, NULL, 0);
  MockI2c_Verify();
  g_ranOn = 1;
}

// Expectations of the function come first; the mode answers after them.
void AnyNumberAfterExpectation(void) {
  I2c_write_CMockAnyNumber(I2C_OK);
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_NACK);
  // The mode by itself would accept this address. It fails, 0x45 against 0x44, because the waiting
  // expectation takes the call first.
  I2c_write(0x45, NULL, 6);
  g_ranOn = 1;
}

void StrictEndsAnyNumber(void) {
  I2c_delay_CMockAnyNumber();
  I2c_delay(1);
  // Ends the mode for the calls that follow: the delay before it passed, the one after it has no
  // expectation and is reported.
  I2c_delay_CMockStrict();
  I2c_delay(1);
  g_ranOn = 1;
}

// ---- Callback --------------------------------------------------------

void CallbackAlone(void) {
  // With a callback set, calls need no expectation. The three reads get the counts 0, 1 and 2, so
  // the last one leaves 0x42 in the buffer.
  I2c_read_CMockCallback(ReadModel);
  I2c_read(0x40, g_buffer, 1);
  I2c_read(0x40, g_buffer, 1);
  g_result = I2c_read(0x40, g_buffer, 1);
  MockI2c_Verify();
  g_ranOn = 1;
}

// Checks run first; the callback gets the call, and its result replaces
// the recorded one.
void CallbackAfterMatch(void) {
  I2c_read_CMockExpectAndReturn(30, 0x40, NULL, 1, I2C_OK);
  // Needed because NULL was recorded for the buffer while the call passes g_buffer; without it the
  // address check would fail before the callback is reached.
  I2c_read_CMockUnchecked_buffer(31);
  I2c_read_CMockCallback(ReadModel);
  g_result = I2c_read(0x40, g_buffer, 1);
  MockI2c_Verify();
  g_ranOn = 1;
}

void CallbackNotReachedOnMismatch(void) {
  I2c_read_CMockExpectAndReturn(30, 0x40, NULL, 1, I2C_OK);
  I2c_read_CMockUnchecked_buffer(31);
  I2c_read_CMockCallback(ReadModel);
  // The address check fails, 0x41 against 0x40, and the report jumps out.
  // CallbackNotCalledWhenTheChecksFail confirms that ReadModel was not entered.
  I2c_read(0x41, g_buffer, 1);
  g_ranOn = 1;
}

void CallbackWithPendingExpectation(void) {
  I2c_read_CMockCallback(ReadModel);
  I2c_read_CMockExpectAndReturn(30, 0x40, NULL, 1, I2C_OK);
  // A callback does not stand in for a recorded expectation: the read was never called, so verify
  // reports it at the test's line.
  MockI2c_Verify();
  g_ranOn = 1;
}

void CallbackComesBeforeAnyNumber(void) {
  I2c_read_CMockAnyNumber(I2C_OK);
  I2c_read_CMockCallback(ReadModel);
  // Both modes could answer. I2C_TIMEOUT in g_result, not the I2C_OK given to the any-number mode,
  // shows that the callback did.
  g_result = I2c_read(0x40, g_buffer, 1);
  g_ranOn = 1;
}

void NullCallbackEndsTheMode(void) {
  I2c_read_CMockCallback(ReadModel);
  I2c_read_CMockCallback(NULL);
  I2c_read(0x40, g_buffer, 1);
  g_ranOn = 1;
}

// ---- Matchers ---------------------------------------------------------

int IsEven(uint16_t ms) { return ms % 2u == 0u; }
// The null test must come first: a matcher is handed the caller's pointer as it is, and
// PredicateRefusesNull passes NULL through here.
int StartsWithOne(const uint8_t* data) { return data != NULL && data[0] == 1; }

// Both ends of a range are in it.
void RangeHoldsItsEnds(void) {
  // The recorded 0 lies outside the range of 10 to 20. Both calls pass, so the range replaces the
  // comparison with the recorded value and does not add to it.
  I2c_delay_CMockExpect(30, 0);
  I2c_delay_CMockRepeat(31, 2);
  I2c_delay_CMockRange_ms(32, 10, 20);
  I2c_delay(10);
  I2c_delay(20);
  MockI2c_Verify();
  g_ranOn = 1;
}

void RangeRefusesBelow(void) {
  I2c_delay_CMockExpect(30, 15);
  I2c_delay_CMockRange_ms(31, 10, 20);
  // One below the lower end. The report gives the range and the 9, and does not mention the
  // recorded 15.
  I2c_delay(9);
  g_ranOn = 1;
}

void RangeRefusesAbove(void) {
  I2c_delay_CMockExpect(30, 15);
  I2c_delay_CMockRange_ms(31, 10, 20);
  I2c_delay(21);
  g_ranOn = 1;
}

// Every matcher of an argument applies, in the order set.
void RangeAndPredicateBothApply(void) {
  I2c_delay_CMockExpect(30, 0);
  I2c_delay_CMockRepeat(31, 2);
  I2c_delay_CMockRange_ms(32, 10, 20);
  I2c_delay_CMockMatch_ms(33, IsEven);
  I2c_delay(12);
  // 13 is within 10 to 20 but odd, so the range lets it through and IsEven refuses it, which gives
  // the matcher's report with 0x000D. The 12 before it satisfied both.
  I2c_delay(13);
  g_ranOn = 1;
}

void PredicateOnAPointer(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockMatch_data(31, StartsWithOne);
  I2c_write(0x44, kCommand, 6);
  MockI2c_Verify();
  g_ranOn = 1;
}

void PredicateRefusesNull(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockMatch_data(31, StartsWithOne);
  // The report prints a pointer, whose width depends on the platform, so
  // RefusedPointerPrintsItsAddress checks it outside the table.
  I2c_write(0x44, NULL, 6);
  g_ranOn = 1;
}

// A matcher replaces one argument's comparison only.
void OtherArgumentsStillCompared(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK);
  I2c_write_CMockRange_address(31, 0x40, 0x4F);
  // The address 0x47 is not the recorded 0x44 but lies in the range, so it passes; the length, 5
  // against 6, is still compared and fails.
  I2c_write(0x47, kCommand, 5);
  g_ranOn = 1;
}

void NullPredicate(void) {
  I2c_delay_CMockExpect(30, 0);
  I2c_delay_CMockMatch_ms(31, NULL);
  g_ranOn = 1;
}

void RangeWithoutExpectation(void) {
  I2c_delay_CMockRange_ms(31, 1, 2);
  g_ranOn = 1;
}

// The options block is there; the matcher's block (24 bytes) is not.
void MatcherDoesNotFit(void) {
  I2c_delay_CMockExpect(30, 0);
  // A repeat of 1 changes nothing about the calls served but makes the options block ahead of the
  // fill. What no longer fits is then the matcher's 20 bytes and link word, 24 in all.
  I2c_delay_CMockRepeat(31, 1);
  CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8);
  I2c_delay_CMockRange_ms(32, 1, 2);
  g_ranOn = 1;
}

// ---- Counts of calls -------------------------------------------------

// A count takes every call of its function until a later expectation is
// met; the next expectation of the function takes the calls after that.
void AtLeastTakesEveryCallOfItsTurn(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockAtLeast(31, 2);
  I2c_write_CMockExpectAndReturn(32, 0x44, NULL, 6, I2C_OK);
  I2c_delay_CMockExpect(33, 2);
  I2c_delay(1);
  I2c_delay(1);
  I2c_delay(1);
  I2c_write(0x44, NULL, 6);
  I2c_delay(2);
  MockI2c_Verify();
  g_ranOn = 1;
}

void AtLeastServedTooFew(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockAtLeast(31, 2);
  I2c_delay(1);
  MockI2c_Verify();
  g_ranOn = 1;
}

// Its calls after a later expectation's are out of turn.
void AtLeastClosedByALaterCall(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockAtLeast(31, 2);
  I2c_write_CMockExpectAndReturn(32, 0x44, NULL, 6, I2C_OK);
  I2c_delay(1);
  I2c_write(0x44, NULL, 6);
  I2c_delay(1);
  g_ranOn = 1;
}

// A count met at verify passes, however many calls it may still take.
void BetweenMetAtVerify(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockBetween(31, 1, 3);
  I2c_delay(1);
  I2c_delay(1);
  MockI2c_Verify();
  g_ranOn = 1;
}

void BetweenMostReached(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockBetween(31, 1, 2);
  I2c_delay(1);
  I2c_delay(1);
  // Two calls reached the most allowed, so the third is reported as one too many, at the test's
  // line, as after a repeat that is used up.
  I2c_delay(1);
  g_ranOn = 1;
}

void CountedArgumentDiffers(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockBetween(31, 1, 3);
  I2c_delay(1);
  I2c_delay(2);
  g_ranOn = 1;
}

void AtLeastZero(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockAtLeast(31, 0);
  g_ranOn = 1;
}

void BetweenUpsideDown(void) {
  I2c_delay_CMockExpect(30, 1);
  // A least of 3 with a most of 2 could never be met, so it is refused at the option's line.
  I2c_delay_CMockBetween(31, 3, 2);
  g_ranOn = 1;
}

void CountAfterRepeat(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRepeat(31, 2);
  // An expectation takes either a repeat or a count, not both. The option that comes second is
  // refused, with its own wording; RepeatAfterCount is the same clash the other way round.
  I2c_delay_CMockAtLeast(32, 1);
  g_ranOn = 1;
}

void RepeatAfterCount(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockBetween(31, 1, 1);
  I2c_delay_CMockRepeat(32, 2);
  g_ranOn = 1;
}

// ---- Stretches -------------------------------------------------------

// The delay may come anywhere among the calls of the two expectations
// after it: after the write of 0x44 and ahead of the write of 0x45.
void RecordStretch(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_delay_CMockExpect(31, 5);
  // Must follow its expectation directly, before the read is recorded. The 2 counts expectations
  // still to come, so it is accepted here although the read and the status do not exist yet.
  I2c_delay_CMockWithinNext(32, 2);
  I2c_read_CMockExpectAndReturn(33, 0x44, NULL, 2, I2C_OK);
  I2c_status_CMockExpect(34, NULL);
  I2c_write_CMockExpectAndReturn(35, 0x45, NULL, 6, I2C_OK);
}

// Where in the stretch the delay comes: after the call of this many of
// the expectations around it.
int g_delayAfter;

// Makes the recorded calls in order and slips the delay in where g_delayAfter says. Places 1 to 3
// lie in the stretch and pass; 0 is ahead of it and 4 is past it.
void StretchedCalls(void) {
  RecordStretch();
  if (g_delayAfter == 0) I2c_delay(5);
  I2c_write(0x44, NULL, 6);
  if (g_delayAfter == 1) I2c_delay(5);
  I2c_read(0x44, NULL, 2);
  if (g_delayAfter == 2) I2c_delay(5);
  I2c_status(NULL);
  if (g_delayAfter == 3) I2c_delay(5);
  I2c_write(0x45, NULL, 6);
  if (g_delayAfter == 4) I2c_delay(5);
  MockI2c_Verify();
  g_ranOn = 1;
}

// The place is handed over in a global because a scenario takes no arguments: RunProtected and the
// table hold plain void functions.
void StretchOpensAfter(void) { g_delayAfter = 1; StretchedCalls(); }
void StretchMiddle(void) { g_delayAfter = 2; StretchedCalls(); }
void StretchEnd(void) { g_delayAfter = 3; StretchedCalls(); }
void StretchTooEarly(void) { g_delayAfter = 0; StretchedCalls(); }
void StretchTooLate(void) { g_delayAfter = 4; StretchedCalls(); }
// No test in StretchedCalls is true for 5, so the delay is never made. Its expectation is left
// over, and verify reports it at the test's line.
void StretchNeverMet(void) { g_delayAfter = 5; StretchedCalls(); }

// The widest stretch runs to the end of the test.
void StretchToTheEnd(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_delay_CMockExpect(31, 5);
  // The same value that a repeat refuses is valid here, as it stretches past every later
  // expectation. The delay made after the read, the last call recorded, is still in turn.
  I2c_delay_CMockWithinNext(32, 0xFFFFFFFFu);
  I2c_read_CMockExpectAndReturn(33, 0x44, NULL, 2, I2C_OK);
  I2c_write(0x44, NULL, 6);
  I2c_read(0x44, NULL, 2);
  I2c_delay(5);
  MockI2c_Verify();
  g_ranOn = 1;
}

void StretchNotLatest(void) {
  I2c_delay_CMockExpect(30, 5);
  I2c_write_CMockExpectAndReturn(31, 0x44, NULL, 6, I2C_OK);
  // The write was recorded in between, so the delay is no longer the latest expectation and cannot
  // be spread, whatever the count.
  I2c_delay_CMockWithinNext(32, 1);
  g_ranOn = 1;
}

void StretchOfNone(void) {
  I2c_delay_CMockExpect(30, 5);
  I2c_delay_CMockWithinNext(31, 0);
  g_ranOn = 1;
}

// One row of the table. The text in out is the whole printed line with its line number and
// newline, so any change of wording in a report must be made here as well.
struct Case {
  const char* name;
  void (*scenario)(void);
  const char* out;  // empty for a pass
};

const char* const kPass = "";
// Each row starts from a fresh mock, so rows can be added or moved freely. A scenario whose report
// prints a real address does not belong here and gets a test of its own.
const Case kCases[] = {
    {"contents match a copy", ContentsMatchACopy, kPass},
    {"contents differ", ContentsDifferAtElement3,
     "f:30:t:FAIL: Element 3 Expected 0x04 (4) Was 0x00 (0). Function 'I2c_write' called with "
     "unexpected contents for argument 'data'.\n"},
    {"one struct differs", ContentsOfOneStructDiffer,
     "f:30:t:FAIL: Member 'ClockKHz' Expected 0x0190 (400) Was 0x0064 (100). Function 'I2c_status' called with "
     "unexpected contents for argument 'status'.\n"},
    {"contents against null", ContentsAgainstNull,
     "f:30:t:FAIL: Actual pointer was NULL. Function 'I2c_write' called with "
     "unexpected contents for argument 'data'.\n"},
    {"contents from null", ContentsFromNull,
     "f:31:t:FAIL: Function 'I2c_write' given no contents for argument "
     "'data'.\n"},
    {"contents of count 0", ContentsCountZero,
     "f:31:t:FAIL: Function 'I2c_write' given no contents for argument "
     "'data'.\n"},
    {"options do not fit", ContentsDoNotFit,
     "f:31:t:FAIL: CMock has run out of memory. Please allocate more. Needed 24 bytes, "
     "4 free.\n"},
    {"contents do not fit", ContentsDoNotFitAfterTheirOptions,
     "f:32:t:FAIL: CMock has run out of memory. Please allocate more. Needed 12 bytes, "
     "4 free.\n"},
    {"a record does not fit", RecordDoesNotFit,
     "f:30:t:FAIL: CMock has run out of memory. Please allocate more. Needed 16 bytes, "
     "4 free.\n"},
    {"output into a buffer", OutputFillsTheCallersBuffer, kPass},
    {"output into a struct", OutputFillsAStruct, kPass},
    {"output into null", OutputIntoNull,
     "f:30:t:FAIL: Function 'I2c_read' called with a null pointer for output "
     "argument 'buffer'.\n"},
    {"output with a wrong length", OutputWithWrongLength,
     "f:30:t:FAIL: Expected 0x0006 (6) Was 0x0005 (5). Function 'I2c_read' called "
     "with unexpected value for argument 'length'.\n"},
    {"contents then output", ContentsThenOutput, kPass},
    {"unchecked argument", UncheckedArgumentPasses, kPass},
    {"other arguments checked", OtherArgumentsStillChecked,
     "f:30:t:FAIL: Expected 0x0006 (6) Was 0x0005 (5). Function 'I2c_write' called "
     "with unexpected value for argument 'length'.\n"},
    {"repeat serves each call", RepeatServesEachCall, kPass},
    {"repeated calls keep their turn", RepeatedCallsKeepTheirTurn,
     "f:32:t:FAIL: Function 'I2c_write' called earlier than expected. Next expected: "
     "'I2c_delay' recorded at line 30. This call: address 0x44 (68), data "
     "0x0000000000000000, length 0x0006 (6).\n"},
    {"repeated argument differs", RepeatedArgumentDiffers,
     "f:30:t:FAIL: Expected 0x0001 (1) Was 0x0002 (2). Function 'I2c_delay' called "
     "with unexpected value for argument 'ms'.\n"},
    {"repeat not used up", RepeatNotUsedUp,
     "f:30:t:FAIL: Expected 3 Was 1. Function 'I2c_delay' called less times "
     "than repeated.\n"},
    {"repeat used up", RepeatUsedUp,
     "f:22:t:FAIL: Function 'I2c_delay' called more times than expected.\n"},
    {"repeat 0", RepeatZero,
     "f:31:t:FAIL: Function 'I2c_delay' repeats only its latest expectation, "
     "1 or more times.\n"},
    {"repeat beyond the numbering", RepeatBeyondTheNumbering,
     "f:31:t:FAIL: Function 'I2c_delay' repeats only its latest expectation, "
     "1 or more times.\n"},
    {"repeat not latest", RepeatNotLatest,
     "f:32:t:FAIL: Function 'I2c_delay' repeats only its latest expectation, "
     "1 or more times.\n"},
    {"option without expectation", OptionWithoutExpectation,
     "f:31:t:FAIL: Function 'I2c_read' has no expectation waiting for an "
     "option.\n"},
    {"option after the call", OptionAfterTheCall,
     "f:31:t:FAIL: Function 'I2c_delay' has no expectation waiting for an "
     "option.\n"},
    {"any number, none made", AnyNumberNone, kPass},
    {"any number, many made", AnyNumberMany, kPass},
    {"any number after an expectation", AnyNumberAfterExpectation,
     "f:30:t:FAIL: Expected 0x44 (68) Was 0x45 (69). Function 'I2c_write' called with "
     "unexpected value for argument 'address'.\n"},
    {"strict ends any number", StrictEndsAnyNumber,
     "f:22:t:FAIL: Function 'I2c_delay' called more times than expected.\n"},
    {"callback alone", CallbackAlone, kPass},
    {"callback after a match", CallbackAfterMatch, kPass},
    {"callback not reached on a mismatch", CallbackNotReachedOnMismatch,
     "f:30:t:FAIL: Expected 0x40 (64) Was 0x41 (65). Function 'I2c_read' called with "
     "unexpected value for argument 'address'.\n"},
    {"callback with an expectation left", CallbackWithPendingExpectation,
     "f:22:t:FAIL: Function 'I2c_read' called less times than expected.\n"},
    {"callback before any number", CallbackComesBeforeAnyNumber, kPass},
    {"null callback ends the mode", NullCallbackEndsTheMode,
     "f:22:t:FAIL: Function 'I2c_read' called more times than expected.\n"},
    {"a range holds its ends", RangeHoldsItsEnds, kPass},
    {"a range refuses below", RangeRefusesBelow,
     "f:30:t:FAIL: Expected In Range 10 To 20 Was 9. Function 'I2c_delay' called with a "
     "value out of range for argument 'ms'.\n"},
    {"a range refuses above", RangeRefusesAbove,
     "f:30:t:FAIL: Expected In Range 10 To 20 Was 21. Function 'I2c_delay' called with a "
     "value out of range for argument 'ms'.\n"},
    {"range and predicate both apply", RangeAndPredicateBothApply,
     "f:30:t:FAIL: Matcher Refused 0x000D (13). Function 'I2c_delay' called with a value its "
     "matcher refused for argument 'ms'.\n"},
    {"a predicate on a pointer", PredicateOnAPointer, kPass},
    {"other arguments still compared", OtherArgumentsStillCompared,
     "f:30:t:FAIL: Expected 0x0006 (6) Was 0x0005 (5). Function 'I2c_write' called with "
     "unexpected value for argument 'length'.\n"},
    {"a null predicate", NullPredicate,
     "f:31:t:FAIL: Function 'I2c_delay' given no matcher for argument 'ms'.\n"},
    {"a range without expectation", RangeWithoutExpectation,
     "f:31:t:FAIL: Function 'I2c_delay' has no expectation waiting for an option.\n"},
    {"a matcher does not fit", MatcherDoesNotFit,
     "f:32:t:FAIL: CMock has run out of memory. Please allocate more. Needed 24 bytes, "
     "4 free.\n"},
    {"at least takes every call of its turn", AtLeastTakesEveryCallOfItsTurn, kPass},
    {"at least served too few", AtLeastServedTooFew,
     "f:30:t:FAIL: Expected At Least 2 Was 1. Function 'I2c_delay' called less times "
     "than repeated.\n"},
    {"at least closed by a later call", AtLeastClosedByALaterCall,
     "f:30:t:FAIL: Function 'I2c_delay' called later than expected. Next expected: "
     "'I2c_delay' recorded at line 30. This call: ms 0x0001 (1).\n"},
    {"between met at verify", BetweenMetAtVerify, kPass},
    {"between, most reached", BetweenMostReached,
     "f:22:t:FAIL: Function 'I2c_delay' called more times than expected.\n"},
    {"a counted argument differs", CountedArgumentDiffers,
     "f:30:t:FAIL: Expected 0x0001 (1) Was 0x0002 (2). Function 'I2c_delay' called "
     "with unexpected value for argument 'ms'.\n"},
    {"at least 0", AtLeastZero,
     "f:31:t:FAIL: Function 'I2c_delay' takes one count of calls per expectation, 1 or "
     "more, the most no fewer.\n"},
    {"between upside down", BetweenUpsideDown,
     "f:31:t:FAIL: Function 'I2c_delay' takes one count of calls per expectation, 1 or "
     "more, the most no fewer.\n"},
    {"a count after a repeat", CountAfterRepeat,
     "f:32:t:FAIL: Function 'I2c_delay' takes one count of calls per expectation, 1 or "
     "more, the most no fewer.\n"},
    {"a repeat after a count", RepeatAfterCount,
     "f:32:t:FAIL: Function 'I2c_delay' repeats only its latest expectation, "
     "1 or more times.\n"},
    {"a stretch opens after the call before it", StretchOpensAfter, kPass},
    {"a stretch's middle", StretchMiddle, kPass},
    {"a stretch's end", StretchEnd, kPass},
    {"ahead of a stretch", StretchTooEarly,
     "f:31:t:FAIL: Function 'I2c_delay' called earlier than expected. Next expected: "
     "'I2c_write' recorded at line 30. This call: ms 0x0005 (5). Its stretch opens after "
     "call 1.\n"},
    {"after a stretch", StretchTooLate,
     "f:31:t:FAIL: Function 'I2c_delay' called later than expected. This call: ms "
     "0x0005 (5). Its stretch closed at call 4.\n"},
    {"a stretch never met", StretchNeverMet,
     "f:22:t:FAIL: Function 'I2c_delay' called less times than expected.\n"},
    {"a stretch to the end of the test", StretchToTheEnd, kPass},
    {"a stretch not latest", StretchNotLatest,
     "f:32:t:FAIL: Function 'I2c_delay' spreads only its latest expectation, over 1 or "
     "more later ones.\n"},
    {"a stretch of none", StretchOfNone,
     "f:31:t:FAIL: Function 'I2c_delay' spreads only its latest expectation, over 1 or "
     "more later ones.\n"},
};

TEST_F(Options, EachPassesOrPrintsItsOneReport) {
  for (const Case& c : kCases) {
    // The fixture's SetUp ran once for the whole table, so each row needs its own start; otherwise
    // the flags and queues of a failed row would spoil the next.
    StartTest();
    g_ranOn = 0;
    g_callbackCalls = 0;
    const Outcome r = RunProtected(c.scenario);
    // The expected text alone decides which way a row goes. A failing row must jump, not run on,
    // print exactly this one line and set TestFailed; a passing row must do none of that.
    const bool fails = c.out[0] != '\0';
    EXPECT_EQ(fails, r.jumped) << c.name;
    EXPECT_EQ(fails ? 0 : 1, g_ranOn) << c.name;
    EXPECT_EQ(c.out, r.out) << c.name;
    EXPECT_EQ(fails ? 1 : 0, Unity.TestFailed) << c.name;
    MockI2c_Destroy();
  }
}

// What the passing scenarios did besides not failing.
Outcome RunPassing(void (*scenario)(void)) {
  // A fresh start for each scenario, so callers can run several in one test. What the scenario
  // left in the file-scope variables stays there to be read until the next run.
  StartTest();
  g_callbackCalls = 0;
  Outcome r = RunProtected(scenario);
  EXPECT_FALSE(r.jumped) << r.out;
  return r;
}

TEST_F(Options, ResultsAndWrittenBytes) {
  // Each group of checks must directly follow its run, because the scenarios share g_result and
  // g_buffer and the next run overwrites them.
  RunPassing(ContentsMatchACopy);
  EXPECT_EQ(I2C_NACK, g_result);

  RunPassing(OutputFillsTheCallersBuffer);
  EXPECT_EQ(I2C_NACK, g_result);
  const uint8_t filled[8] = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE};
  EXPECT_EQ(0, memcmp(filled, g_buffer, sizeof filled));

  RunPassing(OutputFillsAStruct);
  EXPECT_EQ(1, g_status.Busy);
  EXPECT_EQ(2, g_status.Errors);
  EXPECT_EQ(400, g_status.ClockKHz);

  RunPassing(ContentsThenOutput);
  EXPECT_EQ(9, g_buffer[0]);
  EXPECT_EQ(8, g_buffer[1]);

  RunPassing(AnyNumberMany);
  EXPECT_EQ(I2C_NACK, g_result);
}

TEST_F(Options, NothingIsWrittenWhenACheckFails) {
  // Runs without StartTest of its own, relying on the one in SetUp; a second scenario added here
  // would need to call it first.
  EXPECT_TRUE(RunProtected(OutputWithWrongLength).jumped);
  EXPECT_EQ(0xEE, g_buffer[0]);
}

TEST_F(Options, CallbackSeesTheCallsSoFar) {
  RunPassing(CallbackAlone);
  EXPECT_EQ(3u, g_callbackCalls);
  // The count handed to the callback is the number of calls before the present one, so the first
  // call sees 0 and the third sees 2.
  EXPECT_EQ(0u, g_callbackSeen[0]);
  EXPECT_EQ(1u, g_callbackSeen[1]);
  EXPECT_EQ(2u, g_callbackSeen[2]);
  EXPECT_EQ(0x42, g_buffer[0]);
  EXPECT_EQ(I2C_TIMEOUT, g_result);

  RunPassing(CallbackAfterMatch);
  EXPECT_EQ(1u, g_callbackCalls);
  EXPECT_EQ(I2C_TIMEOUT, g_result);

  RunPassing(CallbackComesBeforeAnyNumber);
  EXPECT_EQ(1u, g_callbackCalls);
  EXPECT_EQ(I2C_TIMEOUT, g_result);
}

TEST_F(Options, CallbackNotCalledWhenTheChecksFail) {
  StartTest();
  g_callbackCalls = 0;
  EXPECT_TRUE(RunProtected(CallbackNotReachedOnMismatch).jumped);
  EXPECT_EQ(0u, g_callbackCalls);
}

// Without contents the address is compared; the report prints both and
// names the option that compares what they point to.
TEST_F(Options, AddressComparedWithoutContents) {
  const Outcome r = RunProtected(AddressDiffers);
  char expected[256];
  // Addresses are padded to two hex digits per byte of a pointer, 16 digits for 8 bytes. The
  // report must fit in expected with its terminator, or snprintf cuts it short and the comparison
  // fails.
  snprintf(expected, sizeof expected,
           "f:30:t:FAIL: Expected 0x%0*" PRIX64 " Was 0x%0*" PRIX64
           ". Function 'I2c_write' called with unexpected value for argument 'data'. Compared by "
           "address; BT_RECORD(I2c_write, Contents_data, ...) compares what it points to.\n",
           (int)(2 * sizeof(void*)), (uint64_t)(uintptr_t)kCommand,
           (int)(2 * sizeof(void*)), (uint64_t)(uintptr_t)g_buffer);
  EXPECT_EQ(expected, r.out);
}

// A refused pointer prints as an address does.
TEST_F(Options, RefusedPointerPrintsItsAddress) {
  const Outcome r = RunProtected(PredicateRefusesNull);
  char expected[160];
  // Printing 0 padded to the pointer's width gives the all-zero address of the NULL that was
  // passed, 16 zeros for 8-byte pointers.
  snprintf(expected, sizeof expected,
           "f:30:t:FAIL: Matcher Refused 0x%0*d. Function 'I2c_write' called with a value "
           "its matcher refused for argument 'data'.\n",
           (int)(2 * sizeof(void*)), 0);
  EXPECT_EQ(expected, r.out);
}

// ---- Arena use -------------------------------------------------------

void RecordOneDelay(void) { I2c_delay_CMockExpect(30, 1); }

void RecordDelayRepeated(void) {
  I2c_delay_CMockExpect(30, 1);
  // The large count is deliberate for the size check: were a block taken per repeated call, the
  // sum in OptionsTakeArenaOnlyWhereTheyAreSet would be far off.
  I2c_delay_CMockRepeat(31, 1000);
}

void RecordWriteWithContents(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
  I2c_write_CMockContents_data(31, kCommand, 6);
}

void RecordDelayInRange(void) {
  I2c_delay_CMockExpect(30, 1);
  I2c_delay_CMockRange_ms(31, 1, 9);
}

// The baseline for RecordWriteWithContents: the same expectation without the option, so the
// difference is what the contents cost.
void RecordWrite(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 6, I2C_OK);
}

uint32_t BytesFor(void (*scenario)(void)) {
  // Starting afresh empties the arena, so the bytes read after the run are those of this scenario
  // alone. They are read before any Destroy or Init.
  StartTest();
  EXPECT_FALSE(RunProtected(scenario).jumped);
  return CMock_Guts_MemBytesUsed();
}

// The record of I2c_delay in a mock without options.
struct PlainDelayRecord {
  // Only the size of this struct is used, so its fields must follow the mock's record. With
  // padding it comes to 12 bytes, which with the link word makes the 16 in the row "a record does
  // not fit".
  UnityLine SourceLine;
  int32_t OrderNumber;
  uint16_t ExpectedMs;
};

// A block's bytes for a payload of size, with the link word.
uint32_t BlockFor(size_t size) { return (uint32_t)((size + 4 + 3) / 4 * 4); }

// Sums are made of whole blocks, since each one is rounded up separately: payloads of 12, 20 and 6
// bytes take 16, 24 and 12. Adding the payloads first and rounding once would give a wrong total.
TEST_F(Options, OptionsTakeArenaOnlyWhereTheyAreSet) {
  // A plain expectation takes what a mock without options takes.
  EXPECT_EQ(BlockFor(sizeof(PlainDelayRecord)), BytesFor(RecordOneDelay));
  // The first option adds one block of the options (12 bytes of repeat
  // and unchecked counts), whatever the repeat count.
  EXPECT_EQ(BytesFor(RecordOneDelay) + BlockFor(12), BytesFor(RecordDelayRepeated));
  // Contents add the options with one copy (8 bytes) and the 6 bytes copied.
  EXPECT_EQ(BytesFor(RecordWrite) + BlockFor(12 + 8) + BlockFor(6),
            BytesFor(RecordWriteWithContents));
  // A matcher adds its own block (20 bytes) to the options block.
  EXPECT_EQ(BytesFor(RecordOneDelay) + BlockFor(12) + BlockFor(20),
            BytesFor(RecordDelayInRange));
  // Setting a mode takes nothing from the arena, unlike an option, so it can be set however full
  // the arena is.
  EXPECT_EQ(0u, BytesFor(AnyNumberNone));
}

void AnyNumberThenReset(void) {
  I2c_write_CMockAnyNumber(I2C_OK);
  // Init drops the any-number mode set just before, so the write below finds neither a mode nor an
  // expectation and is reported.
  MockI2c_Init();
  I2c_write(0, NULL, 0);
}

// After a test the modes are gone: the next test is strict again.
// Another module's Init in the middle of a test empties the shared arena
// under the I2c mock's queues: an append to a stale queue is refused, for
// a record at the arena's alignment (I2c_delay) and one placed by its own
// (I2c_write, which holds a pointer).
void DelayAcrossAnInitOfAnotherModule(void) {
  Led_on_CMockExpect(29);
  I2c_delay_CMockExpect(30, 5);
  MockLed_Init();
  I2c_delay_CMockExpect(32, 7);
  g_ranOn = 1;
}

void WriteAcrossAnInitOfAnotherModule(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, kCommand, 6, I2C_OK);
  MockLed_Init();
  I2c_write_CMockExpectAndReturn(32, 0x44, kCommand, 6, I2C_OK);
  g_ranOn = 1;
}

TEST_F(Options, AppendToAStaleQueueFailsAtTheExpectationsLine) {
  const struct {
    void (*scenario)(void);
    const char* out;
  } kCases[] = {
      {DelayAcrossAnInitOfAnotherModule,
       "f:32:t:FAIL: Function 'I2c_delay' cannot queue this expectation: its queue is stale "
       "or damaged (a mock's Init or Destroy ran during the test).\n"},
      {WriteAcrossAnInitOfAnotherModule,
       "f:32:t:FAIL: Function 'I2c_write' cannot queue this expectation: its queue is stale "
       "or damaged (a mock's Init or Destroy ran during the test).\n"},
  };
  for (const auto& c : kCases) {
    // The Init in here also clears the stale queue left by the previous row; without it the next
    // scenario could be refused at its first expectation.
    StartTest();
    g_ranOn = 0;
    const Outcome r = RunProtected(c.scenario);
    EXPECT_TRUE(r.jumped) << c.out;
    EXPECT_EQ(0, g_ranOn) << c.out;
    EXPECT_EQ(c.out, r.out);
  }
}

TEST_F(Options, ModesEndWithTheTest) {
  EXPECT_FALSE(RunPassing(CallbackAlone).jumped);
  // The callback set by CallbackAlone is still in place until this Init; nothing in that scenario
  // took it back.
  StartTest();
  const Outcome r = RunProtected(NullCallbackEndsTheMode);
  EXPECT_EQ("f:22:t:FAIL: Function 'I2c_read' called more times than expected.\n",
            r.out);
  // Here the Init that ends the mode runs inside the scenario, between setting the mode and making
  // the call.
  StartTest();
  EXPECT_EQ("f:22:t:FAIL: Function 'I2c_write' called more times than expected.\n",
            RunProtected(AnyNumberThenReset).out);
}

}  // namespace
