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
// The sensor example's I2c mock, generated with the options, joins them:
// I2c_read (an address, a buffer, a length and a result) and I2c_delay
// (an ms) with every option (repeat, unchecked, contents, output) and
// mode (any number, callback, strict), against the same model, which also
// predicts each read's result and the bytes left in the buffer.
//
// Input: the test's line (4 bytes), then operations: a byte (kind and
// operation), and per operation its line, arguments or count. Operation
// bytes: 0x00-0x5F expect, 0x60-0xCF call, 0xD0-0xDF bulk expect,
// 0xE0-0xEF reserve arena bytes, 0xF0 set GlobalOrderError, 0xF1-0xF7
// reserve nearly all of the arena, 0xF8-0xFF an I2c operation (the low
// nibble of the next byte); the low nibble modulo 7 picks the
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
#include "MockI2c.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "MockWide.h"
#include "cmock.h"
#include "cmock_options.h"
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

// The I2c operations, by the low nibble of 0xA0-0xCF.
enum I2cOp {
  ReadExpect, DelayExpect, ReadCall, DelayCall, ReadRepeat, DelayRepeat,
  ReadUnchecked, DelayUnchecked, ReadContents, ReadOutput, ReadAnyNumber,
  DelayAnyNumber, ReadCallback, DelayCallback, ReadStrict, DelayStrict
};
// The I2c records as mockgen lays them out, options included; the read's
// holds a pointer, so it asks for 4 bytes more to start on an 8-byte
// boundary.
struct I2cReadRecord {
  UnityLine line;
  int32_t order;
  uint8_t address;
  uint8_t* buffer;
  uint16_t length;
  I2cResult result;
  CMock_ExpectOptions options;
  CMock_Contents contents, output;
};
struct I2cDelayRecord {
  UnityLine line;
  int32_t order;
  uint16_t ms;
  CMock_ExpectOptions options;
};
const size_t kBufferBytes = 256;

// One operation of the test body.
struct Op {
  enum { Expect, Call, Bulk, Reserve, OrderError, I2c } what;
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
                   // near without long queues to walk; I2c: the repeat, the
                   // unchecked argument, or the bytes given
  I2cOp i2c;
  uint8_t address;
  uint8_t result;   // a read's result, or the mode's; for a call: 1 for a
                    // null buffer
  uint16_t length;
  size_t bytesAt;   // into s_bytes: the contents, output or call's buffer
};

const int kMaxOps = 512;
Op s_ops[kMaxOps];
int s_opCount;
uint8_t s_bytes[kMaxOps * kBufferBytes];
size_t s_bytesUsed;

// What the body saw of the I2c calls that returned: per read its result
// and a hash of the buffer after it, per delay a mark, and the callbacks.
uint8_t s_buffer[kBufferBytes];
char s_seen[kMaxOps * 5];
size_t s_seenLength;
uint32_t s_delayCallbacks;

uint32_t Hash(const uint8_t* bytes, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
  return h;
}

// A read's result and the hash of the buffer after it, as text.
std::string Noted(uint8_t result, const uint8_t* buffer) {
  const uint32_t h = Hash(buffer, kBufferBytes);
  std::string out(1, static_cast<char>(result));
  return out.append(reinterpret_cast<const char*>(&h), sizeof h);
}

// The same, written where the body may jump away: no object with a
// destructor.
void NoteRead(uint8_t result, const uint8_t* buffer) {
  const uint32_t h = Hash(buffer, kBufferBytes);
  s_seen[s_seenLength++] = static_cast<char>(result);
  memcpy(s_seen + s_seenLength, &h, sizeof h);
  s_seenLength += sizeof h;
}

// The callbacks: a result from the call's address and position; a count.
I2cResult ReadModel(uint8_t address, uint8_t* buffer, uint16_t length, uint32_t calls) {
  (void)buffer;
  (void)length;
  return (I2cResult)((address + calls) % 3u);
}
void DelayModel(uint16_t ms, uint32_t calls) {
  (void)ms;
  (void)calls;
  ++s_delayCallbacks;
}

