// The reports of generated mocks, each as the whole result line: every
// kind of argument in its type's terms, contents of bytes and of structs
// by element and member, a pointer compared by address, a call out of
// order, an expectation's message and the test's label. Through the sensor
// example's I2c and Display mocks.
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "MockDisplay.h"
#include "MockI2c.h"
#include "Support.h"
#include "cmock.h"
#include "unity.h"

namespace {

// Scenario state at file scope: it must survive the abort jump.
DisplayPlace g_place;
// Set to 1 as the last step of a scenario that should pass. A failing scenario jumps out first and
// leaves the 0 from StartTest.
int g_ranOn;

// Runs from SetUp and again before each table row, so the first row starts with two inits in a
// row, and the last is followed by two EndTest calls. Both functions have to bear being repeated.
void StartTest(void) {
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
  // Differs from the 30, 31 and 32 that the scenarios record, so a report at the test's line
  // instead of the expectation's would show up as a mismatch.
  Unity.TestLine = 22;
  MockI2c_Init();
  MockDisplay_Init();
  g_ranOn = 0;
}

// The label and note are cleared here because a scenario that jumps out can't do it itself.
// Without this, the "sample 3" of one row could end the next row's line.
void EndTest(void) {
  UnitySetContext(NULL);
  UnitySetFailureNote(NULL);
  MockDisplay_Destroy();
  MockI2c_Destroy();
}

class Reports : public UnityFixture {
 protected:
  void SetUp() override {
    UnityFixture::SetUp();
    StartTest();
  }
  void TearDown() override { EndTest(); }
};

// "0x" and two hex digits per byte of a pointer, as the framework prints
// an address.
std::string Address(uintptr_t at) {
  // Holds "0x", 16 digits for an 8-byte pointer and the terminator, 19 characters in all.
  char text[24];
  // The width comes from the argument list: 0x1000 becomes 0x0000000000001000 with 8-byte pointers
  // and 0x00001000 with 4-byte ones, so the expected rows hold on both.
  snprintf(text, sizeof text, "0x%0*llX", (int)(2 * sizeof(void*)), (unsigned long long)at);
  return text;
}

const uint8_t kCommand[3] = {0x24, 0x00, 0x16};
const DisplayPlace kFields[2] = {{0, 0}, {1, 16}};

// The first argument of an expectation is the line to report. A fixed 30 in place of __LINE__
// keeps the expected text "f:30:" true when this source moves.
void UnsignedArgument(void) {
  I2c_delay_CMockExpect(30, 5000);
  I2c_delay(5);
}
// Same magnitude, opposite sign, and an equal gain: only the sign of the offset can cause the
// failure.
void SignedArgument(void) {
  Display_calibrate_CMockExpect(30, -25, 1.0);
  Display_calibrate(25, 1.0);
}
void EnumByName(void) {
  Display_show_CMockExpect(30, "rh", 41.5f, DISPLAY_PERCENT);
  Display_show("rh", 41.5f, DISPLAY_CELSIUS);
}
// No enumerator has the value -3, so the report falls back to the number for this side and keeps
// the name for the other.
void EnumWithoutName(void) {
  Display_show_CMockExpect(30, "rh", 41.5f, DISPLAY_PERCENT);
  Display_show("rh", 41.5f, (DisplayUnit)-3);
}
// The two literals are neighbouring floats. The comparison has to be exact to fail here, and the
// print needs enough digits to tell 0.1 from 0.10000001.
void FloatToItsLastDigit(void) {
  Display_show_CMockExpect(30, "rh", 0.1f, DISPLAY_PERCENT);
  Display_show("rh", 0.100000009f, DISPLAY_PERCENT);
}
// NaN == NaN is false in C++, so a plain comparison would fail this call.
void FloatNaNMatchesNaN(void) {
  Display_show_CMockExpect(30, "rh", NAN, DISPLAY_PERCENT);
  Display_show("rh", NAN, DISPLAY_PERCENT);
  g_ranOn = 1;
}
// The values differ only in the 17th significant digit, the number of digits a double may need to
// be told from its neighbour.
void DoubleToItsLastDigit(void) {
  Display_calibrate_CMockExpect(30, 0, 2.5e-7);
  Display_calibrate(0, 2.5000000000000004e-7);
}
void TextsBoth(void) {
  Display_show_CMockExpect(30, "inlet", 1.0f, DISPLAY_CELSIUS);
  Display_show("outlet", 1.0f, DISPLAY_CELSIUS);
}
// The expected text has 36 characters and the actual one exactly 32, equal as far as it goes. The
// comparison must look past the cut to fail, and only the longer text gets the dots.
void TextsCutAt32(void) {
  Display_show_CMockExpect(30, "0123456789abcdefghijklmnopqrstuvwxyz", 1.0f, DISPLAY_CELSIUS);
  Display_show("0123456789abcdefghijklmnopqrstuv", 1.0f, DISPLAY_CELSIUS);
}
// The report prints NULL without quotes, which keeps it apart from a text that reads 'NULL'.
void TextNull(void) {
  Display_show_CMockExpect(30, "rh", 1.0f, DISPLAY_CELSIUS);
  Display_show(NULL, 1.0f, DISPLAY_CELSIUS);
}
// Neither address is backed by an object, so this works only while the mock compares the pointers
// and doesn't read through them.
void PointerByAddress(void) {
  I2c_write_CMockExpectAndReturn(30, 0x44, (const uint8_t*)0x1000, 3, I2C_OK);
  I2c_write(0x44, (const uint8_t*)0x2000, 3);
}
// The NULL recorded for data isn't compared with the address of sent, since the contents option
// takes over that argument. Elements count from 0: the third byte, 0x16 against 0x06, is element
// 2.
void BytesByElement(void) {
  const uint8_t sent[3] = {0x24, 0x00, 0x06};
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 3, I2C_OK);
  I2c_write_CMockContents_data(31, kCommand, 3);
  I2c_write(0x44, sent, 3);
}
// With a count of 1 only kCommand[0] is compared, 0x24 against 0x25, and the report leaves out the
// element number.
void OneByteWithoutElement(void) {
  const uint8_t sent = 0x25;
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 1, I2C_OK);
  I2c_write_CMockContents_data(31, kCommand, 1);
  I2c_write(0x44, &sent, 1);
}
void StructByMember(void) {
  const I2cStatus expected = {0, 0, 400};
  I2cStatus actual = {0, 3, 400};
  I2c_status_CMockExpect(30, NULL);
  I2c_status_CMockContents_status(31, &expected, 1);
  I2c_status(&actual);
}
// Element 0 is equal, so the report has to skip it and name Column of element 1, 16 against 17.
void StructsByElementAndMember(void) {
  const DisplayPlace drawn[2] = {{0, 0}, {1, 17}};
  Display_moveTo_CMockExpect(30, NULL, 2);
  Display_moveTo_CMockContents_places(31, kFields, 2);
  Display_moveTo(drawn, 2);
}
void PaddingNotCompared(void) {
  // Equal members; the byte after Row differs.
  DisplayPlace expected[2];
  DisplayPlace drawn[2];
  // The different fills go in before the members are set, so they remain only in the padding. A
  // memcmp of the arrays would then find a difference.
  memset(expected, 0x00, sizeof expected);
  memset(drawn, 0xAA, sizeof drawn);
  for (int i = 0; i < 2; ++i) {
    expected[i].Row = drawn[i].Row = (uint8_t)i;
    expected[i].Column = drawn[i].Column = (uint16_t)(16 * i);
  }
  Display_moveTo_CMockExpect(30, NULL, 2);
  Display_moveTo_CMockContents_places(31, expected, 2);
  Display_moveTo(drawn, 2);
  // Checks within the scenario that the expected call was made. A failure here would jump before
  // g_ranOn is set.
  MockDisplay_Verify();
  g_ranOn = 1;
}
void OutputWritesTheWholeStruct(void) {
  DisplayPlace next;
  memset(&next, 0x00, sizeof next);
  next.Row = 3;
  next.Column = 40;
  // The fill makes a byte that the output fails to write visible as 0xAA. The target is g_place,
  // not a local, because OutputLeavesNoByteOfTheOldStruct reads it after the scenario has ended.
  memset(&g_place, 0xAA, sizeof g_place);
  Display_cursor_CMockExpect(30, NULL);
  Display_cursor_CMockOutput_place(31, &next, 1);
  Display_cursor(&g_place);
  g_ranOn = 1;
}
void OrderAcrossModules(void) {
  I2c_delay_CMockExpect(30, 15);
  Display_calibrate_CMockExpect(31, -25, 0.5);
  Display_calibrate(-25, 0.5);
}
void LabelAfterTheReport(void) {
  UnitySetContextNumber("sample", 3);
  Display_calibrate_CMockExpect(30, -25, 1.0);
  Display_calibrate(25, 1.0);
}
void MessageThenLabel(void) {
  UnitySetContext("warm start");
  I2c_delay_CMockExpect(30, 15000);
  I2c_delay_CMockMessage(31, "Conversion time");
  I2c_delay(15);
}
void MessageOfContents(void) {
  const uint8_t sent[3] = {0x24, 0x01, 0x16};
  I2c_write_CMockExpectAndReturn(30, 0x44, NULL, 3, I2C_OK);
  I2c_write_CMockContents_data(31, kCommand, 3);
  I2c_write_CMockMessage(32, "Measure command");
  I2c_write(0x44, sent, 3);
}
void MessageOnlyOfItsCall(void) {
  // The first call passes with its message; the second fails without it.
  I2c_delay_CMockExpect(30, 15);
  I2c_delay_CMockMessage(31, "Conversion time");
  I2c_delay_CMockExpect(32, 1);
  I2c_delay(15);
  I2c_delay(2);
}

