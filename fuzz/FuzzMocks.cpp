// The mock modules against an independent model of the verdict: an
// arbitrary interleaving of the seven expectation functions and the seven
// mocked calls (the Led and Timer mocks, and the generated mock of Wide.h
// with a 64-bit number, a text, a struct, a pointer, a float and a 64-bit
// result; any values, any lines, bulk recording up to exhaustion, a set
// GlobalOrderError), then the verify steps, all in one protected region as
// the runner has it; then the destroy steps and the conclusion of the test.
// Properties: the output equals the model's byte for byte (the one FAIL
// line, or the PASS line), every Wide_get call that got through returned
// its recorded result, and after destroy the mocks are clean: empty
// arena, numbering at 0, no order error, every queue empty.
//
// Input: the test's line (4 bytes), then operations: a byte (kind and
// operation), and per operation its line, arguments or count. Operation
// bytes: 0x00-0x5F expect, 0x60-0xCF call, 0xD0-0xDF bulk expect,
// 0xE0-0xEF reserve arena bytes, 0xF0 set GlobalOrderError, 0xF1-0xFF
// reserve nearly all of the arena; the low nibble modulo 7 picks the
// function. Arguments: ms a word; Wide_put a value (8 bytes), a text (a
// byte picks one of kTexts) and the pair (a byte, 4 bytes); Wide_get a
// handle (a word), a gain (a byte picks one of kGains) and, to expect, a
// result (8 bytes).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "MockWide.h"
#include "cmock.h"
#include "unity.h"

