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
// all four functions, I2c_write (an address, data, a length and a result),
// I2c_read (an address, a buffer, a length and a result), I2c_status (a
// pointer to a struct) and I2c_delay (an ms), each with every option it
// has (repeat, unchecked for each argument, contents, output, a range on
// a length or on ms, at least and between counts of calls, a stretch; the
// last four each in a block of its own) and every
// mode (any number, callback, strict), against the same model, which also
// predicts each result, the bytes left in the buffer or status array, and
// the callbacks.
//
// Input: the test's line (4 bytes), then operations: a byte (kind and
// operation), and per operation its line, arguments or count. Operation
// bytes: 0x00-0x5F expect, 0x60-0xCF call, 0xD0-0xDF bulk expect,
// 0xE0-0xEF reserve arena bytes, 0xF0 set GlobalOrderError, 0xF1-0xF7
// reserve nearly all of the arena, 0xF8-0xFF an I2c operation (the next
// byte, see PickI2c); the low nibble modulo 7 picks the function. Arguments: ms a word; Wide_put a value (8 bytes), a text (a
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

// The I2c functions, in the header's order, and what a test body does
// with one of them: record an expectation, call it, or use an option or a
// mode on it.
enum I2cFunction { Write, Read, Status, Delay, I2cFunctions };
const char* const kI2cName[I2cFunctions] = {"I2c_write", "I2c_read", "I2c_status", "I2c_delay"};
enum I2cAction {
  ActExpect, ActCall, ActRepeat, ActUnchecked, ActContents, ActOutput, ActAnyNumber,
  ActCallback, ActStrict, ActRange, ActAtLeast, ActBetween, ActWithinNext
};
// Arena bytes of one expectation of each I2c function, and of the block
// that its first option adds: measured once at start-up, since the
// layouts are the compiler's.
uint32_t s_i2cNeed[I2cFunctions];
uint32_t s_i2cOptionsNeed[I2cFunctions];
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
                   // unchecked argument, the bytes given or, for I2c_status,
                   // the elements given
  I2cFunction fn;
  I2cAction act;
  uint8_t address;
  uint8_t result;   // an expectation's result, the any-number result, or
                    // 1 to set a callback
  uint8_t pointer;  // 1: the pointer argument is the body's buffer, else null
  uint16_t length;
  uint16_t low, high;  // a range's ends
  size_t bytesAt;   // into s_bytes: the contents, output or call's buffer
};

const int kMaxOps = 512;
Op s_ops[kMaxOps];
int s_opCount;
uint8_t s_bytes[kMaxOps * kBufferBytes];
size_t s_bytesUsed;

// What the body saw of the I2c calls that returned: per write its result,
// per read its result and a hash of the buffer after it, per status a mark
// and a hash of the status array after it, per delay a mark; and the
// callbacks of I2c_status and I2c_delay.
uint8_t s_buffer[kBufferBytes];               // I2c_write's data, I2c_read's buffer
I2cStatus s_status[kBufferBytes / sizeof(I2cStatus)];  // I2c_status's status
const uint32_t kStatusElements = sizeof s_status / sizeof s_status[0];
char s_seen[kMaxOps * 5];
size_t s_seenLength;
uint32_t s_callbacks;

uint32_t Hash(const uint8_t* bytes, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
  return h;
}

// A mark and the hash of a buffer after a call, as text.
std::string Noted(uint8_t mark, const uint8_t* buffer) {
  const uint32_t h = Hash(buffer, kBufferBytes);
  std::string out(1, static_cast<char>(mark));
  return out.append(reinterpret_cast<const char*>(&h), sizeof h);
}

// The same, written where the body may jump away: no object with a
// destructor.
void NoteBuffer(uint8_t mark, const void* buffer) {
  const uint32_t h = Hash((const uint8_t*)buffer, kBufferBytes);
  s_seen[s_seenLength++] = static_cast<char>(mark);
  memcpy(s_seen + s_seenLength, &h, sizeof h);
  s_seenLength += sizeof h;
}

// The callbacks: a result from the call's arguments and position; a mark
// in the status; a count.
I2cResult WriteModel(uint8_t address, const uint8_t* data, uint16_t length, uint32_t calls) {
  (void)data;
  return (I2cResult)((address + length + calls) % 3u);
}
I2cResult ReadModel(uint8_t address, uint8_t* buffer, uint16_t length, uint32_t calls) {
  (void)buffer;
  (void)length;
  return (I2cResult)((address + calls) % 3u);
}
void StatusModel(I2cStatus* status, uint32_t calls) {
  if (status != NULL) status->Errors = (uint8_t)calls;
  ++s_callbacks;
}
void DelayModel(uint16_t ms, uint32_t calls) {
  (void)ms;
  (void)calls;
  ++s_callbacks;
}

