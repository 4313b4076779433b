// The Led and Timer mocks driven directly, as the runner drives them:
// init, expectations, calls, verify, destroy. Every report is checked as
// the whole result line the framework prints.
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "MockLed.h"
#include "MockTimer.h"
#include "Support.h"
#include "cmock.h"
#include "unity.h"

namespace {

// The value 22 is repeated in the result strings of the tables and tests below, as "f:22:". A
// report that belongs to no single expectation, such as a call too many or a record left at
// verify, is printed with this line, so changing it means changing those strings too.
const int32_t kTestLine = 22;

// What the runner does around a test: reset the order globals and both
// modules before, destroy both after.
void StartTest(void) {
  // A flag left at 1 by the last scenario would keep the mocks' reports silent, and the next
  // failing case in a table loop would then print nothing and not jump.
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
  Unity.TestLine = kTestLine;
  MockLed_Init();
  MockTimer_Init();
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
}

// Tests that call this themselves get it a second time from TearDown, so both destroys have to
// cope with a state that is already emptied.
void EndTest(void) {
  MockLed_Destroy();
  MockTimer_Destroy();
}

class Mocks : public UnityFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, so the values StartTest writes into Unity are the ones a test
    // begins with. A test with a single scenario therefore needs no StartTest of its own.
    UnityFixture::SetUp();
    StartTest();
  }
  void TearDown() override { EndTest(); }
};

// Leaves 4 bytes free, less than the smallest block; the tests check it.
void FillArena(void) { CMock_Guts_MemNew(CMock_Guts_MemBytesFree() - 8); }

// Led comes before Timer, and the expected strings in kVerify depend on it: outside the guard a
// report from MockLed_Verify jumps away, so MockTimer_Verify is not reached. Under the guard both
// run through in silence.
void VerifyBoth(void) {
  MockLed_Verify();
  MockTimer_Verify();
}

// ---- Every report of the failure table, for every function ----------

// One mocked function: its name, a call and an expectation that matches.
struct Fn {
  const char* name;
  void (*call)(void);
  void (*expect)(UnityLine line);
};
// The 500 must stay equal to the one in ExpectWait. The table-driven tests are about order and
// count, and a different argument would add a value mismatch to them.
void WaitCall(void) { Timer_wait(500); }
void ExpectLedInit(UnityLine line) { Led_init_CMockExpect(line); }
void ExpectLedOn(UnityLine line) { Led_on_CMockExpect(line); }
void ExpectLedOff(UnityLine line) { Led_off_CMockExpect(line); }
void ExpectTimerInit(UnityLine line) { Timer_init_CMockExpect(line); }
void ExpectWait(UnityLine line) { Timer_wait_CMockExpect(line, 500); }

// The values are used as indexes into kFns, so both lists must keep the same order.
enum FnId { LedInit, LedOn, LedOff, TimerInit, TimerWait };
const Fn kFns[] = {
    {"Led_init", Led_init, ExpectLedInit},
    {"Led_on", Led_on, ExpectLedOn},
    {"Led_off", Led_off, ExpectLedOff},
    {"Timer_init", Timer_init, ExpectTimerInit},
    {"Timer_wait", WaitCall, ExpectWait},
};

