#include "Options.h"

#include "Layout.h"

namespace options {
namespace {

std::string Bit(size_t index) { return std::to_string(1ull << index) + "u"; }

std::string Cap(const std::string& name) {
  std::string out = name;
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string ElementSize(const Arg& a) {
  return a.pointee == "void" ? "1u" : "sizeof(" + a.pointee + ")";
}

// The option's parameter: a pointer to const elements.
std::string ConstPointer(const Arg& a, const std::string& name) {
  if (a.pointee.find('*') != std::string::npos) return a.pointee + " const* " + name;
  return "const " + a.pointee + "* " + name;
}

std::string Indent(const std::string& text, const std::string& by) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out += by + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return out;
}

std::string CallbackType(const Fn& f) { return f.name + "_CMockCallbackFunc"; }

// The call's arguments, then the calls made before it.
std::string CallbackCall(const Fn& f) {
  std::string out = "Mock." + f.name + "_Callback(";
  for (const Arg& a : f.args) out += a.param + ", ";
  return out + "calls)";
}

std::string Message(const Fn& f, const std::string& rest) {
  return "\"Function '" + f.name + "' " + rest + "\"";
}

// A message in two literals, the second on its own line at indent.
std::string Message(const Fn& f, const std::string& first, const std::string& second,
                    const std::string& indent) {
  return "\"Function '" + f.name + "' " + first + " \"\n" + indent + "\"" + second + "\"";
}

}  // namespace

// Arguments that have an unchecked option.
const size_t kUncheckedArgs = 32;

std::string Header(const std::vector<Fn>& functions) {
  std::string out = "\n" + FillComment(
      "A callback gets the call's arguments and the number of calls of the "
      "function made before this one in the test.");
  for (const Fn& f : functions) {
    std::vector<std::string> params;
    for (const Arg& a : f.args) params.push_back(a.decl);
    params.push_back("uint32_t calls");
    out += WrapSignature("typedef " + (f.returns ? f.returnType : "void") + " (*" +
                             CallbackType(f) + ")",
                         params, ";");
  }
  out += "\n" + FillComment(
      "Options of the expectation just recorded for the function, each "
      "failing at line when there is none waiting or it has served a call "
      "already. _CMockRepeat: the expectation serves the next n calls in "
      "all, in one record, numbered on in turn. _CMockUnchecked_<arg>: that "
      "argument is not compared. _CMockContents_<arg>: count elements behind "
      "the argument are compared in place of its address, copied now. "
      "_CMockOutput_<arg>: count elements, copied now, are written through "
      "the argument when the call comes, and its address is not compared.");
  for (size_t i = 0; i < functions.size(); ++i) {
    const Fn& f = functions[i];
    if (i > 0) out += "\n";
    out += "void " + f.name + "_CMockRepeat(UnityLine line, uint32_t n);\n";
    for (size_t k = 0; k < f.args.size(); ++k) {
      const Arg& a = f.args[k];
      if (k < kUncheckedArgs) {
        out += "void " + f.name + "_CMockUnchecked_" + a.name + "(UnityLine line);\n";
      }
      if (a.pointee.empty()) continue;
      out += WrapSignature("void " + f.name + "_CMockContents_" + a.name,
                           {"UnityLine line", ConstPointer(a, "expected"), "uint32_t count"},
                           ";");
      if (a.writable) {
        out += WrapSignature("void " + f.name + "_CMockOutput_" + a.name,
                             {"UnityLine line", ConstPointer(a, "output"), "uint32_t count"},
                             ";");
      }
    }
  }
  out += "\n" + FillComment(
      "Modes for calls that find no expectation waiting, until _CMockStrict "
      "or the end of the test. _CMockAnyNumber: any number of such calls "
      "(none included) pass unchecked, outside the order, returning "
      "toReturn. _CMockCallback: callback answers such calls, and also runs "
      "after the checks of a call that matched an expectation, its result "
      "replacing the recorded one; a null callback ends the mode. A callback "
      "comes before an any-number mode.");
  for (size_t i = 0; i < functions.size(); ++i) {
    const Fn& f = functions[i];
    if (i > 0) out += "\n";
    out += f.returns ? WrapSignature("void " + f.name + "_CMockAnyNumber",
                                     {f.returnType + " toReturn"}, ";")
                     : "void " + f.name + "_CMockAnyNumber(void);\n";
    out += WrapSignature("void " + f.name + "_CMockCallback",
                         {CallbackType(f) + " callback"}, ";");
    out += "void " + f.name + "_CMockStrict(void);\n";
  }
  return out;
}

std::string RecordFields(const Fn& f) {
  std::string out = "  CMock_ExpectOptions Options;\n";
  for (const Arg& a : f.args) {
    if (a.pointee.empty()) continue;
    out += "  CMock_Contents Contents" + Cap(a.name) + ";\n";
    if (a.writable) out += "  CMock_Contents Output" + Cap(a.name) + ";\n";
  }
  return out;
}

std::string MockFields(const Fn& f) {
  std::string out = "  " + f.name + "_Expectation* " + f.name + "_Last;\n";
  out += "  uint32_t " + f.name + "_Calls;\n";
  out += "  uint8_t " + f.name + "_AnyNumber;\n";
  if (f.returns) out += "  " + f.returnStore + " " + f.name + "_AnyReturn;\n";
  out += "  " + CallbackType(f) + " " + f.name + "_Callback;\n";
  return out;
}

std::string MockedFunction(const Fn& f) {
  const std::string rec = f.name + "_Expectation";
  const std::string queue = "Mock." + f.name + "_Queue";
  std::vector<std::string> params;
  for (const Arg& a : f.args) params.push_back(a.decl);
  if (params.empty()) params.push_back("void");
  std::string out =
      WrapSignature((f.returns ? f.returnType : "void") + " " + f.name, params, " {");
  out += "  UnityLine line = (UnityLine)Unity.TestLine;\n";
  out += "  const uint32_t calls = Mock." + f.name + "_Calls++;\n";
  if (f.aligned) {
    out += "  void* block = " + queue + ";\n";
    out += "  " + rec + "* record = (" + rec + "*)CMockAligned(block);\n";
  } else {
    out += "  " + rec + "* record = " + queue + ";\n";
  }
  out += "  if (record == NULL) {\n";
  out += "    if (Mock." + f.name + "_Callback != NULL) {\n";
  if (f.returns) {
    out += "      return " + CallbackCall(f) + ";\n";
  } else {
    out += "      " + CallbackCall(f) + ";\n      return;\n";
  }
  out += "    }\n";
  out += "    if (Mock." + f.name + "_AnyNumber) return" +
         (f.returns ? " Mock." + f.name + "_AnyReturn" : "") + ";\n";
  out += "    UnityFail(" + Message(f, "called more times than expected.") + ", line);\n";
  out += f.zeroReturn;
  out += "  }\n";
  out += "  int usedUp;\n";
  out += "  const int32_t order =\n";
  out += "      CMock_OptionsTakeCall(&record->Options, record->OrderNumber, &usedUp);\n";
  out += f.aligned
             ? "  if (usedUp) " + queue + " = CMock_Guts_MemNext(block);\n"
             : "  if (usedUp)\n    " + queue + " = (" + rec + "*)CMock_Guts_MemNext(record);\n";
  out += "  line = record->SourceLine;\n";
  out += "  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);\n";
  out += "  if (order > GlobalVerifyOrder) {\n";
  out += "    UnityFail(" + Message(f, "called earlier than expected.") + ", line);\n  }\n";
  out += "  if (order < GlobalVerifyOrder) {\n";
  out += "    UnityFail(" + Message(f, "called later than expected.") + ", line);\n  }\n";
  for (size_t i = 0; i < f.args.size(); ++i) {
    const Arg& a = f.args[i];
    std::string check;
    if (a.pointee.empty()) {
      check = a.check;
    } else {
      const std::string contents = "record->Contents" + Cap(a.name);
      check += "  if (" + contents + ".Count != 0u) {\n";
      check += "    CMock_ContentsCompare(&" + contents + ", " + a.param + ", " +
               ElementSize(a) + ",\n";
      check += "                          " +
               Message(f, "called with unexpected contents", "for argument '" + a.name + "'.",
                       "                          ") +
               ", line);\n";
      check += a.writable ? "  } else if (record->Output" + Cap(a.name) + ".Count == 0u) {\n"
                          : "  } else {\n";
      check += Indent(a.check, "  ");
      check += "  }\n";
    }
    if (i < kUncheckedArgs) {
      out += "  if ((record->Options.Unchecked & " + Bit(i) + ") == 0u) {\n";
      out += Indent(check, "  ") + "  }\n";
    } else {
      out += check;
    }
  }
  for (const Arg& a : f.args) {
    if (!a.writable) continue;
    out += "  CMock_ContentsWrite(&record->Output" + Cap(a.name) + ", " + a.param + ", " +
           ElementSize(a) + ",\n";
    out += "                     " +
           Message(f, "called with a null pointer", "for output argument '" + a.name + "'.",
                   "                     ") +
           ", line);\n";
  }
  out += "  if (Mock." + f.name + "_Callback != NULL)\n    ";
  out += f.returns ? "return " + CallbackCall(f) + ";\n" : CallbackCall(f) + ";\n";
  if (f.returns) out += "  return record->ReturnValue;\n";
  return out + "}\n";
}

std::string ExpectTail(const Fn& f) {
  std::string out = "  CMock_OptionsStart(&record->Options);\n";
  for (const Arg& a : f.args) {
    if (a.pointee.empty()) continue;
    out += "  record->Contents" + Cap(a.name) + ".Count = 0u;\n";
    if (a.writable) out += "  record->Output" + Cap(a.name) + ".Count = 0u;\n";
  }
  return out + "  Mock." + f.name + "_Last = record;\n";
}

std::string Functions(const Fn& f) {
  const std::string rec = f.name + "_Expectation";
  const std::string latest = f.name + "_CMockLatest";
  std::string out = FillComment("The record an option applies to, or null after failing at line.");
  out += "static " + rec + "* " + latest + "(UnityLine line) {\n";
  out += "  " + rec + "* record = Mock." + f.name + "_Last;\n";
  out += "  if (record == NULL || record->Options.Used != 0u) {\n";
  out += "    UnityFail(" + Message(f, "has no expectation waiting for an option.") +
         ", line);\n";
  out += "    return NULL;\n  }\n  return record;\n}\n\n";

  out += "void " + f.name + "_CMockRepeat(UnityLine line, uint32_t n) {\n";
  out += "  " + rec + "* record = " + latest + "(line);\n";
  out += "  if (record == NULL) return;\n";
  out += "  CMock_OptionsRepeat(&record->Options, record->OrderNumber, n,\n";
  out += "                      " +
         Message(f, "repeats only its latest", "expectation, 1 or more times.",
                 "                      ") +
         ", line);\n}\n";

  for (size_t i = 0; i < f.args.size(); ++i) {
    const Arg& a = f.args[i];
    if (i < kUncheckedArgs) {
      out += "\nvoid " + f.name + "_CMockUnchecked_" + a.name + "(UnityLine line) {\n";
      out += "  " + rec + "* record = " + latest + "(line);\n";
      out += "  if (record != NULL) record->Options.Unchecked |= " + Bit(i) + ";\n}\n";
    }
    if (a.pointee.empty()) continue;
    struct Kind {
      const char* option;
      const char* param;
      const char* field;
      const char* what;
    };
    const Kind kinds[] = {{"Contents", "expected", "Contents", "contents"},
                          {"Output", "output", "Output", "output"}};
    for (const Kind& k : kinds) {
      if (std::string(k.option) == "Output" && !a.writable) continue;
      out += "\n" + WrapSignature("void " + f.name + "_CMock" + k.option + "_" + a.name,
                                  {"UnityLine line", ConstPointer(a, k.param),
                                   "uint32_t count"},
                                  " {");
      out += "  " + rec + "* record = " + latest + "(line);\n";
      out += "  if (record == NULL) return;\n";
      out += "  CMock_ContentsStore(&record->" + std::string(k.field) + Cap(a.name) + ", " +
             k.param + ", " + ElementSize(a) + ", count,\n";
      out += "                      " +
             Message(f, "given no " + std::string(k.what), "for argument '" + a.name + "'.",
                     "                      ") +
             ", line);\n}\n";
    }
  }

  out += "\n" + (f.returns ? WrapSignature("void " + f.name + "_CMockAnyNumber",
                                           {f.returnType + " toReturn"}, " {")
                           : "void " + f.name + "_CMockAnyNumber(void) {\n");
  out += "  Mock." + f.name + "_AnyNumber = 1;\n";
  if (f.returns) out += "  Mock." + f.name + "_AnyReturn = toReturn;\n";
  out += "}\n\n";
  out += WrapSignature("void " + f.name + "_CMockCallback",
                       {CallbackType(f) + " callback"}, " {");
  out += "  Mock." + f.name + "_Callback = callback;\n}\n\n";
  out += "void " + f.name + "_CMockStrict(void) {\n";
  out += "  Mock." + f.name + "_AnyNumber = 0;\n";
  out += "  Mock." + f.name + "_Callback = NULL;\n}\n";
  return out;
}

std::string VerifyQueue(const Fn& f) {
  const std::string queue =
      f.aligned ? "((" + f.name + "_Expectation*)CMockAligned(Mock." + f.name + "_Queue))"
                : "Mock." + f.name + "_Queue";
  return "    CMock_OptionsVerifyRepeat(&" + queue + "->Options,\n" +
         "                              " +
         Message(f, "called less times than repeated.") + ",\n" +
         "                              " + queue + "->SourceLine);\n";
}

}  // namespace options
