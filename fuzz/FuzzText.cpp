// Arbitrary byte texts through UnityPrint, UnityAssertEqualString and
// UnityAssertEqualStringArray. Properties: every printed byte is printable
// ASCII except the one newline that ends a result line, and the output is
// exactly what an independent model of the escapes and result lines gives.
//
// Input: a flag byte (which pointers are null), a line (2 bytes), the array
// count (1 byte), a flag byte for null array elements, then the texts,
// separated by zero bytes: source file, test name, expected, actual,
// message, and up to four expected/actual pairs for the array check.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "unity.h"

namespace {

// The model of UnityPrint: printable bytes as themselves, CR and LF as \r
// and \n, every other byte as a backslash, 0x and two upper-case digits.
std::string Escaped(const char* text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  if (text == nullptr) return out;
  for (const unsigned char* p = (const unsigned char*)text; *p != 0; ++p) {
    if (*p >= 0x20 && *p <= 0x7E) {
      out += (char)*p;
    } else if (*p == '\r') {
      out += "\\r";
    } else if (*p == '\n') {
      out += "\\n";
    } else {
      out += "\\0x";
      out += kDigits[*p >> 4];
      out += kDigits[*p & 0xF];
    }
  }
  return out;
}

std::string Quoted(const char* text) {
  return text == nullptr ? std::string("NULL") : "'" + Escaped(text) + "'";
}

bool SameText(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return strcmp(a, b) == 0;
}

std::string LineStart(uint16_t line) {
  return Escaped(Unity.SourceFile) + ":" + std::to_string(line) + ":" +
         Escaped(Unity.TestName) + ":FAIL:";
}

std::string WithMessage(const char* msg) {
  return msg == nullptr ? std::string() : ". " + Escaped(msg);
}

// Printed bytes are 0x20..0x7E; a result line, when there is one, is
// exactly one line: its only newline is its last byte.
void CheckShape(const std::string& out, bool resultLine, const char* what) {
  const size_t body = resultLine && !out.empty() ? out.size() - 1 : out.size();
  for (size_t i = 0; i < body; ++i) {
    const unsigned char c = (unsigned char)out[i];
    if (c < 0x20 || c > 0x7E) FuzzPropertyFailed(what, "printable ASCII", out);
  }
  if (resultLine && !out.empty() && out.back() != '\n') {
    FuzzPropertyFailed(what, "one line ending in a newline", out);
  }
}

// Scenario arguments; file scope, since the scenarios are plain functions.
const char* s_text;
const char* s_expected;
const char* s_actual;
const char* s_msg;
uint16_t s_line;
const char* const* s_expectedArray;
const char* const* s_actualArray;
uint32_t s_count;

void PrintScenario(void) { UnityPrint(s_text); }
void StringScenario(void) { UnityAssertEqualString(s_expected, s_actual, s_msg, s_line); }
void ArrayScenario(void) {
  UnityAssertEqualStringArray(s_expectedArray, s_actualArray, s_count, s_msg, s_line);
}

struct Result {
  int jumped;
  std::string out;
};

Result Run(void (*scenario)(void)) {
  Unity.TestFailed = 0;
  Unity.TestIgnored = 0;
  FuzzCaptureBegin();
  const int jumped = FuzzProtect(scenario);
  return Result{jumped, FuzzCaptureEnd()};
}

void Expect(const Result& got, const std::string& expected, const char* what) {
  const bool fails = !expected.empty();
  CheckShape(got.out, fails, what);
  if (got.out != expected) FuzzPropertyFailed(what, expected, got.out);
  if (got.jumped != (fails ? 1 : 0) || Unity.TestFailed != (fails ? 1 : 0)) {
    FuzzPropertyFailed(what, fails ? "jump and failed flag" : "no jump, flag clear",
                       got.jumped ? "jumped" : "returned");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in = {data, size, 0};
  const uint8_t nulls = FuzzByte(&in);
  const uint16_t line = FuzzWord(&in);
  const uint32_t count = FuzzByte(&in) % 5;
  const uint8_t nullElements = FuzzByte(&in);

  // Every text in its own exact-size heap block, so that a read past its
  // terminator is caught by the address sanitizer.
  std::vector<std::vector<char>> texts;
  size_t from = in.at;
  for (size_t i = in.at; i <= size; ++i) {
    if (i == size || data[i] == 0) {
      std::vector<char> t(i - from + 1, '\0');  // exactly the text and its zero
      memcpy(t.data(), data + from, i - from);
      texts.push_back(std::move(t));
      from = i + 1;
    }
  }
  while (texts.size() < 13) texts.push_back(std::vector<char>(1, '\0'));
  auto text = [&](size_t i, bool isNull) -> const char* {
    return isNull ? nullptr : texts[i].data();
  };

  memset(&Unity, 0, sizeof Unity);
  Unity.SourceFile = text(0, nulls & 0x01);
  Unity.TestName = text(1, nulls & 0x02);

  // UnityPrint prints every text as the escape model says and never fails.
  for (const auto& t : texts) {
    s_text = t.data();
    const Result r = Run(PrintScenario);
    CheckShape(r.out, false, "UnityPrint output");
    if (r.out != Escaped(s_text)) FuzzPropertyFailed("UnityPrint escapes", Escaped(s_text), r.out);
    if (r.jumped || Unity.TestFailed) FuzzPropertyFailed("UnityPrint returns", "returned", "jumped");
  }

  s_expected = text(2, nulls & 0x04);
  s_actual = text(3, nulls & 0x08);
  s_msg = text(4, nulls & 0x10);
  s_line = line;
  {
    std::string model;
    if (!SameText(s_expected, s_actual)) {
      model = LineStart(line) + " Expected " + Quoted(s_expected) + " Was " +
              Quoted(s_actual) + WithMessage(s_msg) + "\n";
    }
    Expect(Run(StringScenario), model, "UnityAssertEqualString");
  }

  // Exactly count pointers each side (one spare slot for count 0, whose
  // pointer must still be non-null), again so that overreads are caught.
  std::vector<const char*> expectedArray(count == 0 ? 1 : count);
  std::vector<const char*> actualArray(count == 0 ? 1 : count);
  for (uint32_t i = 0; i < count; ++i) {
    expectedArray[i] = text(5 + 2 * i, nullElements & (1u << (2 * i)));
    actualArray[i] = text(6 + 2 * i, nullElements & (2u << (2 * i)));
  }
  s_count = count;
  s_expectedArray = (nulls & 0x20) ? nullptr : expectedArray.data();
  s_actualArray = (nulls & 0x40) ? nullptr : actualArray.data();
  {
    std::string model;
    if (count == 0) {
      model = LineStart(line) + " You Asked Me To Compare Nothing, Which Was Pointless.";
    } else if (s_expectedArray == nullptr && s_actualArray != nullptr) {
      model = LineStart(line) + " Expected pointer to be NULL";
    } else if (s_expectedArray != nullptr && s_actualArray == nullptr) {
      model = LineStart(line) + " Actual pointer was NULL";
    } else if (s_expectedArray != nullptr) {
      for (uint32_t i = 0; i < count; ++i) {
        if (SameText(expectedArray[i], actualArray[i])) continue;
        model = LineStart(line);
        if (count > 1) model += " Element " + std::to_string(i);
        model += " Expected " + Quoted(expectedArray[i]) + " Was " + Quoted(actualArray[i]);
        break;
      }
    }
    if (!model.empty()) model += WithMessage(s_msg) + "\n";
    Expect(Run(ArrayScenario), model, "UnityAssertEqualStringArray");
  }
  return 0;
}