void I2cStep(const Op& op) {
  const uint8_t* bytes = s_bytes + op.bytesAt;
  switch (op.i2c) {
    case ReadExpect:
      I2c_read_CMockExpectAndReturn(op.line, op.address, NULL, op.length, (I2cResult)op.result);
      break;
    case DelayExpect: I2c_delay_CMockExpect(op.line, op.ms); break;
    case ReadCall: {
      memset(s_buffer, 0, sizeof s_buffer);
      memcpy(s_buffer, bytes, op.count);
      const I2cResult r = I2c_read(op.address, op.result ? NULL : s_buffer, op.length);
      NoteRead((uint8_t)r, s_buffer);
      break;
    }
    case DelayCall:
      I2c_delay(op.ms);
      s_seen[s_seenLength++] = 'd';
      break;
    case ReadRepeat: I2c_read_CMockRepeat(op.line, op.count); break;
    case DelayRepeat: I2c_delay_CMockRepeat(op.line, op.count); break;
    case ReadUnchecked:
      if (op.count == 0) I2c_read_CMockUnchecked_address(op.line);
      if (op.count == 1) I2c_read_CMockUnchecked_buffer(op.line);
      if (op.count == 2) I2c_read_CMockUnchecked_length(op.line);
      break;
    case DelayUnchecked: I2c_delay_CMockUnchecked_ms(op.line); break;
    case ReadContents: I2c_read_CMockContents_buffer(op.line, bytes, op.count); break;
    case ReadOutput: I2c_read_CMockOutput_buffer(op.line, bytes, op.count); break;
    case ReadAnyNumber: I2c_read_CMockAnyNumber((I2cResult)op.result); break;
    case DelayAnyNumber: I2c_delay_CMockAnyNumber(); break;
    case ReadCallback: I2c_read_CMockCallback(op.result ? ReadModel : NULL); break;
    case DelayCallback: I2c_delay_CMockCallback(op.result ? DelayModel : NULL); break;
    case ReadStrict: I2c_read_CMockStrict(); break;
    case DelayStrict: I2c_delay_CMockStrict(); break;
  }
}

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
  MockI2c_Init();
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
      case Op::I2c:
        I2cStep(op);
        break;
    }
  }
  MockLed_Verify();
  MockTimer_Verify();
  MockWide_Verify();
  MockI2c_Verify();
}

