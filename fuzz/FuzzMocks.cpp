// The mock modules against an independent model of the verdict: an
// arbitrary interleaving of the five expectation functions and the five
// mocked calls (any ms, any lines, bulk recording up to exhaustion, a set
// GlobalOrderError), then the verify steps, all in one protected region as
// the runner has it; then the destroy steps and the conclusion of the test.
// Properties: the output equals the model's byte for byte (the one FAIL
// line, or the PASS line), and after destroy the mocks are clean: empty
// arena, numbering at 0, no order error, every queue empty.
//
// The sensor example's I2c mock, generated with the options, joins them:
// I2c_read (an address, a buffer, a length and a result) and I2c_delay
// (an ms) with every option (repeat, unchecked, contents, output) and
// mode (any number, callback, strict), against the same model, which also
// predicts each read's result and the bytes left in the buffer.
//
// Input: the test's line (4 bytes), then operations: a byte (kind and
// operation), and per operation its line, ms or count. Operation bytes:
// 0x00-0x5F expect, 0x60-0x9F call, 0xA0-0xCF an I2c operation (low
// nibble), 0xD0-0xDF bulk expect, 0xE0-0xEF reserve arena bytes, 0xF0 set
// GlobalOrderError, 0xF1-0xFF reserve nearly all of the arena; otherwise
// the low nibble modulo 5 picks the function.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <deque>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "MockI2c.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "cmock.h"
#include "unity.h"

namespace {

const char* const kFile = "test/TestFuzz.c";
const char* const kName = "test_Mocks";
const uint32_t kCapacity = 32768;  // the arena's fixed capacity

enum Kind { LedInit, LedOn, LedOff, TimerInit, TimerWait, KindCount };
const char* const kFunction[KindCount] = {"Led_init", "Led_on", "Led_off",
                                          "Timer_init", "Timer_wait"};
// Arena bytes per record: the link word and the record, rounded to 4.
// The records are {UnityLine, int32_t} and {UnityLine, int32_t, uint16_t}:
// 8 and 12 bytes with this ABI's alignment.
const uint32_t kNeed[KindCount] = {12, 12, 12, 12, 16};

// The I2c operations, by the low nibble of 0xA0-0xCF.
enum I2cOp {
  ReadExpect, DelayExpect, ReadCall, DelayCall, ReadRepeat, DelayRepeat,
  ReadUnchecked, DelayUnchecked, ReadContents, ReadOutput, ReadAnyNumber,
  DelayAnyNumber, ReadCallback, DelayCallback, ReadStrict, DelayStrict
};
// Arena bytes per I2c record with this ABI (link word included): the
// read's record holds its arguments, result, options and two contents.
const uint32_t kReadNeed = 60;
const uint32_t kDelayNeed = 28;
const size_t kBufferBytes = 256;

// One operation of the test body.
struct Op {
  enum { Expect, Call, Bulk, Reserve, OrderError, I2c } what;
  Kind kind;
  uint16_t line;
  uint16_t ms;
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
  MockI2c_Init();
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
      case Op::I2c:
        I2cStep(op);
        break;
    }
  }
  MockLed_Verify();
  MockTimer_Verify();
  MockI2c_Verify();
}

Kind s_callKind;
void CallOnly(void) { Call(s_callKind, 0); }
void VerifyOnly(void) {
  MockLed_Verify();
  MockTimer_Verify();
  MockI2c_Verify();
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

std::string Hex8(uint8_t v) { return Hex16(v).erase(2, 2); }

std::string Pointer(const void* p) {
  char text[40];
  snprintf(text, sizeof text, "0x%0*llX", (int)(2 * sizeof p),
           (unsigned long long)(uintptr_t)p);
  return text;
}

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
        const uint32_t need = f == Read ? kReadNeed : kDelayNeed;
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
            *fail = FailLine(r.line, ": Expected " + Hex16(r.ms) + " Was " + Hex16(op.ms) +
                                         ". Function 'I2c_delay'" + value + "ms'.");
            return false;
          }
          done(callback[f] ? answer() : 0);
          return true;
        }
        if ((r.unchecked & 1u) == 0 && r.address != op.address) {
          *fail = FailLine(r.line, ": Expected " + Hex8(r.address) + " Was " +
                                       Hex8(op.address) + ". Function 'I2c_read'" + value +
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
          *fail = FailLine(r.line, ": Expected " + Hex16(r.length) + " Was " +
                                       Hex16(op.length) + ". Function 'I2c_read'" + value +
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
        if (op.kind == TimerWait) op.ms = FuzzWord(in);
        break;
      case 6: case 7: case 8: case 9:
        op.what = Op::Call;
        if (op.kind == TimerWait) op.ms = FuzzWord(in);
        break;
      case 10: case 11: case 12:
        op.what = Op::I2c;
        ParseI2c((I2cOp)(b & 0x0F), in, &op);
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
        if (op.what == Op::Reserve) op.count = (uint16_t)(32768 - 4 * (b & 0x0F) - 4 * FuzzByte(in));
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