// Each kind picks one branch of ReportScenario, which sets up exactly the state that leads to that
// report.
enum Kind { More, Earlier, Later, Less, OutOfMemory, OrderError };
struct ReportCase {
  Kind kind;
  FnId fn;  // for OrderError: LedInit means MockLed_Verify, else MockTimer
  const char* out;
};
const ReportCase kReports[] = {
    {More, LedInit, "f:22:t:FAIL: Function 'Led_init' called more times than expected.\n"},
    {More, LedOn, "f:22:t:FAIL: Function 'Led_on' called more times than expected.\n"},
    {More, LedOff, "f:22:t:FAIL: Function 'Led_off' called more times than expected.\n"},
    {More, TimerInit, "f:22:t:FAIL: Function 'Timer_init' called more times than expected.\n"},
    {More, TimerWait, "f:22:t:FAIL: Function 'Timer_wait' called more times than expected.\n"},
    {Earlier, LedInit, "f:31:t:FAIL: Function 'Led_init' called earlier than expected.\n"},
    {Earlier, LedOn, "f:31:t:FAIL: Function 'Led_on' called earlier than expected.\n"},
    {Earlier, LedOff, "f:31:t:FAIL: Function 'Led_off' called earlier than expected.\n"},
    {Earlier, TimerInit, "f:31:t:FAIL: Function 'Timer_init' called earlier than expected.\n"},
    {Earlier, TimerWait, "f:31:t:FAIL: Function 'Timer_wait' called earlier than expected.\n"},
    {Later, LedInit, "f:30:t:FAIL: Function 'Led_init' called later than expected.\n"},
    {Later, LedOn, "f:30:t:FAIL: Function 'Led_on' called later than expected.\n"},
    {Later, LedOff, "f:30:t:FAIL: Function 'Led_off' called later than expected.\n"},
    {Later, TimerInit, "f:30:t:FAIL: Function 'Timer_init' called later than expected.\n"},
    {Later, TimerWait, "f:30:t:FAIL: Function 'Timer_wait' called later than expected.\n"},
    {Less, LedInit, "f:22:t:FAIL: Function 'Led_init' called less times than expected.\n"},
    {Less, LedOn, "f:22:t:FAIL: Function 'Led_on' called less times than expected.\n"},
    {Less, LedOff, "f:22:t:FAIL: Function 'Led_off' called less times than expected.\n"},
    {Less, TimerInit, "f:22:t:FAIL: Function 'Timer_init' called less times than expected.\n"},
    {Less, TimerWait, "f:22:t:FAIL: Function 'Timer_wait' called less times than expected.\n"},
    {OutOfMemory, LedInit, "f:40:t:FAIL: CMock has run out of memory. Please allocate more.\n"},
    {OutOfMemory, LedOn, "f:40:t:FAIL: CMock has run out of memory. Please allocate more.\n"},
    {OutOfMemory, LedOff, "f:40:t:FAIL: CMock has run out of memory. Please allocate more.\n"},
    {OutOfMemory, TimerInit, "f:40:t:FAIL: CMock has run out of memory. Please allocate more.\n"},
    {OutOfMemory, TimerWait, "f:40:t:FAIL: CMock has run out of memory. Please allocate more.\n"},
    {OrderError, LedInit, "f:22:t:FAIL: Internal CMock error.\n"},
    {OrderError, TimerInit, "f:22:t:FAIL: Internal CMock error.\n"},
};

// Scenario state lives at file scope: it must survive the abort jump.
const ReportCase* g_report;
// Cleared before a run and set by the last statement of a scenario. A 0 afterwards shows that the
// scenario was left by a jump, and a 1 that it ran to its end.
int g_ranOn;

// Plays the row in g_report. RunProtected is given a function without parameters, so the row has
// to come in through file scope. Every kind is expected to jump out before the last statement.
void ReportScenario(void) {
  const Fn& fn = kFns[g_report->fn];
  // Any other function, recorded first, takes number 1.
  const Fn& other = kFns[(g_report->fn + 1) % 5];
  switch (g_report->kind) {
    case More:
      fn.call();
      break;
    case Earlier:
      // For Timer_wait the other function is (4 + 1) % 5 = 0, Led_init. It takes number 1 and
      // leaves number 2 to Timer_wait, whose call is then the first one made.
      other.expect(30);
      fn.expect(31);
      fn.call();  // number 2 at position 1
      break;
    case Later:
      fn.expect(30);
      // Moves the position on without needing a call to another mock, which would have to have an
      // expectation of its own.
      GlobalVerifyOrder = 1;  // one call already counted
      fn.call();              // number 1 at position 2
      break;
    case Less:
      fn.expect(30);
      VerifyBoth();
      break;
    case OutOfMemory:
      FillArena();
      fn.expect(40);
      break;
    case OrderError:
      // One module's verify is run alone, so the two rows show that each module reports the order
      // error by itself. Nothing is recorded here, so no leftover record can be reported in its
      // place.
      if (g_report->fn == LedInit) {
        MockLed_Verify();
      } else {
        MockTimer_Verify();
      }
      break;
  }
  g_ranOn = 1;
}