namespace {

const char* const kFile = "test/TestFuzz.c";
const char* const kName = "test_Mocks";
const uint32_t kCapacity = BLINKYTEST_ARENA_BYTES;  // as the arena was built

enum Kind { LedInit, LedOn, LedOff, TimerInit, TimerWait, WidePut, WideGet, KindCount };
const char* const kFunction[KindCount] = {"Led_init", "Led_on", "Led_off", "Timer_init",
                                          "Timer_wait", "Wide_put", "Wide_get"};

// The records of the generated mock as mockgen lays them out: the line,
// the order number, every argument, the result.
struct WidePutRecord {
  UnityLine line;
  int32_t order;
  uint64_t value;
  const char* name;
  WidePair pair;
};
struct WideGetRecord {
  UnityLine line;
  int32_t order;
  const void* handle;
  float gain;
  int64_t result;
};
// Arena bytes per record: the link word and the record, rounded to 4.
// The records are {UnityLine, int32_t} and {UnityLine, int32_t, uint16_t}:
// 8 and 12 bytes with this ABI's alignment. A record that holds 8-byte
// values asks for 4 bytes more, to start on an 8-byte boundary.
constexpr uint32_t Need(size_t request) { return (uint32_t)(request + 4 + 3) / 4 * 4; }
const uint32_t kNeed[KindCount] = {12, 12, 12, 12, 16, Need(sizeof(WidePutRecord) + 4),
                                   Need(sizeof(WideGetRecord) + 4)};

// The texts and gains an input picks from: null and the empty text, texts
// that differ in length or in one byte; NaN, both zeros, an infinity.
const char* const kTexts[] = {nullptr, "", "a", "ab", "b"};
const float kGains[] = {NAN, 0.0f, -0.0f, INFINITY, 1.5f, 1.5000001f};

// One operation of the test body.
struct Op {
  enum { Expect, Call, Bulk, Reserve, OrderError } what;
  Kind kind;
  uint16_t line;
  uint16_t ms;       // Timer_wait; Wide_get: the handle
  uint64_t value;    // Wide_put: the value; Wide_get: the result
  uint8_t text;      // Wide_put: index into kTexts
  WidePair pair;     // Wide_put
  uint8_t gain;      // Wide_get: index into kGains
  uint16_t count;  // Bulk: expectations with the same line and ms, the
                   // kinds in turn from kind on; Reserve: arena bytes taken
                   // by a block of the test's own, which brings exhaustion
                   // near without long queues to walk
};

const int kMaxOps = 512;
Op s_ops[kMaxOps];
int s_opCount;

// What the Wide_get calls that got through returned, in order.
int64_t s_returned[kMaxOps];
int s_returnedCount;

const void* Handle(uint16_t word) { return (const void*)(uintptr_t)word; }

void Expect(const Op& op, Kind kind) {
  switch (kind) {
    case LedInit: Led_init_CMockExpect(op.line); break;
    case LedOn: Led_on_CMockExpect(op.line); break;
    case LedOff: Led_off_CMockExpect(op.line); break;
    case TimerInit: Timer_init_CMockExpect(op.line); break;
    case TimerWait: Timer_wait_CMockExpect(op.line, op.ms); break;
    case WidePut: Wide_put_CMockExpect(op.line, op.value, kTexts[op.text], op.pair); break;
    default:
      Wide_get_CMockExpectAndReturn(op.line, Handle(op.ms), kGains[op.gain],
                                    (int64_t)op.value);
      break;
  }
}

void Call(const Op& op) {
  switch (op.kind) {
    case LedInit: Led_init(); break;
    case LedOn: Led_on(); break;
    case LedOff: Led_off(); break;
    case TimerInit: Timer_init(); break;
    case TimerWait: Timer_wait(op.ms); break;
    case WidePut: Wide_put(op.value, kTexts[op.text], op.pair); break;
    default: s_returned[s_returnedCount++] = Wide_get(Handle(op.ms), kGains[op.gain]); break;
  }
}

// The first protected region of the runner: init, the body, verify.
void TestBody(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = nullptr;
  MockLed_Init();
  MockTimer_Init();
  MockWide_Init();
  s_returnedCount = 0;
  for (int i = 0; i < s_opCount; ++i) {
    const Op& op = s_ops[i];
    switch (op.what) {
      case Op::Expect: Expect(op, op.kind); break;
      case Op::Call: Call(op); break;
      case Op::Bulk:
        for (uint32_t n = 0; n < op.count; ++n) Expect(op, (Kind)((op.kind + n) % KindCount));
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
  MockWide_Verify();
}

Op s_callOnly;
void CallOnly(void) { Call(s_callOnly); }
void VerifyOnly(void) {
  MockLed_Verify();
  MockTimer_Verify();
  MockWide_Verify();
}

// ---- The model ----

struct Pending {
  uint16_t line;
  int32_t order;
  Op args;  // the arguments recorded
};

std::string FailLine(uint16_t line, const std::string& detail) {
  return std::string(kFile) + ":" + std::to_string(line) + ":" + kName + ":FAIL" +
         detail + "\n";
}

std::string Message(Kind kind, const char* what) {
  return std::string(": Function '") + kFunction[kind] + "' called " + what + " than expected.";
}

// "0x" and digits upper-case hex digits of v.
std::string Hex(uint64_t v, int digits) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string s = "0x";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) s += kDigits[(v >> shift) & 0xF];
  return s;
}

std::string Quoted(const char* text) {
  return text == nullptr ? "NULL" : "'" + std::string(text) + "'";
}

// The report of one argument that differs from its recorded value, or
// empty when every argument matches: the arguments in order, the values
// as the framework prints them.
std::string ArgumentReport(Kind kind, const Op& expected, const Op& actual) {
  auto report = [&](const std::string& values, const char* name) {
    return ":" + values + ". Function '" + kFunction[kind] +
           "' called with unexpected value for argument '" + name + "'.";
  };
  auto numbers = [](uint64_t e, uint64_t a, int digits) {
    return " Expected " + Hex(e, digits) + " Was " + Hex(a, digits);
  };
  if (kind == TimerWait && expected.ms != actual.ms) {
    return report(numbers(expected.ms, actual.ms, 4), "ms");
  }
  if (kind == WidePut) {
    if (expected.value != actual.value) {
      return report(numbers(expected.value, actual.value, 16), "value");
    }
    const char* e = kTexts[expected.text];
    const char* a = kTexts[actual.text];
    if ((e == nullptr) != (a == nullptr) || (e != nullptr && strcmp(e, a) != 0)) {
      return report(" Expected " + Quoted(e) + " Was " + Quoted(a), "name");
    }
    if (expected.pair.tag != actual.pair.tag) {
      return report(numbers(expected.pair.tag, actual.pair.tag, 2), "pair.tag");
    }
    if (expected.pair.level != actual.pair.level) {
      return report(numbers((uint32_t)expected.pair.level, (uint32_t)actual.pair.level, 8),
                    "pair.level");
    }
  }
  if (kind == WideGet) {
    if (expected.ms != actual.ms) {
      return report(numbers(expected.ms, actual.ms, 2 * (int)sizeof(void*)), "handle");
    }
    // Equal values match, both zeros alike; NaN matches only NaN.
    const float e = kGains[expected.gain];
    const float a = kGains[actual.gain];
    if (std::isnan(e) ? !std::isnan(a) : !(e == a)) {
      return report(" Values Not Within Delta ", "gain");
    }
  }
  return "";
}

// What the Wide_get calls that got through return, by the model.
std::vector<int64_t> s_modelReturned;

// The verdict the runner prints for this body: the one FAIL line, or the
// PASS line.
std::string ModelVerdict(uint16_t testLine) {
  s_modelReturned.clear();
  std::deque<Pending> queue[KindCount];
  int32_t expectCount = 0, verifyOrder = 0;
  uint32_t fill = 0;
  bool orderError = false;
  auto record = [&](Kind kind, const Op& op, std::string* fail) {
    if (kCapacity - fill < kNeed[kind]) {
      *fail = FailLine(op.line, ": CMock has run out of memory. Please allocate more.");
      return false;
    }
    fill += kNeed[kind];
    queue[kind].push_back(Pending{op.line, ++expectCount, op});
    return true;
  };
  std::string fail;
  for (int i = 0; i < s_opCount; ++i) {
    const Op& op = s_ops[i];
    switch (op.what) {
      case Op::Expect:
        if (!record(op.kind, op, &fail)) return fail;
        break;
      case Op::Bulk:
        for (uint32_t n = 0; n < op.count; ++n) {
          if (!record((Kind)((op.kind + n) % KindCount), op, &fail)) return fail;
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
        const std::string report = ArgumentReport(op.kind, p.args, op);
        if (!report.empty()) return FailLine(p.line, report);
        if (op.kind == WideGet) s_modelReturned.push_back((int64_t)p.args.value);
        break;
      }
    }
  }
  for (int kind = LedInit; kind <= LedOff; ++kind) {
    if (!queue[kind].empty()) return FailLine(testLine, Message((Kind)kind, "less times"));
  }
  if (orderError) return FailLine(testLine, ": Internal CMock error.");
  for (int kind = TimerInit; kind <= WideGet; ++kind) {
    if (!queue[kind].empty()) return FailLine(testLine, Message((Kind)kind, "less times"));
  }
  return std::string(kFile) + ":" + std::to_string(testLine) + ":" + kName + ":PASS\n";
}

uint64_t FuzzLongLong(FuzzInput* in) {
  const uint64_t low = FuzzLong(in);
  return low | (uint64_t)FuzzLong(in) << 32;
}

// The arguments of the operation's function, and for Wide_get its result.
void ParseArguments(FuzzInput* in, Op* op) {
  switch (op->kind) {
    case TimerWait: op->ms = FuzzWord(in); break;
    case WidePut:
      op->value = FuzzLongLong(in);
      op->text = (uint8_t)(FuzzByte(in) % (sizeof kTexts / sizeof kTexts[0]));
      op->pair.tag = FuzzByte(in);
      op->pair.level = (int32_t)FuzzLong(in);
      break;
    case WideGet:
      op->ms = FuzzWord(in);
      op->gain = (uint8_t)(FuzzByte(in) % (sizeof kGains / sizeof kGains[0]));
      op->value = FuzzLongLong(in);
      break;
    default: break;
  }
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
        ParseArguments(in, &op);
        break;
      case 6: case 7: case 8: case 9: case 10: case 11: case 12:
        op.what = Op::Call;
        ParseArguments(in, &op);
        break;
      case 13:
        op.what = Op::Bulk;
        op.line = FuzzWord(in);
        op.count = FuzzByte(in);
        ParseArguments(in, &op);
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
  MockWide_Destroy();
  UnityConcludeTest();
  const std::string out = FuzzCaptureEnd();
  if (out != model) FuzzPropertyFailed("verdict", model, out);
  const std::vector<int64_t> returned(s_returned, s_returned + s_returnedCount);
  if (returned != s_modelReturned) {
    FuzzPropertyFailed("Wide_get results", std::to_string(s_modelReturned.size()) + " results",
                       std::to_string(returned.size()) + " results, or another value");
  }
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
    s_callOnly = Op{};
    s_callOnly.kind = (Kind)kind;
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
