// The mock modules against an independent model of the verdict: an
// arbitrary interleaving of the five expectation functions and the five
// mocked calls (any ms, any lines, bulk recording up to exhaustion, a set
// GlobalOrderError), then the verify steps, all in one protected region as
// the runner has it; then the destroy steps and the conclusion of the test.
// Properties: the output equals the model's byte for byte (the one FAIL
// line, or the PASS line), and after destroy the mocks are clean: empty
// arena, numbering at 0, no order error, every queue empty.
//
// Input: the test's line (4 bytes), then operations: a byte (kind and
// operation), and per operation its line, ms or count. Operation bytes:
// 0x00-0x5F expect, 0x60-0xCF call, 0xD0-0xDF bulk expect, 0xE0-0xEF
// reserve arena bytes, 0xF0 set GlobalOrderError, 0xF1-0xFF reserve nearly
// all of the arena; the low nibble modulo 5 picks the function.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <deque>
#include <string>

#include "FuzzSupport.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "cmock.h"
#include "unity.h"

namespace {

const char* const kFile = "test/TestFuzz.c";
const char* const kName = "test_Mocks";
const uint32_t kCapacity = BLINKYTEST_ARENA_BYTES;  // as the arena was built

enum Kind { LedInit, LedOn, LedOff, TimerInit, TimerWait, KindCount };
const char* const kFunction[KindCount] = {"Led_init", "Led_on", "Led_off",
                                          "Timer_init", "Timer_wait"};
// Arena bytes per record: the link word and the record, rounded to 4.
// The records are {UnityLine, int32_t} and {UnityLine, int32_t, uint16_t}:
// 8 and 12 bytes with this ABI's alignment.
const uint32_t kNeed[KindCount] = {12, 12, 12, 12, 16};

// One operation of the test body.
struct Op {
  enum { Expect, Call, Bulk, Reserve, OrderError } what;
  Kind kind;
  uint16_t line;
  uint16_t ms;
  uint16_t count;  // Bulk: expectations with the same line and ms, the
                   // kinds in turn from kind on; Reserve: arena bytes taken
                   // by a block of the test's own, which brings exhaustion
                   // near without long queues to walk
};

const int kMaxOps = 512;
Op s_ops[kMaxOps];
int s_opCount;

void Expect(Kind kind, uint16_t line, uint16_t ms) {
  switch (kind) {
    case LedInit: Led_init_CMockExpect(line); break;
    case LedOn: Led_on_CMockExpect(line); break;
    case LedOff: Led_off_CMockExpect(line); break;
    case TimerInit: Timer_init_CMockExpect(line); break;
    default: Timer_wait_CMockExpect(line, ms); break;
  }
}

void Call(Kind kind, uint16_t ms) {
  switch (kind) {
    case LedInit: Led_init(); break;
    case LedOn: Led_on(); break;
    case LedOff: Led_off(); break;
    case TimerInit: Timer_init(); break;
    default: Timer_wait(ms); break;
  }
}

// The first protected region of the runner: init, the body, verify.
void TestBody(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = nullptr;
  MockLed_Init();
  MockTimer_Init();
  for (int i = 0; i < s_opCount; ++i) {
    const Op& op = s_ops[i];
    switch (op.what) {
      case Op::Expect: Expect(op.kind, op.line, op.ms); break;
      case Op::Call: Call(op.kind, op.ms); break;
      case Op::Bulk:
        for (uint32_t n = 0; n < op.count; ++n) {
          Expect((Kind)((op.kind + n) % KindCount), op.line, op.ms);
        }
        break;
      case Op::Reserve:
        (void)CMock_Guts_MemNew(op.count);
        break;
      case Op::OrderError:
        if (GlobalOrderError == nullptr) GlobalOrderError = malloc(1);
        break;
    }
  }
  MockLed_Verify();
  MockTimer_Verify();
}

Kind s_callKind;
void CallOnly(void) { Call(s_callKind, 0); }
void VerifyOnly(void) {
  MockLed_Verify();
  MockTimer_Verify();
}

// ---- The model ----

struct Pending {
  uint16_t line;
  int32_t order;
  uint16_t ms;
};

std::string FailLine(uint16_t line, const std::string& detail) {
  return std::string(kFile) + ":" + std::to_string(line) + ":" + kName + ":FAIL" +
         detail + "\n";
}

std::string Message(Kind kind, const char* what) {
  return std::string(": Function '") + kFunction[kind] + "' called " + what + " than expected.";
}

std::string Hex16(uint16_t v) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s = "0x";
  for (int shift = 12; shift >= 0; shift -= 4) s += kDigits[(v >> shift) & 0xF];
  return s;
}