TEST_F(Mocks, EveryReportCarriesItsLineAndMessage) {
  for (const ReportCase& c : kReports) {
    StartTest();
    // This must follow StartTest, because the modules' Init releases the block and clears the
    // pointer. It comes from malloc because the mocks free it; its size does not matter to the
    // checks, and other tests use 8 or 24 bytes.
    if (c.kind == OrderError) GlobalOrderError = malloc(16);
    g_report = &c;
    g_ranOn = 0;
    const Outcome r = RunProtected(ReportScenario);
    EXPECT_TRUE(r.jumped) << c.out;
    EXPECT_EQ(0, g_ranOn) << c.out;
    EXPECT_EQ(c.out, r.out);
    EXPECT_EQ(1, Unity.TestFailed) << c.out;
    if (c.kind == OutOfMemory) {
      // FillArena leaves 4 bytes. Finding the same 4 after the report shows that the refused
      // expectation took nothing from the arena.
      EXPECT_EQ(4u, CMock_Guts_MemBytesFree()) << c.out;
    }
    EndTest();  // releases the order error block
    EXPECT_EQ(nullptr, GlobalOrderError) << c.out;
  }
}

TEST_F(Mocks, ReportsTakeTheLow16BitsOfTheTestLine) {
  Unity.TestLine = 0x10000 + 22;
  g_report = &kReports[0];  // Led_init called more times
  const Outcome r = RunProtected(ReportScenario);
  EXPECT_EQ("f:22:t:FAIL: Function 'Led_init' called more times than expected.\n",
            r.out);
}

// ---- Every queue on its own ------------------------------------------

const Fn* g_fn;
const Fn* g_other;

// Two records of one function around one of another: numbers 1, 2, 3.
void RecordTwiceAroundOther(void) {
  g_fn->expect(30);
  g_other->expect(31);
  g_fn->expect(32);
}

// This is the scenario that tells first-in-first-out from the reverse: a queue handing out its
// newest record first would give the first call number 3 at position 1, and that call would be
// reported as early.
void CallInRecordedOrder(void) {
  RecordTwiceAroundOther();
  g_fn->call();
  g_other->call();
  g_fn->call();
  VerifyBoth();
  g_ranOn = 1;
}

void CallTwiceThenOther(void) {
  RecordTwiceAroundOther();
  g_fn->call();
  g_fn->call();  // takes number 3 at position 2
  g_ranOn = 1;
}

void CallOnceThenVerify(void) {
  RecordTwiceAroundOther();
  g_fn->call();
  g_other->call();
  VerifyBoth();  // the record of line 32 is left
  g_ranOn = 1;
}

TEST_F(Mocks, EveryQueueIsFirstInFirstOut) {
  for (size_t i = 0; i < 5; ++i) {
    g_fn = &kFns[i];
    // The neighbour wraps round from Timer_wait to Led_init. Two of the five pairs, Led_off with
    // Timer_init and Timer_wait with Led_init, cross the modules, so the numbering shared by both
    // is exercised as well.
    g_other = &kFns[(i + 1) % 5];
    const std::string name = g_fn->name;

    StartTest();
    g_ranOn = 0;
    Outcome r = RunProtected(CallInRecordedOrder);
    EXPECT_FALSE(r.jumped) << name;
    EXPECT_EQ("", r.out) << name;
    EXPECT_EQ(1, g_ranOn) << name;

    StartTest();
    g_ranOn = 0;
    r = RunProtected(CallTwiceThenOther);
    EXPECT_EQ(0, g_ranOn) << name;
    EXPECT_EQ("f:32:t:FAIL: Function '" + name +
                  "' called earlier than expected.\n",
              r.out);

    StartTest();
    g_ranOn = 0;
    r = RunProtected(CallOnceThenVerify);
    EXPECT_EQ(0, g_ranOn) << name;
    EXPECT_EQ("f:22:t:FAIL: Function '" + name +
                  "' called less times than expected.\n",
              r.out);
  }
}

void ExpectEachUnderTheGuard(void) {
  g_fn->expect(30);
  // The arena is filled only after the first record exists, and the flag is set only after that.
  // The second expectation then meets both a queue with one record and an arena with no room.
  FillArena();
  Unity.TestFailed = 1;
  g_fn->expect(41);  // does not fit; the report is silent
  g_ranOn = 1;
}

// The first call uses up the only record, number 1 at position 1, and passes. The second finds the
// queue empty and gives the report.
void CallTwice(void) {
  g_fn->call();
  g_fn->call();
}