struct Row {
  const char* name;
  void (*scenario)(void);
  std::string out;  // empty: passes
};

// Ends inside the open quote: a row adds the argument's name and closes it, as in "unit'.\n". It
// must stay defined above kRows, whose initializer reads it at startup.
const std::string kValue = " Function 'Display_show' called with unexpected value for argument '";
const std::string kContents = " Function 'I2c_write' called with unexpected contents for argument 'data'.";

const std::vector<Row> kRows = {
    {"unsigned: hex and decimal", UnsignedArgument,
     "f:30:t:FAIL: Expected 0x1388 (5000) Was 0x0005 (5). Function 'I2c_delay' called with "
     "unexpected value for argument 'ms'.\n"},
    {"signed: decimal", SignedArgument,
     "f:30:t:FAIL: Expected -25 Was 25. Function 'Display_calibrate' called with unexpected "
     "value for argument 'offset'.\n"},
    {"enum by name", EnumByName,
     "f:30:t:FAIL: Expected DISPLAY_PERCENT Was DISPLAY_CELSIUS." + kValue + "unit'.\n"},
    {"enum without a name: signed decimal", EnumWithoutName,
     "f:30:t:FAIL: Expected DISPLAY_PERCENT Was -3." + kValue + "unit'.\n"},
    {"float to its last digit", FloatToItsLastDigit,
     "f:30:t:FAIL: Expected 0.1 Was 0.10000001." + kValue + "value'.\n"},
    {"float NaN matches NaN", FloatNaNMatchesNaN, ""},
    {"double to its last digit", DoubleToItsLastDigit,
     "f:30:t:FAIL: Expected 2.5e-7 Was 2.5000000000000004e-7. Function 'Display_calibrate' "
     "called with unexpected value for argument 'gain'.\n"},
    {"texts both", TextsBoth, "f:30:t:FAIL: Expected 'inlet' Was 'outlet'." + kValue + "label'.\n"},
    {"texts cut at 32 characters", TextsCutAt32,
     "f:30:t:FAIL: Expected '0123456789abcdefghijklmnopqrstuv...' Was "
     "'0123456789abcdefghijklmnopqrstuv'." + kValue + "label'.\n"},
    {"null text", TextNull, "f:30:t:FAIL: Expected 'rh' Was NULL." + kValue + "label'.\n"},
    {"pointer by address names the contents option", PointerByAddress,
     "f:30:t:FAIL: Expected " + Address(0x1000) + " Was " + Address(0x2000) +
         ". Function 'I2c_write' called with unexpected value for argument 'data'. Compared "
         "by address; BT_RECORD(I2c_write, Contents_data, ...) compares what it points to.\n"},
    {"bytes: the element and both values", BytesByElement,
     "f:30:t:FAIL: Element 2 Expected 0x16 (22) Was 0x06 (6)." + kContents + "\n"},
    {"one byte: no element", OneByteWithoutElement,
     "f:30:t:FAIL: Expected 0x24 (36) Was 0x25 (37)." + kContents + "\n"},
    {"a struct: its member", StructByMember,
     "f:30:t:FAIL: Member 'Errors' Expected 0x00 (0) Was 0x03 (3). Function 'I2c_status' "
     "called with unexpected contents for argument 'status'.\n"},
    {"structs: element and member", StructsByElementAndMember,
     "f:30:t:FAIL: Element 1 Member 'Column' Expected 0x0010 (16) Was 0x0011 (17). Function "
     "'Display_moveTo' called with unexpected contents for argument 'places'.\n"},
    {"padding is not compared", PaddingNotCompared, ""},
    {"an output writes the whole struct", OutputWritesTheWholeStruct, ""},
    {"out of order: the call expected next and this call's arguments", OrderAcrossModules,
     "f:31:t:FAIL: Function 'Display_calibrate' called earlier than expected. Next expected: "
     "'I2c_delay' recorded at line 30. This call: offset -25, gain 0.5.\n"},
    {"the label ends the line", LabelAfterTheReport,
     "f:30:t:FAIL: Expected -25 Was 25. Function 'Display_calibrate' called with unexpected "
     "value for argument 'offset'. Context: sample 3\n"},
    {"the message, then the label", MessageThenLabel,
     "f:30:t:FAIL: Expected 0x3A98 (15000) Was 0x000F (15). Function 'I2c_delay' called with "
     "unexpected value for argument 'ms'. Conversion time. Context: warm start\n"},
    {"the message of contents", MessageOfContents,
     "f:30:t:FAIL: Element 1 Expected 0x00 (0) Was 0x01 (1)." + kContents +
         " Measure command\n"},
    {"the message only of its own call", MessageOnlyOfItsCall,
     "f:32:t:FAIL: Expected 0x0001 (1) Was 0x0002 (2). Function 'I2c_delay' called with "
     "unexpected value for argument 'ms'.\n"},
};

// Uses EXPECT, not ASSERT, so that one wrong row neither hides the later ones nor skips its
// EndTest.
TEST_F(Reports, EachRowPrintsItsLineByteForByte) {
  for (const Row& row : kRows) {
    StartTest();
    const Outcome r = RunProtected(row.scenario);
    const bool fails = !row.out.empty();
    EXPECT_EQ(fails, r.jumped) << row.name;
    EXPECT_EQ(fails ? 0 : 1, g_ranOn) << row.name;
    EXPECT_EQ(row.out, r.out) << row.name;
    EndTest();
  }
}

// The output is the struct's bytes, padding too: no byte of what the
// caller's struct held before is left.
TEST_F(Reports, OutputLeavesNoByteOfTheOldStruct) {
  const Outcome r = RunProtected(OutputWritesTheWholeStruct);
  ASSERT_FALSE(r.jumped) << r.out;
  DisplayPlace next;
  memset(&next, 0x00, sizeof next);
  next.Row = 3;
  next.Column = 40;
  // Comparing all bytes is meaningful only because both structs were zeroed before their members
  // were set, which gives the padding a known value.
  EXPECT_EQ(0, memcmp(&next, &g_place, sizeof next));
}

}  // namespace