// The verdict the runner prints for this body: the one FAIL line, or the
// PASS line.
std::string ModelVerdict(uint16_t testLine) {
  std::deque<Pending> queue[KindCount];
  int32_t expectCount = 0, verifyOrder = 0;
  uint32_t fill = 0;
  bool orderError = false;
  auto record = [&](Kind kind, uint16_t line, uint16_t ms, std::string* fail) {
    if (kCapacity - fill < kNeed[kind]) {
      *fail = FailLine(line, ": CMock has run out of memory. Please allocate more.");
      return false;
    }
    fill += kNeed[kind];
    queue[kind].push_back(Pending{line, ++expectCount, ms});
    return true;
  };
  std::string fail;
  for (int i = 0; i < s_opCount; ++i) {
    const Op& op = s_ops[i];
    switch (op.what) {
      case Op::Expect:
        if (!record(op.kind, op.line, op.ms, &fail)) return fail;
        break;
      case Op::Bulk:
        for (uint32_t n = 0; n < op.count; ++n) {
          if (!record((Kind)((op.kind + n) % KindCount), op.line, op.ms, &fail)) return fail;
        }
        break;
      case Op::Reserve: {
        const uint32_t need = ((uint32_t)op.count + 4 + 3) / 4 * 4;
        if (op.count != 0 && need <= kCapacity - fill) fill += need;
        break;
      }
      case Op::OrderError:
        orderError = true;
        break;
      case Op::Call: {
        if (queue[op.kind].empty()) return FailLine(testLine, Message(op.kind, "more times"));
        const Pending p = queue[op.kind].front();
        queue[op.kind].pop_front();
        ++verifyOrder;
        if (p.order > verifyOrder) return FailLine(p.line, Message(op.kind, "earlier"));
        if (p.order < verifyOrder) return FailLine(p.line, Message(op.kind, "later"));
        if (op.kind == TimerWait && p.ms != op.ms) {
          return FailLine(p.line, ": Expected " + Hex16(p.ms) + " Was " + Hex16(op.ms) +
                                      ". Function 'Timer_wait' called with unexpected "
                                      "value for argument 'ms'.");
        }
        break;
      }
    }
  }
  for (int kind = LedInit; kind <= LedOff; ++kind) {
    if (!queue[kind].empty()) return FailLine(testLine, Message((Kind)kind, "less times"));
  }
  if (orderError) return FailLine(testLine, ": Internal CMock error.");
  for (int kind = TimerInit; kind <= TimerWait; ++kind) {
    if (!queue[kind].empty()) return FailLine(testLine, Message((Kind)kind, "less times"));
  }
  return std::string(kFile) + ":" + std::to_string(testLine) + ":" + kName + ":PASS\n";
}

void Parse(FuzzInput* in) {
  s_opCount = 0;
  while (FuzzMore(in) && s_opCount < kMaxOps) {
    const uint8_t b = FuzzByte(in);
    Op op = {};
    op.kind = (Kind)((b & 0x0F) % KindCount);
    switch (b >> 4) {
      case 0: case 1: case 2: case 3: case 4: case 5:
        op.what = Op::Expect;
        op.line = FuzzWord(in);
        if (op.kind == TimerWait) op.ms = FuzzWord(in);
        break;
      case 6: case 7: case 8: case 9: case 10: case 11: case 12:
        op.what = Op::Call;
        if (op.kind == TimerWait) op.ms = FuzzWord(in);
        break;
      case 13:
        op.what = Op::Bulk;
        op.line = FuzzWord(in);
        op.count = FuzzByte(in);
        if (op.kind == TimerWait) op.ms = FuzzWord(in);
        break;
      case 14:
        op.what = Op::Reserve;
        op.count = FuzzWord(in);
        break;
      default:
        op.what = (b & 0x0F) == 0 ? Op::OrderError : Op::Reserve;
        if (op.what == Op::Reserve) op.count = (uint16_t)(kCapacity - 4 * (b & 0x0F) - 4 * FuzzByte(in));
        break;
    }
    s_ops[s_opCount++] = op;
  }
}

void ExpectClean(const char* after) {
  if (CMock_Guts_MemBytesUsed() != 0 || GlobalExpectCount != 0 || GlobalVerifyOrder != 0 ||
      GlobalOrderError != nullptr) {
    FuzzPropertyFailed(after, "empty arena, counts 0, no order error",
                       "used " + std::to_string(CMock_Guts_MemBytesUsed()) + ", counts " +
                           std::to_string(GlobalExpectCount) + "/" +
                           std::to_string(GlobalVerifyOrder));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in = {data, size, 0};
  const int32_t testLine = (int32_t)FuzzLong(&in);
  Parse(&in);

  memset(&Unity, 0, sizeof Unity);
  Unity.SourceFile = kFile;
  Unity.TestName = kName;
  Unity.TestLine = testLine;
  const std::string model = ModelVerdict((uint16_t)testLine);

  FuzzCaptureBegin();
  FuzzProtect(TestBody);
  MockLed_Destroy();
  MockTimer_Destroy();
  UnityConcludeTest();
  const std::string out = FuzzCaptureEnd();
  if (out != model) FuzzPropertyFailed("verdict", model, out);
  if (getenv("FUZZ_SHOW") != nullptr) fputs(out.c_str(), stderr);  // replaying by hand
  ExpectClean("destroy");
  if (Unity.TestFailed != 0 || Unity.TestIgnored != 0) {
    FuzzPropertyFailed("flags after the conclusion", "both clear", "set");
  }

  // Every queue is empty: verify is silent, and each mocked call finds
  // nothing pending and reports at the test's line.
  FuzzCaptureBegin();
  const int verifyJumped = FuzzProtect(VerifyOnly);
  const std::string verifyOut = FuzzCaptureEnd();
  if (verifyJumped || !verifyOut.empty()) {
    FuzzPropertyFailed("verify after destroy", "", verifyOut);
  }
  for (int kind = LedInit; kind < KindCount; ++kind) {
    s_callKind = (Kind)kind;
    Unity.TestFailed = 0;
    FuzzCaptureBegin();
    FuzzProtect(CallOnly);
    const std::string callOut = FuzzCaptureEnd();
    const std::string expected = FailLine((uint16_t)testLine, Message((Kind)kind, "more times"));
    if (callOut != expected) FuzzPropertyFailed("call after destroy", expected, callOut);
  }
  Unity.TestFailed = 0;
  ExpectClean("calls after destroy");
  return 0;
}