TEST_F(Mocks, ExpectationThatDoesNotFitInAFailedTestLeavesItsQueue) {
  for (const Fn& fn : kFns) {
    StartTest();
    g_fn = &fn;
    g_ranOn = 0;
    const Outcome r = RunProtected(ExpectEachUnderTheGuard);
    EXPECT_FALSE(r.jumped) << fn.name;
    EXPECT_EQ("", r.out) << fn.name;
    EXPECT_EQ(1, g_ranOn) << fn.name;
    // The refused expectation must not use up a number either, or every later record would be one
    // ahead of its call.
    EXPECT_EQ(1, GlobalExpectCount) << fn.name;
    EXPECT_EQ(4u, CMock_Guts_MemBytesFree()) << fn.name;
    // The queue still holds the first record alone.
    Unity.TestFailed = 0;
    EXPECT_EQ(std::string("f:22:t:FAIL: Function '") + fn.name +
                  "' called more times than expected.\n",
              RunProtected(CallTwice).out);
  }
}

// ---- Scripts of expectations and calls ------------------------------

enum Op {
  // End must stay first, with the value 0. The unused elements of a script's steps are
  // zero-initialized, so they read as End and stop RunScript.
  End,
  ExpLedInit, ExpLedOn, ExpLedOff, ExpTimerInit, ExpWait,
  CallLedInit, CallLedOn, CallLedOff, CallTimerInit, CallWait,
  Verify,
};
struct Step {
  Op op;
  uint16_t line;  // of an expectation
  uint16_t ms;    // of ExpWait and CallWait
};
struct Script {
  const char* name;
  // At most 11 steps may be used, because RunScript has no other stop than an End element. The
  // longest script, "expectations and calls interleaved", has 11 and leaves just one.
  Step steps[12];
  const char* out;  // empty: no report, the script runs to its end
};

// The tail that every value mismatch shares. The table rows hold only the line and the two
// numbers, as four hex digits: 500 is 0x01F4, 1000 is 0x03E8 and 1500 is 0x05DC.
const char kWaitMsg[] =
    ". Function 'Timer_wait' called with unexpected value for argument 'ms'.\n";

// The blink sequence as a test records it: lines 24 to 27.
#define BLINK_EXPECTED \
  {ExpLedOn, 24, 0}, {ExpWait, 25, 500}, {ExpLedOff, 26, 0}, {ExpWait, 27, 1500}