Op s_callOnly;
void CallOnly(void) { Call(s_callOnly); }
void VerifyOnly(void) {
  MockLed_Verify();
  MockTimer_Verify();
  MockWide_Verify();
  MockI2c_Verify();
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
std::string Pointer(const void* p) { return Hex((uintptr_t)p, (int)(2 * sizeof p)); }

// An I2c expectation as the model keeps it.
struct I2cRecord {
  uint16_t line;
  int32_t order;
  uint32_t calls, used, unchecked;
  uint8_t address, result;
  uint16_t length, ms;
  bool hasContents, hasOutput;
  std::string contents, output;
};
enum { Read, Delay };
const char* const kI2cName[2] = {"I2c_read", "I2c_delay"};

std::string I2cMessage(int f, const std::string& what) {
  return std::string(": Function '") + kI2cName[f] + "' " + what;
}

// The verdict the runner prints for this body: the one FAIL line, or the
// PASS line; seen gets what the body notes of the I2c calls, and
// delayCallbacks the callbacks of I2c_delay.
std::string ModelVerdict(uint16_t testLine, std::string* seen, uint32_t* delayCallbacks) {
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
  std::vector<I2cRecord> records[2];
  std::deque<size_t> pending[2];
  long latest[2] = {-1, -1};
  uint32_t callsMade[2] = {0, 0};
  bool anyNumber[2] = {false, false}, callback[2] = {false, false};
  uint8_t anyResult = 0;
  uint8_t buffer[kBufferBytes];
  // Returns false with fail set when the operation ends the test.
  auto i2c = [&](const Op& op, std::string* fail) {
    const std::string bytes(reinterpret_cast<const char*>(s_bytes + op.bytesAt), op.count);
    const int f = op.i2c % 2 == 0 || op.i2c == ReadOutput ? Read : Delay;
    auto waiting = [&]() -> I2cRecord* {
      if (latest[f] < 0 || records[f][latest[f]].used != 0) {
        *fail = FailLine(op.line, I2cMessage(f, "has no expectation waiting for an option."));
        return nullptr;
      }
      return &records[f][latest[f]];
    };
    auto store = [&](bool output) {
      I2cRecord* r = waiting();
      if (r == nullptr) return false;
      const std::string what = output ? "output" : "contents";
      if (op.count == 0) {
        *fail = FailLine(op.line, I2cMessage(f, "given no " + what + " for argument 'buffer'."));
        return false;
      }
      const uint32_t need = ((uint32_t)op.count + 4 + 3) / 4 * 4;
      if (need > kCapacity - fill) {
        *fail = FailLine(op.line, ": CMock has run out of memory. Please allocate more.");
        return false;
      }
      fill += need;
      (output ? r->hasOutput : r->hasContents) = true;
      (output ? r->output : r->contents) = bytes;
      return true;
    };
    switch (op.i2c) {
      case ReadExpect:
      case DelayExpect: {
        const uint32_t need = f == Read ? Need(sizeof(I2cReadRecord) + 4) : Need(sizeof(I2cDelayRecord));
        if (kCapacity - fill < need) {
          *fail = FailLine(op.line, ": CMock has run out of memory. Please allocate more.");
          return false;
        }
        fill += need;
        I2cRecord r = {};
        r.line = op.line;
        r.order = ++expectCount;
        r.calls = 1;
        r.address = op.address;
        r.result = op.result;
        r.length = op.length;
        r.ms = op.ms;
        records[f].push_back(r);
        latest[f] = (long)records[f].size() - 1;
        pending[f].push_back(records[f].size() - 1);
        return true;
      }
      case ReadCall:
      case DelayCall: {
        uint8_t* actual = op.result && f == Read ? nullptr : s_buffer;
        if (f == Read) {
          memset(buffer, 0, sizeof buffer);
          memcpy(buffer, s_bytes + op.bytesAt, op.count);
        }
        const uint32_t calls = callsMade[f]++;
        auto done = [&](uint8_t result) {
          if (f == Read) {
            *seen += Noted(result, buffer);
          } else {
            *seen += 'd';
          }
        };
        auto answer = [&]() {
          if (f == Read) return (uint8_t)ReadModel(op.address, nullptr, op.length, calls);
          ++*delayCallbacks;
          return (uint8_t)0;
        };
        if (pending[f].empty()) {
          if (callback[f]) {
            done(answer());
          } else if (anyNumber[f]) {
            done(anyResult);
          } else {
            *fail = FailLine(testLine, I2cMessage(f, "called more times than expected."));
            return false;
          }
          return true;
        }
        I2cRecord& r = records[f][pending[f].front()];
        const int32_t order = (int32_t)((uint32_t)r.order + r.used);
        if (++r.used >= r.calls) pending[f].pop_front();
        ++verifyOrder;
        if (order > verifyOrder) {
          *fail = FailLine(r.line, I2cMessage(f, "called earlier than expected."));
          return false;
        }
        if (order < verifyOrder) {
          *fail = FailLine(r.line, I2cMessage(f, "called later than expected."));
          return false;
        }
        const std::string value = " called with unexpected value for argument '";
        if (f == Delay) {
          if ((r.unchecked & 1u) == 0 && r.ms != op.ms) {
            *fail = FailLine(r.line, ": Expected " + Hex(r.ms, 4) + " Was " + Hex(op.ms, 4) +
                                         ". Function 'I2c_delay'" + value + "ms'.");
            return false;
          }
          done(callback[f] ? answer() : 0);
          return true;
        }
        if ((r.unchecked & 1u) == 0 && r.address != op.address) {
          *fail = FailLine(r.line, ": Expected " + Hex(r.address, 2) + " Was " +
                                       Hex(op.address, 2) + ". Function 'I2c_read'" + value +
                                       "address'.");
          return false;
        }
        if ((r.unchecked & 2u) == 0) {
          const std::string contents =
              ". Function 'I2c_read' called with unexpected contents for argument 'buffer'.";
          if (r.hasContents && actual == nullptr) {
            *fail = FailLine(r.line, ": Actual pointer was NULL" + contents);
            return false;
          }
          if (r.hasContents) {
            for (size_t k = 0; k < r.contents.size(); ++k) {
              if ((uint8_t)r.contents[k] == buffer[k]) continue;
              *fail = FailLine(r.line, (r.contents.size() > 1
                                            ? ": Element " + std::to_string(k) + " Memory Mismatch"
                                            : std::string(": Memory Mismatch")) +
                                           contents);
              return false;
            }
          } else if (!r.hasOutput && actual != nullptr) {
            *fail = FailLine(r.line, ": Expected " + Pointer(nullptr) + " Was " +
                                         Pointer(actual) + ". Function 'I2c_read'" + value +
                                         "buffer'.");
            return false;
          }
        }
        if ((r.unchecked & 4u) == 0 && r.length != op.length) {
          *fail = FailLine(r.line, ": Expected " + Hex(r.length, 4) + " Was " +
                                       Hex(op.length, 4) + ". Function 'I2c_read'" + value +
                                       "length'.");
          return false;
        }
        if (r.hasOutput) {
          if (actual == nullptr) {
            *fail = FailLine(r.line, I2cMessage(f, "called with a null pointer for output "
                                                   "argument 'buffer'."));
            return false;
          }
          memcpy(buffer, r.output.data(), r.output.size());
        }
        done(callback[f] ? answer() : r.result);
        return true;
      }
      case ReadRepeat:
      case DelayRepeat: {
        I2cRecord* r = waiting();
        if (r == nullptr) return false;
        if (op.count == 0 || (uint32_t)r->order + r->calls - 1u != (uint32_t)expectCount) {
          *fail = FailLine(op.line, I2cMessage(f, "repeats only its latest expectation, 1 or "
                                                  "more times."));
          return false;
        }
        r->calls = op.count;
        expectCount = (int32_t)((uint32_t)r->order + op.count - 1u);
        return true;
      }
      case ReadUnchecked:
      case DelayUnchecked: {
        I2cRecord* r = waiting();
        if (r == nullptr) return false;
        r->unchecked |= 1u << (f == Read ? op.count : 0);
        return true;
      }
      case ReadContents: return store(false);
      case ReadOutput: return store(true);
      case ReadAnyNumber:
      case DelayAnyNumber:
        anyNumber[f] = true;
        if (f == Read) anyResult = op.result;
        return true;
      case ReadCallback:
      case DelayCallback:
        callback[f] = op.result != 0;
        return true;
      case ReadStrict:
      case DelayStrict:
        anyNumber[f] = false;
        callback[f] = false;
        return true;
    }
    return true;
  };
  std::string fail;
  for (int i = 0; i < s_opCount; ++i) {
    const Op& op = s_ops[i];
    switch (op.what) {
      case Op::I2c:
        if (!i2c(op, &fail)) return fail;
        break;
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
  for (int f = Read; f <= Delay; ++f) {
    if (pending[f].empty()) continue;
    const I2cRecord& r = records[f][pending[f].front()];
    if (r.calls > 1) {
      return FailLine(r.line, ": Expected " + std::to_string(r.calls) + " Was " +
                                  std::to_string(r.used) + ". Function '" + kI2cName[f] +
                                  "' called less times than repeated.");
    }
    return FailLine(testLine, I2cMessage(f, "called less times than expected."));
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

// count bytes of the input into s_bytes, at op's bytesAt.
void ParseBytes(FuzzInput* in, Op* op) {
  op->bytesAt = s_bytesUsed;
  for (uint16_t k = 0; k < op->count; ++k) s_bytes[s_bytesUsed++] = FuzzByte(in);
}

void ParseI2c(I2cOp what, FuzzInput* in, Op* op) {
  op->i2c = what;
  op->bytesAt = 0;
  switch (what) {
    case ReadExpect:
      op->line = FuzzWord(in);
      op->address = FuzzByte(in);
      op->length = FuzzWord(in);
      op->result = FuzzByte(in) % 3;
      break;
    case DelayExpect:
      op->line = FuzzWord(in);
      op->ms = FuzzWord(in);
      break;
    case ReadCall:
      op->address = FuzzByte(in);
      op->result = FuzzByte(in) & 1;
      op->length = FuzzWord(in);
      op->count = FuzzByte(in);
      ParseBytes(in, op);
      break;
    case DelayCall: op->ms = FuzzWord(in); break;
    case ReadRepeat:
    case DelayRepeat:
      op->line = FuzzWord(in);
      op->count = FuzzByte(in);
      break;
    case ReadUnchecked:
      op->line = FuzzWord(in);
      op->count = FuzzByte(in) % 3;
      break;
    case DelayUnchecked: op->line = FuzzWord(in); break;
    case ReadContents:
    case ReadOutput:
      op->line = FuzzWord(in);
      op->count = FuzzByte(in);
      ParseBytes(in, op);
      break;
    case ReadAnyNumber: op->result = FuzzByte(in) % 3; break;
    case ReadCallback:
    case DelayCallback: op->result = FuzzByte(in) & 1; break;
    default: break;
  }
}

void Parse(FuzzInput* in) {
  s_opCount = 0;
  s_bytesUsed = 0;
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
        if ((b & 0x0F) >= 8) {
          op.what = Op::I2c;
          ParseI2c((I2cOp)(FuzzByte(in) & 0x0F), in, &op);
          break;
        }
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
  std::string modelSeen;
  uint32_t modelDelayCallbacks = 0;
  const std::string model =
      ModelVerdict((uint16_t)testLine, &modelSeen, &modelDelayCallbacks);

  s_seenLength = 0;
  s_delayCallbacks = 0;
  FuzzCaptureBegin();
  FuzzProtect(TestBody);
  MockLed_Destroy();
  MockTimer_Destroy();
  MockWide_Destroy();
  MockI2c_Destroy();
  UnityConcludeTest();
  const std::string out = FuzzCaptureEnd();
  if (out != model) FuzzPropertyFailed("verdict", model, out);
  const std::string seen(s_seen, s_seenLength);
  if (seen != modelSeen) FuzzPropertyFailed("I2c results and buffers", modelSeen, seen);
  if (s_delayCallbacks != modelDelayCallbacks) {
    FuzzPropertyFailed("I2c_delay callbacks", std::to_string(modelDelayCallbacks),
                       std::to_string(s_delayCallbacks));
  }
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