void I2cExpect(const Op& op) {
  switch (op.fn) {
    case Write:
      I2c_write_CMockExpectAndReturn(op.line, op.address, op.pointer ? s_buffer : NULL,
                                     op.length, (I2cResult)op.result);
      break;
    case Read:
      I2c_read_CMockExpectAndReturn(op.line, op.address, NULL, op.length, (I2cResult)op.result);
      break;
    case Status: I2c_status_CMockExpect(op.line, op.pointer ? s_status : NULL); break;
    default: I2c_delay_CMockExpect(op.line, op.ms); break;
  }
}

void I2cCall(const Op& op, const uint8_t* bytes) {
  switch (op.fn) {
    case Write: {
      memset(s_buffer, 0, sizeof s_buffer);
      memcpy(s_buffer, bytes, op.count);
      const I2cResult r = I2c_write(op.address, op.pointer ? s_buffer : NULL, op.length);
      s_seen[s_seenLength++] = static_cast<char>(r);
      break;
    }
    case Read: {
      memset(s_buffer, 0, sizeof s_buffer);
      memcpy(s_buffer, bytes, op.count);
      const I2cResult r = I2c_read(op.address, op.pointer ? s_buffer : NULL, op.length);
      NoteBuffer((uint8_t)r, s_buffer);
      break;
    }
    case Status:
      memset(s_status, 0, sizeof s_status);
      memcpy(s_status, bytes, op.count);
      I2c_status(op.pointer ? s_status : NULL);
      NoteBuffer('s', s_status);
      break;
    default:
      I2c_delay(op.ms);
      s_seen[s_seenLength++] = 'd';
      break;
  }
}

// A stretch's span: its byte, 255 standing for the widest.
uint32_t Span(const Op& op) { return op.low == 255 ? 0xFFFFFFFFu : op.low; }

void I2cUnchecked(const Op& op) {
  switch (op.fn * 3 + op.count) {
    case Write * 3 + 0: I2c_write_CMockUnchecked_address(op.line); break;
    case Write * 3 + 1: I2c_write_CMockUnchecked_data(op.line); break;
    case Write * 3 + 2: I2c_write_CMockUnchecked_length(op.line); break;
    case Read * 3 + 0: I2c_read_CMockUnchecked_address(op.line); break;
    case Read * 3 + 1: I2c_read_CMockUnchecked_buffer(op.line); break;
    case Read * 3 + 2: I2c_read_CMockUnchecked_length(op.line); break;
    case Status * 3: I2c_status_CMockUnchecked_status(op.line); break;
    default: I2c_delay_CMockUnchecked_ms(op.line); break;
  }
}