const Script kScripts[] = {
    {"nothing recorded, nothing called", {{Verify, 0, 0}}, ""},
    {"blink in order passes",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallWait, 0, 500}, {CallLedOff, 0, 0},
      {CallWait, 0, 1500}, {Verify, 0, 0}},
     ""},
    {"queues are FIFO: the first wait is checked against line 25",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallWait, 0, 1500}},
     "f:25:t:FAIL: Expected 0x01F4 Was 0x05DC"},
    {"the second wait is checked against line 27",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallWait, 0, 500}, {CallLedOff, 0, 0},
      {CallWait, 0, 1000}},
     "f:27:t:FAIL: Expected 0x05DC Was 0x03E8"},
    {"a third wait is one too many, at the test's line",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallWait, 0, 500}, {CallLedOff, 0, 0},
      {CallWait, 0, 1500}, {CallWait, 0, 1500}},
     "f:22:t:FAIL: Function 'Timer_wait' called more times than expected.\n"},
    {"a missing second wait is left at verify",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallWait, 0, 500}, {CallLedOff, 0, 0},
      {Verify, 0, 0}},
     "f:22:t:FAIL: Function 'Timer_wait' called less times than expected.\n"},
    {"led off before its turn",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallLedOff, 0, 0}},
     "f:26:t:FAIL: Function 'Led_off' called earlier than expected.\n"},
    {"order is compared before the argument",
     {BLINK_EXPECTED, {CallWait, 0, 1000}},
     "f:25:t:FAIL: Function 'Timer_wait' called earlier than expected.\n"},
    {"a second led on is one too many",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallLedOn, 0, 0}},
     "f:22:t:FAIL: Function 'Led_on' called more times than expected.\n"},
    {"init in order passes",
     {{ExpLedInit, 16, 0}, {ExpTimerInit, 17, 0}, {CallLedInit, 0, 0},
      {CallTimerInit, 0, 0}, {Verify, 0, 0}},
     ""},
    {"numbering runs across both modules",
     {{ExpLedInit, 16, 0}, {ExpTimerInit, 17, 0}, {CallTimerInit, 0, 0}},
     "f:17:t:FAIL: Function 'Timer_init' called earlier than expected.\n"},
    {"numbering runs across both modules, the other way",
     {{ExpTimerInit, 16, 0}, {ExpLedInit, 17, 0}, {CallLedInit, 0, 0}},
     "f:17:t:FAIL: Function 'Led_init' called earlier than expected.\n"},
    {"the oldest record of a queue is taken first",
     {{ExpLedOn, 30, 0}, {ExpLedOff, 31, 0}, {ExpLedOn, 32, 0},
      {CallLedOn, 0, 0}, {CallLedOn, 0, 0}},
     "f:32:t:FAIL: Function 'Led_on' called earlier than expected.\n"},
    {"expectations and calls interleaved",
     {{ExpLedInit, 16, 0}, {CallLedInit, 0, 0}, {ExpTimerInit, 18, 0},
      {CallTimerInit, 0, 0}, {ExpWait, 20, 7}, {CallWait, 0, 7},
      {ExpLedOn, 22, 0}, {ExpLedOff, 23, 0}, {CallLedOn, 0, 0},
      {CallLedOff, 0, 0}, {Verify, 0, 0}},
     ""},
    {"an interleaved expectation continues the numbering",
     {{ExpLedOn, 30, 0}, {CallLedOn, 0, 0}, {ExpLedOff, 32, 0},
      {ExpLedOn, 33, 0}, {CallLedOn, 0, 0}},
     "f:33:t:FAIL: Function 'Led_on' called earlier than expected.\n"},
    {"ms 65535 expected, 0 given",
     {{ExpWait, 40, 65535}, {CallWait, 0, 0}},
     "f:40:t:FAIL: Expected 0xFFFF Was 0x0000"},
    {"ms 0 expected, 65535 given",
     {{ExpWait, 40, 0}, {CallWait, 0, 65535}},
     "f:40:t:FAIL: Expected 0x0000 Was 0xFFFF"},
    {"ms differing in the lowest bit",
     {{ExpWait, 40, 0x1234}, {CallWait, 0, 0x1235}},
     "f:40:t:FAIL: Expected 0x1234 Was 0x1235"},
    {"ms extremes match",
     {{ExpWait, 40, 65535}, {ExpWait, 41, 0}, {CallWait, 0, 65535},
      {CallWait, 0, 0}, {Verify, 0, 0}},
     ""},
    {"a call in the other module finds its own queue empty",
     {{ExpLedOn, 30, 0}, {CallWait, 0, 500}},
     "f:22:t:FAIL: Function 'Timer_wait' called more times than expected.\n"},
    {"a pending led off is reported before a pending wait",
     {BLINK_EXPECTED, {CallLedOn, 0, 0}, {CallWait, 0, 500}, {Verify, 0, 0}},
     "f:22:t:FAIL: Function 'Led_off' called less times than expected.\n"},
};

const Script* g_script;

void RunScript(void) {
  // Plays the steps up to the first End. A step that reports jumps out of the loop, so the steps
  // after it are not run and g_ranOn stays 0.
  for (const Step* s = g_script->steps; s->op != End; ++s) {
    switch (s->op) {
      case End: break;
      case ExpLedInit: Led_init_CMockExpect(s->line); break;
      case ExpLedOn: Led_on_CMockExpect(s->line); break;
      case ExpLedOff: Led_off_CMockExpect(s->line); break;
      case ExpTimerInit: Timer_init_CMockExpect(s->line); break;
      case ExpWait: Timer_wait_CMockExpect(s->line, s->ms); break;
      case CallLedInit: Led_init(); break;
      case CallLedOn: Led_on(); break;
      case CallLedOff: Led_off(); break;
      case CallTimerInit: Timer_init(); break;
      case CallWait: Timer_wait(s->ms); break;
      case Verify: VerifyBoth(); break;
    }
  }
  g_ranOn = 1;
}

TEST_F(Mocks, ScriptsOfExpectationsAndCalls) {
  for (const Script& c : kScripts) {
    // There is no EndTest at the end of the loop. The two Init calls in here clear away the
    // records that a failing script leaves behind.
    StartTest();
    g_script = &c;
    g_ranOn = 0;
    const Outcome r = RunProtected(RunScript);
    // The search is case-sensitive: only a value mismatch has "Expected" with a capital, while the
    // count and order messages say "expected" and are taken as they stand.
    std::string out = c.out;
    // A number mismatch ends with the argument's message.
    if (out.find("Expected") != std::string::npos) out += kWaitMsg;
    const bool fails = !out.empty();
    EXPECT_EQ(fails, r.jumped) << c.name;
    EXPECT_EQ(fails ? 0 : 1, g_ranOn) << c.name;
    EXPECT_EQ(out, r.out) << c.name;
    EXPECT_EQ(fails ? 1 : 0, Unity.TestFailed) << c.name;
  }
}

