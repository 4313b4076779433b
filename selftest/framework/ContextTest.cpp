// The failure label and the failure note: which lines carry them, where on
// the line, and how long they last.
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "Led.h"
#include "MockLed.h"
#include "Support.h"
#include "port/unity_port.h"
#include "unity.h"
#include "unity_checks.h"

namespace {

int g_ranOn;  // file scope: survives the jump

void LabelThenEqualFails(void) {
  BT_CONTEXT("row");
  // The number 5 stands in for a source line and must come back in the output, so the expected
  // text does not change when this file is edited.
  UnityAssertEqualNumber(1, 0, nullptr, 5, UnityStyleSigned32);
  g_ranOn = 1;
}
void LabelThenEqualFailsWithMessage(void) {
  // A negative number shows that the label's number is printed with its sign.
  BT_CONTEXT_N("row", -3);
  UnityAssertEqualNumber(1, 0, "m", 5, UnityStyleSigned32);
}
void NumberedLabelThenFail(void) {
  BT_CONTEXT_N("channel", 7);
  UnityFail(nullptr, 6);
}
void LabelThenFailWithMessage(void) {
  BT_CONTEXT("tab\there");  // printed with the escapes of UnityPrint
  // The message brings its own space. The line still reads "FAIL: m", the same as for a message
  // without one.
  UnityFail(" m", 6);
}
// A second label replaces the first and is not added to it.
void ChangedLabel(void) {
  BT_CONTEXT("first");
  BT_CONTEXT_N("second", 2);
  BT_EQ_STR_MSG_AT(8, "a", "b", "m");
}
void ClearedLabel(void) {
  BT_CONTEXT_N("gone", 1);
  BT_CONTEXT_CLEAR();
  UnityFail("m", 9);
}
// No line is passed in this case, so the output falls back on Unity.TestLine, which the test below
// sets to 22.
void LabelThenMockFails(void) {
  MockLed_Init();
  BT_CONTEXT("second blink");
  Led_on();  // none expected: a call too many
}
void LabelThenCrashLine(void) {
  BT_CONTEXT_N("step", 4);
  UnityFailRunningTest(" Crashed");
}
void LabelThenIgnore(void) {
  BT_CONTEXT("not on an ignore line");
  UnityIgnore("m", 10);
}
// Fixes the order on the line: check detail, message, note, label. The message ends in its own
// period, so no second one is put before the note.
void NoteAndLabel(void) {
  BT_CONTEXT_N("poll", 2);
  UnitySetFailureNote("waiting for ready");
  UnityAssertEqualNumber(1, 0, "Function 'f' called with unexpected value.", 11,
                         UnityStyleSigned32);
}
void NoteOnFail(void) {
  UnitySetFailureNote("n");
  UnityFail(nullptr, 12);
}
void NoteClearedBeforeTheFailure(void) {
  UnitySetFailureNote("n");
  UnitySetFailureNote(nullptr);
  UnityFail("m", 12);
}

struct LabelCase {
  void (*scenario)(void);
  const char* line;
};

}  // namespace

TEST_F(UnityFixture, EveryFailLineEndsWithTheLabelAndTheNoteBeforeIt) {
  static const LabelCase kCases[] = {
      {LabelThenEqualFails, "f:5:t:FAIL: Expected 1 Was 0. Context: row\n"},
      {LabelThenEqualFailsWithMessage, "f:5:t:FAIL: Expected 1 Was 0. m. Context: row -3\n"},
      {NumberedLabelThenFail, "f:6:t:FAIL. Context: channel 7\n"},
      {LabelThenFailWithMessage, "f:6:t:FAIL: m. Context: tab\\0x09here\n"},
      {ChangedLabel, "f:8:t:FAIL: Expected 'a' Was 'b'. m. Context: second 2\n"},
      {ClearedLabel, "f:9:t:FAIL: m\n"},
      {LabelThenMockFails,
       // The sentence's own period serves: no second one.
       "f:22:t:FAIL: Function 'Led_on' called more times than expected. Context: second blink\n"},
      {LabelThenCrashLine, "f:22:t:FAIL: Crashed. Context: step 4\n"},
      {LabelThenIgnore, "f:10:t:IGNORE: m\n"},
      {NoteAndLabel,
       "f:11:t:FAIL: Expected 1 Was 0. Function 'f' called with unexpected value. waiting for "
       "ready. Context: poll 2\n"},
      {NoteOnFail, "f:12:t:FAIL. n\n"},
      {NoteClearedBeforeTheFailure, "f:12:t:FAIL: m\n"},
  };
  for (const LabelCase& c : kCases) {
    SCOPED_TRACE(c.line);
    // Shows up only in the scenarios that give no line of their own, the mock failure and the
    // crash.
    Unity.TestLine = 22;
    g_ranOn = 0;
    const Outcome r = RunProtected(c.scenario);
    EXPECT_TRUE(r.jumped);
    EXPECT_EQ(0, g_ranOn);
    EXPECT_EQ(c.line, r.out);
    UnityConcludeTest();  // ends the test: label and note go
    MockLed_Destroy();
  }
}

namespace {

// Passes with a label and a note still set. Neither may appear in the failure of the test that
// runs next.
void LabelAndPass(void) {
  BT_CONTEXT_N("left over", 1);
  UnitySetFailureNote("left over");
}
void FailPlain(void) { UnityFail("m", 3); }
void LabelInSetUp(void) { BT_CONTEXT("from setUp"); }

}  // namespace

TEST_F(UnityFixture, LabelAndNoteEndWithTheTest) {
  // UnityDefaultTestRun is used here, and not RunProtected, because it starts and ends a whole
  // test. The PASS line carries the number given to the run, the FAIL line the one given to
  // UnityFail.
  const std::string out = Capture([] {
    UnityDefaultTestRun(LabelAndPass, "t1", 1);
    UnityDefaultTestRun(FailPlain, "t2", 2);
  });
  EXPECT_EQ("f:1:t1:PASS\nf:3:t2:FAIL: m\n", out);
}

TEST_F(UnityFixture, LabelSetInSetUpLabelsTheTestsFailures) {
  // The hook runs before the test body, so starting the body must not clear a label that is
  // already set.
  g_setUp = LabelInSetUp;
  const std::string out = Capture([] { UnityDefaultTestRun(FailPlain, "t", 2); });
  EXPECT_EQ("f:3:t:FAIL: m. Context: from setUp\n", out);
}

namespace {

void LabelThenExit(void) {
  BT_CONTEXT_N("cycle", 2);
  exit(0);
}

}  // namespace

TEST_F(UnityFixture, LineOfAProgramThatEndsDuringTheTestCarriesTheLabel) {
  // Runs in a child process because exit would end this test program as well.
  const Ending e = RunInChild([] {
    UnityBegin();
    UnityDefaultTestRun(LabelThenExit, "t", 4);
  });
  ASSERT_TRUE(e.exited);
  // The scenario calls exit(0), yet the child must end with 1, so that a run cut short does not
  // count as a success.
  EXPECT_EQ(1, e.code);
  // Only the start of the output is compared, so other text may follow. The 4 is the line given to
  // the run.
  EXPECT_EQ(0u, e.out.find("f:4:t:FAIL: Program Ended During The Test. Context: cycle 2\n")) << e.out;
}