void I2cStep(const Op& op) {
  const uint8_t* bytes = s_bytes + op.bytesAt;
  const I2cStatus* elements = (const I2cStatus*)(const void*)bytes;
  switch (op.act * I2cFunctions + op.fn) {
    case ActExpect * I2cFunctions + Write:
    case ActExpect * I2cFunctions + Read:
    case ActExpect * I2cFunctions + Status:
    case ActExpect * I2cFunctions + Delay: I2cExpect(op); break;
    case ActCall * I2cFunctions + Write:
    case ActCall * I2cFunctions + Read:
    case ActCall * I2cFunctions + Status:
    case ActCall * I2cFunctions + Delay: I2cCall(op, bytes); break;
    case ActRepeat * I2cFunctions + Write: I2c_write_CMockRepeat(op.line, op.count); break;
    case ActRepeat * I2cFunctions + Read: I2c_read_CMockRepeat(op.line, op.count); break;
    case ActRepeat * I2cFunctions + Status: I2c_status_CMockRepeat(op.line, op.count); break;
    case ActRepeat * I2cFunctions + Delay: I2c_delay_CMockRepeat(op.line, op.count); break;
    case ActUnchecked * I2cFunctions + Write:
    case ActUnchecked * I2cFunctions + Read:
    case ActUnchecked * I2cFunctions + Status:
    case ActUnchecked * I2cFunctions + Delay: I2cUnchecked(op); break;
    case ActContents * I2cFunctions + Write:
      I2c_write_CMockContents_data(op.line, bytes, op.count);
      break;
    case ActContents * I2cFunctions + Read:
      I2c_read_CMockContents_buffer(op.line, bytes, op.count);
      break;
    case ActContents * I2cFunctions + Status:
      I2c_status_CMockContents_status(op.line, elements, op.count);
      break;
    case ActOutput * I2cFunctions + Read: I2c_read_CMockOutput_buffer(op.line, bytes, op.count); break;
    case ActOutput * I2cFunctions + Status:
      I2c_status_CMockOutput_status(op.line, elements, op.count);
      break;
    case ActAnyNumber * I2cFunctions + Write: I2c_write_CMockAnyNumber((I2cResult)op.result); break;
    case ActAnyNumber * I2cFunctions + Read: I2c_read_CMockAnyNumber((I2cResult)op.result); break;
    case ActAnyNumber * I2cFunctions + Status: I2c_status_CMockAnyNumber(); break;
    case ActAnyNumber * I2cFunctions + Delay: I2c_delay_CMockAnyNumber(); break;
    case ActCallback * I2cFunctions + Write: I2c_write_CMockCallback(op.result ? WriteModel : NULL); break;
    case ActCallback * I2cFunctions + Read: I2c_read_CMockCallback(op.result ? ReadModel : NULL); break;
    case ActCallback * I2cFunctions + Status: I2c_status_CMockCallback(op.result ? StatusModel : NULL); break;
    case ActCallback * I2cFunctions + Delay: I2c_delay_CMockCallback(op.result ? DelayModel : NULL); break;
    case ActStrict * I2cFunctions + Write: I2c_write_CMockStrict(); break;
    case ActStrict * I2cFunctions + Read: I2c_read_CMockStrict(); break;
    case ActStrict * I2cFunctions + Status: I2c_status_CMockStrict(); break;
    case ActStrict * I2cFunctions + Delay: I2c_delay_CMockStrict(); break;
    case ActRange * I2cFunctions + Write: I2c_write_CMockRange_length(op.line, op.low, op.high); break;
    case ActRange * I2cFunctions + Read: I2c_read_CMockRange_length(op.line, op.low, op.high); break;
    case ActRange * I2cFunctions + Delay: I2c_delay_CMockRange_ms(op.line, op.low, op.high); break;
    case ActAtLeast * I2cFunctions + Write: I2c_write_CMockAtLeast(op.line, op.low); break;
    case ActAtLeast * I2cFunctions + Read: I2c_read_CMockAtLeast(op.line, op.low); break;
    case ActAtLeast * I2cFunctions + Status: I2c_status_CMockAtLeast(op.line, op.low); break;
    case ActAtLeast * I2cFunctions + Delay: I2c_delay_CMockAtLeast(op.line, op.low); break;
    case ActBetween * I2cFunctions + Write: I2c_write_CMockBetween(op.line, op.low, op.high); break;
    case ActBetween * I2cFunctions + Read: I2c_read_CMockBetween(op.line, op.low, op.high); break;
    case ActBetween * I2cFunctions + Status: I2c_status_CMockBetween(op.line, op.low, op.high); break;
    case ActBetween * I2cFunctions + Delay: I2c_delay_CMockBetween(op.line, op.low, op.high); break;
    case ActWithinNext * I2cFunctions + Write: I2c_write_CMockWithinNext(op.line, Span(op)); break;
    case ActWithinNext * I2cFunctions + Read: I2c_read_CMockWithinNext(op.line, Span(op)); break;
    case ActWithinNext * I2cFunctions + Status: I2c_status_CMockWithinNext(op.line, Span(op)); break;
    case ActWithinNext * I2cFunctions + Delay: I2c_delay_CMockWithinNext(op.line, Span(op)); break;
    default: break;  // the parser makes no other pair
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

// An unsigned value as a generated mock prints it: hex at its width, then
// the decimal value.
std::string Unsigned(uint64_t v, int width) {
  return Hex(v, 2 * width) + " (" + std::to_string(v) + ")";
}

// The gains as the framework's float printer spells them.
const char* const kGainText[] = {"nan", "0", "-0", "inf", "1.5", "1.5000001"};

std::string Pointer(const void* p) { return Hex((uintptr_t)p, (int)(2 * sizeof p)); }

// What a generated mock adds after the message of a pointer compared by
// address.
std::string ByAddress(const char* function, const char* argument, bool options) {
  const std::string option =
      std::string("BT_RECORD(") + function + ", Contents_" + argument + ", ...)";
  return options ? " Compared by address; " + option + " compares what it points to."
                 : " Compared by address; a mock made with OPTIONS compares what it points "
                   "to, with " + option + ".";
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
  // MockWide is generated: unsigned values in hex and decimal, signed ones
  // in decimal, floats by the float printer.
  auto unsignedValues = [](uint64_t e, uint64_t a, int width) {
    return " Expected " + Unsigned(e, width) + " Was " + Unsigned(a, width);
  };
  if (kind == TimerWait && expected.ms != actual.ms) {
    return report(numbers(expected.ms, actual.ms, 4), "ms");
  }
  if (kind == WidePut) {
    if (expected.value != actual.value) {
      return report(unsignedValues(expected.value, actual.value, 8), "value");
    }
    const char* e = kTexts[expected.text];
    const char* a = kTexts[actual.text];
    if ((e == nullptr) != (a == nullptr) || (e != nullptr && strcmp(e, a) != 0)) {
      return report(" Expected " + Quoted(e) + " Was " + Quoted(a), "name");
    }
    if (expected.pair.tag != actual.pair.tag) {
      return report(unsignedValues(expected.pair.tag, actual.pair.tag, 1), "pair.tag");
    }
    if (expected.pair.level != actual.pair.level) {
      return report(" Expected " + std::to_string(expected.pair.level) + " Was " +
                        std::to_string(actual.pair.level),
                    "pair.level");
    }
  }
  if (kind == WideGet) {
    if (expected.ms != actual.ms) {
      return report(numbers(expected.ms, actual.ms, 2 * (int)sizeof(void*)), "handle") +
             ByAddress("Wide_get", "handle", false);
    }
    // Equal values match, both zeros alike; NaN matches only NaN.
    const float e = kGains[expected.gain];
    const float a = kGains[actual.gain];
    if (std::isnan(e) ? !std::isnan(a) : !(e == a)) {
      return report(std::string(" Expected ") + kGainText[expected.gain] + " Was " +
                        kGainText[actual.gain],
                    "gain");
    }
  }
  return "";
}

// What the Wide_get calls that got through return, by the model.
std::vector<int64_t> s_modelReturned;


// An I2c expectation as the model keeps it.
struct I2cRecord {
  uint16_t line;
  int32_t order;
  uint32_t calls, used, unchecked;
  uint8_t address, result, pointer;
  uint16_t length, ms;
  bool hasOptions, hasContents, hasOutput;
  std::string contents, output;
  std::vector<std::pair<uint16_t, uint16_t>> ranges;  // of the length, or of ms
  uint32_t fewest;  // a count of calls: its fewest; 0 for none
  uint32_t span;    // a stretch: the expectations it spans; 0 for none
};

// The out-of-memory report of every mock but the shipped pair: what the
// block needed and what the arena had left.
std::string OutOfMemory(uint32_t need, uint32_t left) {
  return ": CMock has run out of memory. Please allocate more. Needed " + std::to_string(need) +
         " bytes, " + std::to_string(left) + " free.";
}

std::string I2cMessage(int f, const std::string& what) {
  return std::string(": Function '") + kI2cName[f] + "' " + what;
}

// The pointer argument of each I2c function, with its element's size
// (none for I2c_delay), and the arguments in the order they are checked.
const char* const kPointerName[I2cFunctions] = {"data", "buffer", "status", ""};
const uint32_t kElementSize[I2cFunctions] = {1, 1, sizeof(I2cStatus), 0};

// The verdict the runner prints for this body: the one FAIL line, or the
// PASS line; seen gets what the body notes of the I2c calls, and
// callbacks the callbacks of I2c_status and I2c_delay.
std::string ModelVerdict(uint16_t testLine, std::string* seen, uint32_t* callbacks) {
  s_modelReturned.clear();
  std::deque<Pending> queue[KindCount];
  int32_t expectCount = 0, verifyOrder = 0;
  uint32_t fill = 0;
  bool orderError = false;
  auto record = [&](Kind kind, const Op& op, std::string* fail) {
    if (kCapacity - fill < kNeed[kind]) {
      // MockWide is generated; MockLed and MockTimer keep the shipped text.
      *fail = FailLine(op.line, kind == WidePut || kind == WideGet
                                    ? OutOfMemory(kNeed[kind], kCapacity - fill)
                                    : ": CMock has run out of memory. Please allocate more.");
      return false;
    }
    fill += kNeed[kind];
    queue[kind].push_back(Pending{op.line, ++expectCount, op});
    return true;
  };
  std::vector<I2cRecord> records[I2cFunctions];
  std::deque<size_t> pending[I2cFunctions];
  long latest[I2cFunctions] = {-1, -1, -1, -1};
  uint32_t callsMade[I2cFunctions] = {};
  bool anyNumber[I2cFunctions] = {}, callback[I2cFunctions] = {};
  uint8_t anyResult[I2cFunctions] = {};
  uint8_t buffer[kBufferBytes];  // the call's buffer, data or status array
  // A generated mock's order report: the oldest pending expectation of the
  // generated modules (MockWide and MockI2c; the shipped pair take no
  // part), then this call's arguments.
  auto outOfOrder = [&](const char* function, bool early, const std::string& arguments) {
    int32_t best = INT32_MAX;
    std::string next;
    auto consider = [&](int32_t order, const char* name, uint16_t line) {
      if (order >= best) return;
      best = order;
      next = std::string(" Next expected: '") + name + "' recorded at line " +
             std::to_string(line) + ".";
    };
    for (int kind = WidePut; kind <= WideGet; ++kind) {
      if (!queue[kind].empty()) {
        consider(queue[kind].front().order, kFunction[kind], queue[kind].front().line);
      }
    }
    for (int g = Write; g < I2cFunctions; ++g) {
      if (pending[g].empty()) continue;
      const I2cRecord& q = records[g][pending[g].front()];
      consider((int32_t)((uint32_t)q.order + q.used), kI2cName[g], q.line);
    }
    return std::string(": Function '") + function + "' called " + (early ? "earlier" : "later") +
           " than expected." + next + " This call: " + arguments + ".";
  };
  // Returns false with fail set when the operation ends the test.
  auto i2c = [&](const Op& op, std::string* fail) {
    const int f = op.fn;
    const uint32_t size = kElementSize[f];
    // The record an option applies to, its options block made by the
    // first option.
    auto waiting = [&]() -> I2cRecord* {
      if (latest[f] < 0 || records[f][latest[f]].used != 0) {
        *fail = FailLine(op.line, I2cMessage(f, "has no expectation waiting for an option."));
        return nullptr;
      }
      I2cRecord* r = &records[f][latest[f]];
      if (!r->hasOptions) {
        if (kCapacity - fill < s_i2cOptionsNeed[f]) {
          *fail = FailLine(op.line, OutOfMemory(s_i2cOptionsNeed[f], kCapacity - fill));
          return nullptr;
        }
        fill += s_i2cOptionsNeed[f];
        r->hasOptions = true;
      }
      return r;
    };
    auto store = [&](bool output) {
      I2cRecord* r = waiting();
      if (r == nullptr) return false;
      const std::string what = output ? "output" : "contents";
      if (op.count == 0) {
        *fail = FailLine(op.line, I2cMessage(f, "given no " + what + " for argument '" +
                                                    kPointerName[f] + "'."));
        return false;
      }
      const uint32_t need = (op.count * size + 4 + 3) / 4 * 4;
      if (need > kCapacity - fill) {
        *fail = FailLine(op.line, OutOfMemory(need, kCapacity - fill));
        return false;
      }
      fill += need;
      (output ? r->hasOutput : r->hasContents) = true;
      (output ? r->output : r->contents) =
          std::string(reinterpret_cast<const char*>(s_bytes + op.bytesAt), op.count * size);
      return true;
    };
    switch (op.act) {
      case ActExpect: {
        if (kCapacity - fill < s_i2cNeed[f]) {
          *fail = FailLine(op.line, OutOfMemory(s_i2cNeed[f], kCapacity - fill));
          return false;
        }
        fill += s_i2cNeed[f];
        I2cRecord r = {};
        r.line = op.line;
        r.order = ++expectCount;
        r.calls = 1;
        r.address = op.address;
        r.result = op.result;
        r.pointer = op.pointer;
        r.length = op.length;
        r.ms = op.ms;
        records[f].push_back(r);
        latest[f] = (long)records[f].size() - 1;
        pending[f].push_back(records[f].size() - 1);
        return true;
      }
      case ActCall: {
        // The body's buffer for the call, by its address, or null.
        const void* body = f == Status ? (const void*)s_status : (const void*)s_buffer;
        const void* actual = op.pointer ? body : nullptr;
        memset(buffer, 0, sizeof buffer);
        memcpy(buffer, s_bytes + op.bytesAt, op.count);
        const uint32_t calls = callsMade[f]++;
        auto done = [&](uint8_t result) {
          if (f == Write) *seen += (char)result;
          if (f == Read) *seen += Noted(result, buffer);
          if (f == Status) *seen += Noted('s', buffer);
          if (f == Delay) *seen += 'd';
        };
        // What the callback does: a result, or a mark in the status.
        auto answer = [&]() -> uint8_t {
          if (f == Write) return (uint8_t)WriteModel(op.address, nullptr, op.length, calls);
          if (f == Read) return (uint8_t)ReadModel(op.address, nullptr, op.length, calls);
          if (f == Status && actual != nullptr) buffer[1] = (uint8_t)calls;  // its Errors
          ++*callbacks;
          return 0;
        };
        // A count that has served its fewest and whose turn has passed
        // gives way to the next record.
        while (!pending[f].empty()) {
          const I2cRecord& q = records[f][pending[f].front()];
          if (q.fewest == 0 || q.used < q.fewest || verifyOrder == q.order) break;
          pending[f].pop_front();
        }
        if (pending[f].empty()) {
          if (callback[f]) {
            done(answer());
          } else if (anyNumber[f]) {
            done(anyResult[f]);
          } else {
            *fail = FailLine(testLine, I2cMessage(f, "called more times than expected."));
            return false;
          }
          return true;
        }
        I2cRecord& r = records[f][pending[f].front()];
        int32_t order = (int32_t)((uint32_t)r.order + r.used);
        std::string note;
        if (r.fewest != 0) {
          // Its calls after the first keep its one number.
          if (r.used != 0) --verifyOrder;
          order = r.order;
        } else if (r.span != 0) {
          // Its one call takes no number: it must come within the stretch.
          const uint64_t end = (uint64_t)(uint32_t)r.order + r.span;
          const int32_t last = end > (uint64_t)INT32_MAX ? INT32_MAX : (int32_t)end;
          const int32_t now = verifyOrder--;
          order = now;
          if (now < r.order) {
            order = now + 1;
            note = " Its stretch opens after call " + std::to_string(r.order) + ".";
          } else if (now > last) {
            order = now - 1;
            note = " Its stretch closed at call " + std::to_string((uint64_t)last + 1) + ".";
          }
        }
        if (++r.used >= r.calls) pending[f].pop_front();
        ++verifyOrder;
        if (order != verifyOrder) {
          std::string arguments;
          if (f == Write || f == Read) {
            arguments = "address " + Unsigned(op.address, 1) + ", " + kPointerName[f] + " " +
                        Pointer(actual) + ", length " + Unsigned(op.length, 2);
          } else if (f == Status) {
            arguments = "status " + Pointer(actual);
          } else {
            arguments = "ms " + Unsigned(op.ms, 2);
          }
          *fail = FailLine(r.line, outOfOrder(kI2cName[f], order > verifyOrder, arguments) + note);
          return false;
        }
        const std::string function = std::string(". Function '") + kI2cName[f] + "'";
        const std::string value = function + " called with unexpected value for argument '";
        // The checks in the header's order of the arguments, each but
        // those left unchecked.
        auto number = [&](uint32_t bit, uint32_t e, uint32_t a, int width, const char* name) {
          // A range replaces the comparison of the argument it is set on:
          // the length, or ms; each range set applies, in turn.
          const bool ranged = std::string(name) == "length" || std::string(name) == "ms";
          if ((r.unchecked & bit) != 0 && ranged) {
            for (const auto& range : r.ranges) {
              if (a >= range.first && a <= range.second) continue;
              *fail = FailLine(r.line, ": Expected In Range " + std::to_string(range.first) +
                                           " To " + std::to_string(range.second) + " Was " +
                                           std::to_string(a) + function +
                                           " called with a value out of range for argument '" +
                                           name + "'.");
              return false;
            }
            return true;
          }
          if ((r.unchecked & bit) != 0 || e == a) return true;
          *fail = FailLine(r.line, ": Expected " + Unsigned(e, width) + " Was " +
                                       Unsigned(a, width) + value + name + "'.");
          return false;
        };
        auto pointer = [&](uint32_t bit) {
          if ((r.unchecked & bit) != 0) return true;
          const std::string contents = function + " called with unexpected contents for argument '" +
                                       kPointerName[f] + "'.";
          if (r.hasContents && actual == nullptr) {
            *fail = FailLine(r.line, ": Actual pointer was NULL" + contents);
            return false;
          }
          if (r.hasContents) {
            // The first differing element, and in a status its first
            // differing member, each value at its width.
            struct Member {
              const char* name;
              uint32_t at, width;
            };
            const Member bytes[] = {{nullptr, 0, 1}};
            const Member status[] = {{"Busy", offsetof(I2cStatus, Busy), 1},
                                     {"Errors", offsetof(I2cStatus, Errors), 1},
                                     {"ClockKHz", offsetof(I2cStatus, ClockKHz), 2}};
            const Member* members = f == Status ? status : bytes;
            const size_t memberCount = f == Status ? 3 : 1;
            const size_t count = r.contents.size() / size;
            for (size_t k = 0; k < count; ++k) {
              for (size_t m = 0; m < memberCount; ++m) {
                uint16_t e = 0, a = 0;
                memcpy(&e, r.contents.data() + k * size + members[m].at, members[m].width);
                memcpy(&a, buffer + k * size + members[m].at, members[m].width);
                if (e == a) continue;
                std::string place = count > 1 ? " Element " + std::to_string(k) : "";
                if (members[m].name != nullptr) place += std::string(" Member '") + members[m].name + "'";
                *fail = FailLine(r.line, ":" + place + " Expected " +
                                             Unsigned(e, (int)members[m].width) + " Was " +
                                             Unsigned(a, (int)members[m].width) + contents);
                return false;
              }
            }
            return true;
          }
          const void* expected = r.pointer ? body : nullptr;
          if (r.hasOutput || expected == actual) return true;
          *fail = FailLine(r.line, ": Expected " + Pointer(expected) + " Was " + Pointer(actual) +
                                       value + kPointerName[f] + "'." +
                                       ByAddress(kI2cName[f], kPointerName[f], true));
          return false;
        };
        auto output = [&]() {
          if (!r.hasOutput) return true;
          if (actual == nullptr) {
            *fail = FailLine(r.line, I2cMessage(f, std::string("called with a null pointer for "
                                                               "output argument '") +
                                                       kPointerName[f] + "'."));
            return false;
          }
          memcpy(buffer, r.output.data(), r.output.size());
          return true;
        };
        switch (f) {
          case Write:
          case Read:
            if (!number(1u, r.address, op.address, 1, "address") || !pointer(2u) ||
                !number(4u, r.length, op.length, 2, "length") || !output()) {
              return false;
            }
            done(callback[f] ? answer() : r.result);
            return true;
          case Status:
            if (!pointer(1u) || !output()) return false;
            if (callback[f]) answer();
            done(0);
            return true;
          default:
            if (!number(1u, r.ms, op.ms, 2, "ms")) return false;
            if (callback[f]) answer();
            done(0);
            return true;
        }
      }
      case ActRepeat: {
        I2cRecord* r = waiting();
        if (r == nullptr) return false;
        if (op.count == 0 || (uint32_t)r->order + r->calls - 1u != (uint32_t)expectCount ||
            r->fewest != 0 || r->span != 0) {
          *fail = FailLine(op.line, I2cMessage(f, "repeats only its latest expectation, 1 or "
                                                  "more times."));
          return false;
        }
        r->calls = op.count;
        expectCount = (int32_t)((uint32_t)r->order + op.count - 1u);
        return true;
      }
      case ActUnchecked: {
        I2cRecord* r = waiting();
        if (r == nullptr) return false;
        r->unchecked |= 1u << op.count;
        return true;
      }
      case ActContents: return store(false);
      case ActOutput: return store(true);
      case ActAnyNumber:
        anyNumber[f] = true;
        anyResult[f] = op.result;
        return true;
      case ActCallback:
        callback[f] = op.result != 0;
        return true;
      case ActStrict:
        anyNumber[f] = false;
        callback[f] = false;
        return true;
      case ActRange: {
        I2cRecord* r = waiting();
        if (r == nullptr) return false;
        const uint32_t need = (sizeof(CMock_Extra) + 4 + 3) / 4 * 4;
        if (need > kCapacity - fill) {
          *fail = FailLine(op.line, OutOfMemory(need, kCapacity - fill));
          return false;
        }
        fill += need;
        r->unchecked |= f == Delay ? 1u : 4u;
        r->ranges.emplace_back(op.low, op.high);
        return true;
      }
      case ActAtLeast:
      case ActBetween:
      case ActWithinNext: {
        I2cRecord* r = waiting();
        if (r == nullptr) return false;
        const bool stretch = op.act == ActWithinNext;
        const uint32_t fewest = op.low;
        const uint32_t most = op.act == ActAtLeast ? 0xFFFFFFFFu : op.high;
        const bool free = r->calls == 1 && r->fewest == 0 && r->span == 0;
        const bool refused = stretch ? Span(op) == 0 || r->order != expectCount || !free
                                     : fewest == 0 || most < fewest || !free;
        if (refused) {
          *fail = FailLine(op.line, I2cMessage(f, stretch ? "spreads only its latest expectation, "
                                                            "over 1 or more later ones."
                                                          : "takes one count of calls per "
                                                            "expectation, 1 or more, the most "
                                                            "no fewer."));
          return false;
        }
        const uint32_t need = (sizeof(CMock_Extra) + 4 + 3) / 4 * 4;
        if (need > kCapacity - fill) {
          *fail = FailLine(op.line, OutOfMemory(need, kCapacity - fill));
          return false;
        }
        fill += need;
        if (stretch) {
          r->span = Span(op);
          --r->order;
          --expectCount;
        } else {
          r->fewest = fewest;
          r->calls = most;
        }
        return true;
      }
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
        if (p.order != verifyOrder && (op.kind == WidePut || op.kind == WideGet)) {
          const std::string arguments =
              op.kind == WidePut
                  ? "value " + Unsigned(op.value, 8) + ", name " + Quoted(kTexts[op.text]) +
                        ", pair {tag " + Unsigned(op.pair.tag, 1) + ", level " +
                        std::to_string(op.pair.level) + "}"
                  : "handle " + Pointer(Handle(op.ms)) + ", gain " + kGainText[op.gain];
          return FailLine(p.line, outOfOrder(kFunction[op.kind], p.order > verifyOrder, arguments));
        }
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
  for (int f = Write; f < I2cFunctions; ++f) {
    // Counts that have served their fewest are done at verify.
    while (!pending[f].empty()) {
      const I2cRecord& q = records[f][pending[f].front()];
      if (q.fewest == 0 || q.used < q.fewest) break;
      pending[f].pop_front();
    }
    if (pending[f].empty()) continue;
    const I2cRecord& r = records[f][pending[f].front()];
    if (r.fewest != 0) {
      return FailLine(r.line, ": Expected At Least " + std::to_string(r.fewest) + " Was " +
                                  std::to_string(r.used) + ". Function '" + kI2cName[f] +
                                  "' called less times than repeated.");
    }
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

// n bytes of the input into s_bytes, at op's bytesAt.
void ParseBytes(FuzzInput* in, Op* op, uint32_t n) {
  op->bytesAt = s_bytesUsed;
  for (uint32_t k = 0; k < n; ++k) s_bytes[s_bytesUsed++] = FuzzByte(in);
}

// The I2c operation that the byte after 0xF8-0xFF names. High nibble 1:
// an I2c_write operation, 2: an I2c_status one, by the low nibble; 3: low
// nibble 0-2 a range on the length of a write or a read or on ms, then at
// least, between and within-next, each for the four functions in turn;
// any other: an I2c_read or I2c_delay one, by the low nibble.
void PickI2c(uint8_t b, Op* op) {
  static const I2cAction kWrite[] = {ActExpect, ActContents, ActRepeat, ActUnchecked,
                                     ActCall, ActAnyNumber, ActCallback, ActStrict};
  static const I2cAction kStatus[] = {ActExpect, ActCall, ActRepeat, ActUnchecked, ActContents,
                                      ActOutput, ActAnyNumber, ActCallback, ActStrict};
  // Read and delay in turn, in the order of the seeds: expect, call,
  // repeat, unchecked; then contents and output of a read; then any
  // number, callback and strict of each.
  static const struct {
    I2cFunction fn;
    I2cAction act;
  } kReadDelay[16] = {{Read, ActExpect},     {Delay, ActExpect},    {Read, ActCall},
                      {Delay, ActCall},      {Read, ActRepeat},     {Delay, ActRepeat},
                      {Read, ActUnchecked},  {Delay, ActUnchecked}, {Read, ActContents},
                      {Read, ActOutput},     {Read, ActAnyNumber},  {Delay, ActAnyNumber},
                      {Read, ActCallback},   {Delay, ActCallback},  {Read, ActStrict},
                      {Delay, ActStrict}};
  const uint8_t low = b & 0x0F;
  if (b >> 4 == 1) {
    op->fn = Write;
    op->act = kWrite[low % 8];
  } else if (b >> 4 == 3 && low < 3) {
    static const I2cFunction kRanged[3] = {Write, Read, Delay};
    op->fn = kRanged[low];
    op->act = ActRange;
  } else if (b >> 4 == 3) {
    static const I2cAction kCounts[3] = {ActAtLeast, ActBetween, ActWithinNext};
    const uint8_t k = (uint8_t)((low - 3) % 12);
    op->fn = (I2cFunction)(k % 4);
    op->act = kCounts[k / 4];
  } else if (b >> 4 == 2) {
    op->fn = Status;
    op->act = kStatus[low % 9];
  } else {
    op->fn = kReadDelay[low].fn;
    op->act = kReadDelay[low].act;
  }
}

void ParseI2c(uint8_t b, FuzzInput* in, Op* op) {
  PickI2c(b, op);
  op->bytesAt = 0;
  const I2cFunction f = op->fn;
  switch (op->act) {
    case ActExpect:
      op->line = FuzzWord(in);
      if (f == Write || f == Read) {
        op->address = FuzzByte(in);
        op->length = FuzzWord(in);
        op->result = FuzzByte(in) % 3;
      }
      if (f == Write || f == Status) op->pointer = FuzzByte(in) & 1;
      if (f == Delay) op->ms = FuzzWord(in);
      break;
    case ActCall:
      if (f == Delay) {
        op->ms = FuzzWord(in);
        break;
      }
      if (f != Status) op->address = FuzzByte(in);
      op->pointer = (FuzzByte(in) & 1) == 0;
      if (f != Status) op->length = FuzzWord(in);
      op->count = FuzzByte(in);
      ParseBytes(in, op, op->count);
      break;
    case ActRepeat:
      op->line = FuzzWord(in);
      op->count = FuzzByte(in);
      break;
    case ActUnchecked:
      op->line = FuzzWord(in);
      if (f == Write || f == Read) op->count = FuzzByte(in) % 3;
      break;
    case ActContents:
    case ActOutput:
      op->line = FuzzWord(in);
      op->count = FuzzByte(in);
      if (f == Status) op->count %= kStatusElements + 1;
      ParseBytes(in, op, op->count * kElementSize[f]);
      break;
    case ActAnyNumber:
      if (f == Write || f == Read) op->result = FuzzByte(in) % 3;
      break;
    case ActCallback: op->result = FuzzByte(in) & 1; break;
    case ActStrict: break;
    case ActRange:
      op->line = FuzzWord(in);
      op->low = FuzzWord(in);
      op->high = FuzzWord(in);
      break;
    case ActAtLeast:
    case ActWithinNext:
      op->line = FuzzWord(in);
      op->low = FuzzByte(in);
      break;
    case ActBetween:
      op->line = FuzzWord(in);
      op->low = FuzzByte(in);
      op->high = FuzzByte(in);
      break;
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
          ParseI2c(FuzzByte(in), in, &op);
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

// One expectation of function s_measured on an empty arena, for its size;
// then its first option, for the size of its options block.
I2cFunction s_measured;
void ExpectOne(void) {
  Op op = {};
  op.fn = s_measured;
  I2cExpect(op);
}

void UncheckOne(void) {
  Op op = {};
  op.fn = s_measured;
  I2cUnchecked(op);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  memset(&Unity, 0, sizeof Unity);
  for (int f = Write; f < I2cFunctions; ++f) {
    MockI2c_Init();
    s_measured = (I2cFunction)f;
    FuzzCaptureBegin();
    if (FuzzProtect(ExpectOne) != 0) FuzzPropertyFailed("one expectation", "", FuzzCaptureEnd());
    (void)FuzzCaptureEnd();
    s_i2cNeed[f] = CMock_Guts_MemBytesUsed();
    FuzzCaptureBegin();
    if (FuzzProtect(UncheckOne) != 0) FuzzPropertyFailed("one option", "", FuzzCaptureEnd());
    (void)FuzzCaptureEnd();
    s_i2cOptionsNeed[f] = CMock_Guts_MemBytesUsed() - s_i2cNeed[f];
    MockI2c_Destroy();
  }
  GlobalExpectCount = 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in = {data, size, 0};
  const int32_t testLine = (int32_t)FuzzLong(&in);
  Parse(&in);

  memset(&Unity, 0, sizeof Unity);
  Unity.SourceFile = kFile;
  Unity.TestName = kName;
  Unity.TestLine = testLine;
  std::string modelSeen;
  uint32_t modelCallbacks = 0;
  const std::string model = ModelVerdict((uint16_t)testLine, &modelSeen, &modelCallbacks);

  s_seenLength = 0;
  s_callbacks = 0;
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
  if (s_callbacks != modelCallbacks) {
    FuzzPropertyFailed("I2c_status and I2c_delay callbacks", std::to_string(modelCallbacks),
                       std::to_string(s_callbacks));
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
