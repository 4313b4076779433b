// Spy mode and sequences, written for a function with options: a log of
// its calls in the arena with the bytes behind pointer arguments where
// asked, the queries over that log, and values handed out one per call to
// the calls that spy or any-number mode answers. Every piece of state
// lives in one arena block per function, made on first use, so a test
// that uses none of it spends nothing on it.
#include "Emit.h"
#include "Layout.h"

namespace emit {
namespace {

std::string CallType(const Function& f) { return f.name + "_CMockCall"; }
std::string StateType(const Function& f) { return f.name + "_CMockSpyState"; }
std::string Spy(const Function& f) { return "Mock." + f.name + "_Spy"; }

// A count of elements can come from an integer argument of the same call.
bool GivesCount(const Argument& a) {
  return a.pointee.empty() && (a.shape.kind == Kind::Integer || a.shape.kind == Kind::Integer64);
}

// A spy or answer with outputs needs the state's output sequences.
bool AnyWritable(const Function& f) {
  for (const Argument& a : f.args) {
    if (a.writable) return true;
  }
  return false;
}

bool HasAnswer(const Function& f) { return f.returns || AnyWritable(f); }

// value copied into the member of a record named into.
std::string Copy(const Shape& shape, const std::string& into, const std::string& value) {
  if (shape.kind == Kind::Record) {
    return "  memcpy(&" + into + ", &" + value + ", sizeof " + into + ");\n";
  }
  return "  " + into + " = " + value + ";\n";
}

std::string CallArgs(const Function& f, bool writableOnly) {
  std::string out;
  for (const Argument& a : f.args) {
    if (writableOnly && !a.writable) continue;
    if (!out.empty()) out += ", ";
    out += a.param;
  }
  return out;
}

std::vector<std::string> Params(const Function& f, bool writableOnly) {
  std::vector<std::string> params;
  for (const Argument& a : f.args) {
    if (!writableOnly || a.writable) params.push_back(Declare(a.type, a.param));
  }
  if (params.empty()) params.push_back("void");
  return params;
}

// Statements, at an indent of six, that answer a call of f as spy or
// any-number mode does and return.
std::string AnswerAndReturn(const Function& f) {
  const std::string answer = f.name + "_CMockAnswer(" + CallArgs(f, true) + ")";
  if (f.returns) return "      return " + answer + ";\n";
  if (HasAnswer(f)) return "      " + answer + ";\n      return;\n";
  return "      return;\n";
}

// The state made on first use, as an option function starts with it.
std::string StateStart(const Function& f) {
  return "  " + StateType(f) + "* spy = " + f.name + "_CMockSpyOf();\n" +
         "  if (spy == NULL) return;\n";
}

}  // namespace

std::vector<std::string> SpyNames(const Function& f) {
  std::vector<std::string> names;
  for (const char* suffix : {"_CMockSpy", "_CMockCallCount", "_CMockCallAt", "_CMockOrderAt",
                             "_CMockCall"}) {
    names.push_back(f.name + suffix);
  }
  if (f.returns) names.push_back(f.name + "_CMockReturnSequence");
  for (const Argument& a : f.args) {
    if (a.pointee.empty()) continue;
    names.push_back(f.name + "_CMockSpyContents_" + a.name);
    for (const Argument& by : f.args) {
      if (GivesCount(by)) names.push_back(f.name + "_CMockSpyContents_" + a.name + "_By_" + by.name);
    }
    if (a.writable) names.push_back(f.name + "_CMockOutputSequence_" + a.name);
  }
  return names;
}

std::string SpyHeader(const std::vector<Function>& all) {
  std::string out = "\n" + FillComment(
      "Spy mode and sequences. _CMockSpy: calls that find no expectation waiting pass "
      "outside the order, returning toReturn, until _CMockStrict or the end of the test; "
      "every call from now on is logged in the arena, those that expectations answer "
      "included: each argument by value (a pointer by its address) and, where "
      "_CMockSpyContents_<arg> asks, the elements behind a pointer argument, a fixed count "
      "of them or (_By_<other>) as many as another argument of the call says. "
      "_CMockCallCount: the calls of the test, every mode's. _CMockCallAt: the i-th logged "
      "call (from 0), null past the last; CMockOrder is its number among the calls that "
      "every mock logged in the test, <arg>_CMockContents the captured elements (null "
      "where none were taken). _CMockReturnSequence and _CMockOutputSequence_<arg>: the "
      "calls that spy or any-number mode answers return the n values, or have the n "
      "blocks of count elements written through the argument, one per call, the last "
      "again once they run out; n 0 ends the sequence. A log or copy that does not fit "
      "fails the test.");
  bool first = true;
  for (const Function& f : all) {
    if (!HasOptions(f)) continue;
    if (!first) out += "\n";
    first = false;
    out += "typedef struct {\n  uint32_t CMockOrder;\n";
    for (const Argument& a : f.args) out += "  " + Declare(a.store, a.param) + ";\n";
    for (const Argument& a : f.args) {
      if (!a.pointee.empty()) out += "  " + ConstPointer(a, a.param + "_CMockContents") + ";\n";
    }
    out += "} " + CallType(f) + ";\n";
    out += f.returns ? WrapSignature("void " + f.name + "_CMockSpy", {f.returnType + " toReturn"},
                                     ";")
                     : "void " + f.name + "_CMockSpy(void);\n";
    for (const Argument& a : f.args) {
      if (a.pointee.empty()) continue;
      out += "void " + f.name + "_CMockSpyContents_" + a.name + "(uint32_t count);\n";
      for (const Argument& by : f.args) {
        if (GivesCount(by)) {
          out += "void " + f.name + "_CMockSpyContents_" + a.name + "_By_" + by.name + "(void);\n";
        }
      }
      if (a.writable) {
        out += WrapSignature("void " + f.name + "_CMockOutputSequence_" + a.name,
                             {ConstPointer(a, "blocks"), "uint32_t count", "uint32_t n"}, ";");
      }
    }
    if (f.returns) {
      out += WrapSignature("void " + f.name + "_CMockReturnSequence",
                           {Declare(f.returnStore, "const* values"), "uint32_t n"}, ";");
    }
    out += "uint32_t " + f.name + "_CMockCallCount(void);\n";
    out += "const " + CallType(f) + "* " + f.name + "_CMockCallAt(uint32_t i);\n";
    out += "const uint32_t* " + f.name + "_CMockOrderAt(uint32_t i);\n";
  }
  return out;
}

std::string SpyStateBlock(const Function& f) {
  std::string out = "typedef struct {\n  CMock_Log Log;\n  uint8_t On;\n";
  if (f.returns) {
    out += "  " + Declare(f.returnStore, "ToReturn") + ";\n  CMock_Sequence Returns;\n";
  }
  for (const Argument& a : f.args) {
    if (a.pointee.empty()) continue;
    out += "  uint32_t Spy" + Cap(a.name) + ";\n";
    out += "  uint8_t Spy" + Cap(a.name) + "By;\n";
    if (a.writable) out += "  CMock_Sequence Outputs" + Cap(a.name) + ";\n";
  }
  return out + "} " + StateType(f) + ";\n\n";
}

std::string SpyMockField(const Function& f) {
  return "  " + StateType(f) + "* " + f.name + "_Spy;\n";
}

std::string SpyHelpers(const Function& f) {
  const std::string state = StateType(f);
  const std::string call = CallType(f);
  std::string out = FillComment("The spy state of " + f.name +
                                ", made on first use, or null after failing at the test's line.");
  out += "static " + state + "* " + f.name + "_CMockSpyOf(void) {\n";
  out += "  if (" + Spy(f) + " == NULL) {\n";
  out += "    void* block = CMock_BlockMake(CMOCK_GUTS_RECORD_BYTES(" + state + "),\n";
  out += "                                  (UnityLine)Unity.TestLine);\n";
  out += "    " + Spy(f) + " = CMOCK_GUTS_RECORD(" + state + ", block);\n";
  out += "  }\n  return " + Spy(f) + ";\n}\n\n";

  bool anyPointer = false;
  for (const Argument& a : f.args) anyPointer = anyPointer || !a.pointee.empty();
  out += FillComment("Logs a call of " + f.name + " in spy mode, with the contents asked for.");
  out += WrapSignature("static void " + f.name + "_CMockLog", Params(f, false), " {");
  if (anyPointer) out += "  " + state + "* spy = " + Spy(f) + ";\n";
  out += "  const UnityLine line = (UnityLine)Unity.TestLine;\n";
  // The contents are copied first: a call whose copy does not fit is not
  // logged at all.
  std::string contents;
  for (size_t k = 0; k < f.args.size(); ++k) {
    const Argument& a = f.args[k];
    if (a.pointee.empty()) continue;
    const std::string by = "spy->Spy" + Cap(a.name) + "By";
    std::string count;
    for (size_t j = 0; j < f.args.size(); ++j) {
      if (!GivesCount(f.args[j])) continue;
      count += by + " == " + std::to_string(j + 1) + "u ? (uint32_t)" + f.args[j].param + "\n      : ";
    }
    count += "spy->Spy" + Cap(a.name);
    std::string cast = ConstPointer(a, "");
    while (cast.back() == ' ') cast.pop_back();
    const std::string local = "cmock_contents_" + std::to_string(k);
    const std::string number = "cmock_count_" + std::to_string(k);
    out += "  const uint32_t " + number + " =\n      " + count + ";\n";
    out += "  " + ConstPointer(a, local) + " =\n      " + number + " == 0u ? NULL\n      : (" +
           cast + ")CMock_Capture(" + Actual(a, true) + ", " + ElementSize(a) + ", " + number +
           ",\n";
    out += "                       " + ElementAlign(a) + ", line);\n";
    contents += "  call->" + a.param + "_CMockContents = " + local + ";\n";
  }
  out += "  " + call + "* call = (" + call + "*)CMock_LogNew(\n";
  out += "      &" + Spy(f) + "->Log, CMOCK_GUTS_RECORD_BYTES(" + call + "),\n";
  out += "      CMOCK_GUTS_ALIGNOF(" + call + "), line);\n";
  out += "  if (call == NULL) return;\n";
  for (const Argument& a : f.args) out += Copy(a.shape, "call->" + a.param, a.param);
  out += contents + "}\n\n";


  if (!HasAnswer(f)) return out;
  out += FillComment(
      "What spy or any-number mode answers a call of " + f.name + " with: " +
      (AnyWritable(f) && f.returns ? "the next output blocks written, then " : "") +
      (f.returns ? "the next value of the return sequence, else toReturn."
                 : "the next output blocks written."));
  out += WrapSignature("static " + (f.returns ? f.returnType : std::string("void")) + " " +
                           f.name + "_CMockAnswer",
                       Params(f, true), " {");
  out += "  " + state + "* spy = " + Spy(f) + ";\n";
  out += "  if (spy == NULL) return" + std::string(f.returns ? " Mock." + f.name + "_AnyReturn" : "") +
         ";\n";
  for (const Argument& a : f.args) {
    if (!a.writable) continue;
    out += "  CMock_SequenceWrite(&spy->Outputs" + Cap(a.name) + ", " + Actual(a, false) + ",\n";
    out += "                      " +
           Message(f, "called with a null pointer", "for output argument '" + a.name + "'.",
                   "                      ") +
           ",\n                      (UnityLine)Unity.TestLine);\n";
  }
  if (f.returns) {
    out += "  if (spy->Returns.Count != 0u) {\n";
    out += "    return *(" + Declare(f.returnStore, "const*") +
           ")CMock_SequenceNext(&spy->Returns);\n  }\n";
    out += "  return spy->On ? spy->ToReturn : Mock." + f.name + "_AnyReturn;\n";
  }
  return out + "}\n\n";
}

std::string SpyCallStart(const Function& f) {
  std::string out = "  if (" + Spy(f) + " != NULL && " + Spy(f) + "->On) {\n    " + f.name +
                    "_CMockLog(" + CallArgs(f, false) + ");\n";
  // With no expectation and no callback waiting, spy mode answers at
  // once, as the no-record path below would.
  out += "    if (" + Queue(f) + " == NULL && Mock." + f.name + "_Callback == NULL) {\n";
  out += AnswerAndReturn(f);
  return out + "    }\n  }\n";
}

std::string SpyNoRecord(const Function& f) {
  // Any-number mode without spy state (no spy, no sequence) answers at
  // once, as it did before spies.
  std::string out;
  if (f.returns || HasAnswer(f)) {
    out = "    if (Mock." + f.name + "_AnyNumber && " + Spy(f) + " == NULL) return" +
          (f.returns ? " Mock." + f.name + "_AnyReturn" : "") + ";\n";
  }
  out += "    if (Mock." + f.name + "_AnyNumber ||\n        (" + Spy(f) +
                    " != NULL && " + Spy(f) + "->On)) {\n";
  out += AnswerAndReturn(f);
  return out + "    }\n";
}

std::string SpyFunctions(const Function& f) {
  const std::string call = CallType(f);
  std::string out = "\n";
  out += f.returns ? WrapSignature("void " + f.name + "_CMockSpy", {f.returnType + " toReturn"},
                                   " {")
                   : "void " + f.name + "_CMockSpy(void) {\n";
  out += StateStart(f) + "  spy->On = 1u;\n";
  if (f.returns) out += Copy(f.result, "spy->ToReturn", "toReturn");
  out += "}\n";
  for (size_t k = 0; k < f.args.size(); ++k) {
    const Argument& a = f.args[k];
    if (a.pointee.empty()) continue;
    const std::string field = "spy->Spy" + Cap(a.name);
    out += "\nvoid " + f.name + "_CMockSpyContents_" + a.name + "(uint32_t count) {\n";
    out += StateStart(f) + "  " + field + " = count;\n  " + field + "By = 0u;\n}\n";
    for (size_t j = 0; j < f.args.size(); ++j) {
      if (!GivesCount(f.args[j])) continue;
      out += "\nvoid " + f.name + "_CMockSpyContents_" + a.name + "_By_" + f.args[j].name +
             "(void) {\n";
      out += StateStart(f) + "  " + field + "By = " + std::to_string(j + 1) + "u;\n}\n";
    }
    if (!a.writable) continue;
    out += "\n" + WrapSignature("void " + f.name + "_CMockOutputSequence_" + a.name,
                                {ConstPointer(a, "blocks"), "uint32_t count", "uint32_t n"},
                                " {");
    out += StateStart(f);
    out += "  CMock_SequenceStore(&spy->Outputs" + Cap(a.name) + ", blocks, " + ElementSize(a) +
           ", count, n,\n";
    out += "                      " + ElementAlign(a) + ",\n";
    out += "                      " +
           Message(f, "given no output blocks", "for argument '" + a.name + "'.",
                   "                      ") +
           ",\n                      (UnityLine)Unity.TestLine);\n}\n";
  }
  if (f.returns) {
    out += "\n" + WrapSignature("void " + f.name + "_CMockReturnSequence",
                                {Declare(f.returnStore, "const* values"), "uint32_t n"}, " {");
    out += StateStart(f);
    out += "  CMock_SequenceStore(&spy->Returns, values, sizeof(" + f.returnStore + "), 1u, n,\n";
    out += "                      CMOCK_GUTS_ALIGNOF(" + f.returnStore + "),\n";
    out += "                      " + Message(f, "given no return values.") + ",\n";
    out += "                      (UnityLine)Unity.TestLine);\n}\n";
  }
  out += "\nuint32_t " + f.name + "_CMockCallCount(void) { return Mock." + f.name + "_Calls; }\n";
  out += "\nconst " + call + "* " + f.name + "_CMockCallAt(uint32_t i) {\n";
  out += "  if (" + Spy(f) + " == NULL) return NULL;\n";
  out += "  return (const " + call + "*)CMock_LogAt(\n";
  out += "      &" + Spy(f) + "->Log, i, CMOCK_GUTS_ALIGNOF(" + call + "));\n}\n";
  out += "\nconst uint32_t* " + f.name + "_CMockOrderAt(uint32_t i) {\n";
  out += "  const " + call + "* call = " + f.name + "_CMockCallAt(i);\n";
  out += "  return call == NULL ? NULL : &call->CMockOrder;\n}\n";
  return out;
}

}  // namespace emit