// ---- Verify: the first pending report in the runner's order ---------

enum Pending {
  // Each value is a bit of its own, so a case can combine them. The bits rise in the order in
  // which VerifyBoth finds the faults: the Led queues, the order error, then the Timer queues.
  PLedInit = 1, PLedOn = 2, PLedOff = 4, POrderError = 8, PTimerInit = 16,
  PTimerWait = 32,
};
struct VerifyCase {
  int pending;
  const char* out;
};
// Starting from all six pending, each row drops the one just reported, which brings the next in
// line to light, down to Timer_wait alone. The last two rows pair one queue of each module and
// must name the Led one.
const VerifyCase kVerify[] = {
    {0, ""},
    {PLedInit | PLedOn | PLedOff | POrderError | PTimerInit | PTimerWait,
     "f:22:t:FAIL: Function 'Led_init' called less times than expected.\n"},
    {PLedOn | PLedOff | POrderError | PTimerInit | PTimerWait,
     "f:22:t:FAIL: Function 'Led_on' called less times than expected.\n"},
    {PLedOff | POrderError | PTimerInit | PTimerWait,
     "f:22:t:FAIL: Function 'Led_off' called less times than expected.\n"},
    {POrderError | PTimerInit | PTimerWait,
     "f:22:t:FAIL: Internal CMock error.\n"},
    {PTimerInit | PTimerWait,
     "f:22:t:FAIL: Function 'Timer_init' called less times than expected.\n"},
    {PTimerWait,
     "f:22:t:FAIL: Function 'Timer_wait' called less times than expected.\n"},
    {PLedOff | PTimerWait,
     "f:22:t:FAIL: Function 'Led_off' called less times than expected.\n"},
    {PLedInit | PTimerInit,
     "f:22:t:FAIL: Function 'Led_init' called less times than expected.\n"},
};

const VerifyCase* g_verify;

void VerifyScenario(void) {
  VerifyBoth();
  g_ranOn = 1;
}

TEST_F(Mocks, VerifyReportsTheFirstPendingQueueInInterfaceOrder) {
  for (const VerifyCase& c : kVerify) {
    StartTest();
    // Recorded in the reverse order, so that a report by number or by
    // recording order would differ from one by queue order.
    if (c.pending & PTimerWait) Timer_wait_CMockExpect(35, 1);
    if (c.pending & PTimerInit) Timer_init_CMockExpect(34);
    if (c.pending & PLedOff) Led_off_CMockExpect(33);
    if (c.pending & PLedOn) Led_on_CMockExpect(32);
    if (c.pending & PLedInit) Led_init_CMockExpect(31);
    if (c.pending & POrderError) GlobalOrderError = malloc(8);
    g_verify = &c;
    g_ranOn = 0;
    const Outcome r = RunProtected(VerifyScenario);
    const bool fails = c.out[0] != '\0';
    EXPECT_EQ(fails, r.jumped) << c.pending;
    EXPECT_EQ(c.out, r.out) << c.pending;
    EXPECT_EQ(fails ? 0 : 1, g_ranOn) << c.pending;
    // Also releases the order error block in the rows where a Led queue was reported before it.
    EndTest();
  }
}

// ---- Consumption, numbering and the life cycle -----------------------

void CallLedOffFirst(void) {
  // Led_off has number 2 and is called at position 1, so this fails with Led_on still pending and
  // the count at 2. NextTestStartsFreshAfterAFailedOne uses it as its failed test.
  Led_on_CMockExpect(30);
  Led_off_CMockExpect(31);
  Led_off();
}

void CallLedOnFirst(void) {
  Led_off_CMockExpect(30);
  Led_on_CMockExpect(31);
  Led_on();
}

TEST_F(Mocks, FailedCallHasConsumedItsRecordAndCountedItsPosition) {
  const Outcome r = RunProtected(CallLedOnFirst);
  EXPECT_EQ("f:31:t:FAIL: Function 'Led_on' called earlier than expected.\n",
            r.out);
  // Both records took a number, and the one call took position 1 although it was reported as
  // early.
  EXPECT_EQ(2, GlobalExpectCount);
  EXPECT_EQ(1, GlobalVerifyOrder);
  // Out of the guard again: Led_on's queue, checked first, is empty.
  Unity.TestFailed = 0;
  const Outcome v = RunProtected(VerifyBoth);
  EXPECT_EQ("f:22:t:FAIL: Function 'Led_off' called less times than expected.\n",
            v.out);
}

// Passes only from a clean start. With the counters left by the failed test, 3 records and 1 call,
// Led_off would get number 4 at position 2 and be early, and a surviving Led_on record would be
// reported at verify.
void RecordOffAndCall(void) {
  Led_off_CMockExpect(40);
  Led_off();
  VerifyBoth();
  g_ranOn = 1;
}

TEST_F(Mocks, NextTestStartsFreshAfterAFailedOne) {
  // A failed test with records pending in both modules and the
  // numbering advanced.
  const Outcome failed = RunProtected(CallLedOffFirst);
  ASSERT_TRUE(failed.jumped);
  Timer_wait_CMockExpect(32, 9);  // silent under the guard, still recorded
  EndTest();
  UnityConcludeTest();
  // Checked before the next StartTest, which sets both counters to 0 itself and would hide a value
  // left over.
  EXPECT_EQ(0, GlobalExpectCount);
  EXPECT_EQ(0, GlobalVerifyOrder);

  StartTest();
  g_ranOn = 0;
  const Outcome r = RunProtected(RecordOffAndCall);  // number 1, position 1
  EXPECT_FALSE(r.jumped);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(1, g_ranOn);
}

void ExpectThenExhaust(void) {
  Led_on_CMockExpect(30);
  Timer_init_CMockExpect(31);
  FillArena();
  Timer_wait_CMockExpect(41, 500);
  g_ranOn = 1;
}

TEST_F(Mocks, ExhaustionFailsAtTheExpectationsLineAndKeepsEarlierRecords) {
  g_ranOn = 0;
  const Outcome r = RunProtected(ExpectThenExhaust);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ(0, g_ranOn);
  EXPECT_EQ("f:41:t:FAIL: CMock has run out of memory. Please allocate more.\n",
            r.out);
  // Only the two accepted expectations are counted; the third was refused before it took a number.
  EXPECT_EQ(2, GlobalExpectCount);
  EXPECT_EQ(4u, CMock_Guts_MemBytesFree());
  // The earlier records are still pending.
  Unity.TestFailed = 0;
  EXPECT_EQ("f:22:t:FAIL: Function 'Led_on' called less times than expected.\n",
            RunProtected(VerifyBoth).out);
}

// Another module's Init in the middle of a test empties the arena under
// Timer_wait's queue; the append to that stale queue is refused.
void ExpectAcrossAnInitOfAnotherModule(void) {
  Led_on_CMockExpect(30);
  Timer_wait_CMockExpect(31, 500);
  MockLed_Init();
  Timer_wait_CMockExpect(33, 1500);
  g_ranOn = 1;
}

TEST_F(Mocks, AppendToAStaleQueueFailsAtTheExpectationsLine) {
  g_ranOn = 0;
  const Outcome r = RunProtected(ExpectAcrossAnInitOfAnotherModule);
  EXPECT_TRUE(r.jumped);
  EXPECT_EQ(0, g_ranOn);
  // The line is 33, that of the refused expectation, and not 31, where the lost record was made.
  // The first Timer_wait expectation passes; the trouble shows only when a second one has to be
  // appended to it.
  EXPECT_EQ("f:33:t:FAIL: Function 'Timer_wait' cannot queue this expectation: its queue is "
            "stale or damaged (a mock's Init or Destroy ran during the test).\n",
            r.out);
}

// Covers both forms of a refused record: Led_on already has one queued, while Timer_wait's queue
// is still empty. Neither may change.
void ExpectUnderTheGuard(void) {
  Led_on_CMockExpect(30);
  FillArena();
  Unity.TestFailed = 1;
  Led_on_CMockExpect(41);
  Timer_wait_CMockExpect(42, 1);
  g_ranOn = 1;
}

// The verify in the middle is a silent check that Timer_wait's queue is empty, since a record
// there would be reported before the second Led_on. That second call then finds its own queue used
// up.
void CallLedOnTwiceAroundVerify(void) {
  Led_on();
  MockTimer_Verify();
  Led_on();
}

TEST_F(Mocks, ExpectationThatDoesNotFitInAFailedTestRecordsNothing) {
  g_ranOn = 0;
  const Outcome r = RunProtected(ExpectUnderTheGuard);
  EXPECT_FALSE(r.jumped);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(1, g_ranOn);
  EXPECT_EQ(1, GlobalExpectCount);
  EXPECT_EQ(4u, CMock_Guts_MemBytesFree());
  // Led_on's queue holds its first record only, and Timer_wait's none.
  Unity.TestFailed = 0;
  const Outcome calls = RunProtected(CallLedOnTwiceAroundVerify);
  EXPECT_EQ("f:22:t:FAIL: Function 'Led_on' called more times than expected.\n",
            calls.out);
}

void CallsAfterAFailure(void) {
  Led_on_CMockExpect(30);
  Timer_wait_CMockExpect(31, 500);
  Led_off_CMockExpect(32);
  // Reports at the line passed in, 7, and jumps out with Unity.TestFailed set and all three
  // records still pending. The second scenario relies on both.
  UnityFail("first", 7);
}

// Every line here would be a fault in a running test. With the flag set, each must return to its
// caller, so reaching the last statement matters as much as the empty output.
void EveryKindOfFaultyCall(void) {
  Led_init();         // none expected
  Led_off();          // before its turn
  Timer_wait(1000);   // wrong argument
  Timer_wait(1000);   // none left
  VerifyBoth();       // Led_on pending, order error set
  g_ranOn = 1;
}

TEST_F(Mocks, CallsAfterAFailureAreSilent) {
  const Outcome first = RunProtected(CallsAfterAFailure);
  ASSERT_EQ("f:7:t:FAIL: first\n", first.out);
  // Set after the first run so that verify has an order error to pass over as well as the pending
  // Led_on. TearDown releases it.
  GlobalOrderError = malloc(8);
  g_ranOn = 0;
  const Outcome r = RunProtected(EveryKindOfFaultyCall);
  EXPECT_FALSE(r.jumped);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(1, g_ranOn);
  EXPECT_EQ(1, Unity.TestFailed);
}

TEST_F(Mocks, DestroyReleasesTheOrderErrorOnce) {
  // Each module's destroy (and init, which is the same) releases the
  // block; the second one must find it gone. The leak and double-free
  // checks of the sanitizer build prove the release itself.
  void (*const releasers[])(void) = {MockLed_Destroy, MockTimer_Destroy,
                                     MockLed_Init, MockTimer_Init};
  for (void (*release)(void) : releasers) {
    GlobalOrderError = malloc(24);
    release();
    EXPECT_EQ(nullptr, GlobalOrderError);
    // Runs both destroys after the release. If a releaser freed the block but kept the pointer,
    // they would free it again.
    EndTest();
  }
}

TEST_F(Mocks, InitEmptiesTheArenaTheQueuesAndTheNumbering) {
  Led_on_CMockExpect(30);
  Timer_wait_CMockExpect(31, 5);
  ASSERT_EQ(2, GlobalExpectCount);
  ASSERT_NE(0u, CMock_Guts_MemBytesUsed());
  void (*const inits[])(void) = {MockLed_Init, MockTimer_Init};
  for (void (*init)(void) : inits) {
    // No mock is called in this test, so the position is set by hand to give each init something
    // to clear.
    GlobalVerifyOrder = 3;
    init();
    EXPECT_EQ(0u, CMock_Guts_MemBytesUsed());
    EXPECT_EQ(0, GlobalExpectCount);
    EXPECT_EQ(0, GlobalVerifyOrder);
  }
  // With the arena empty, a queue still pointing at its old record would show up here as called
  // less times than expected.
  EXPECT_EQ("", RunProtected(VerifyBoth).out);
}

// Both counters step from 2147483647 to -2147483648, so number and position are still equal and
// the call passes. A plain signed increment at that value would be undefined behaviour, so the
// mocks' counting has to wrap.
void WrapCounters(void) {
  GlobalExpectCount = INT32_MAX;
  Led_on_CMockExpect(30);  // numbered INT32_MIN
  GlobalVerifyOrder = INT32_MAX;
  Led_on();                // position INT32_MIN: in its turn
  g_ranOn = 1;
}

TEST_F(Mocks, OrderCountersWrapInsteadOfOverflowing) {
  g_ranOn = 0;
  const Outcome r = RunProtected(WrapCounters);
  EXPECT_EQ("", r.out);
  EXPECT_EQ(1, g_ranOn);
  EXPECT_EQ(INT32_MIN, GlobalExpectCount);
  EXPECT_EQ(INT32_MIN, GlobalVerifyOrder);
}

}  // namespace
