#include "Write.h"

#include "Layout.h"
#include "Options.h"

namespace {

// The declaration of name with the type spelling: "T name", or the name
// put inside a function pointer's or array pointer's parentheses.
std::string Declare(const std::string& type, const std::string& name) {
  const size_t open = type.find("(*");
  const size_t bracket = type.find('[');
  if (open == std::string::npos && bracket != std::string::npos) {
    return type.substr(0, bracket) + " " + name + type.substr(bracket);
  }
  if (open == std::string::npos) return type + " " + name;
  const size_t close = type.find(')', open);
  const std::string gap = type[close - 1] == '*' ? "" : " ";
  return type.substr(0, close) + gap + name + type.substr(close);
}

std::string HexDigits(long long width) { return std::to_string(width * 2); }

std::string Style(long long width) {
  return width == 1 ? "UnityStyleHex8" : width == 2 ? "UnityStyleHex16" : "UnityStyleHex32";
}

// How the header comment names an argument's comparison.
std::string Phrase(const Shape& shape) {
  switch (shape.kind) {
    case Kind::Integer:
    case Kind::Integer64: return "as 0x and " + HexDigits(shape.width) + " hex digits";
    case Kind::Float:
    case Kind::Double: return "by value";
    case Kind::Pointer: return "by address";
    case Kind::Text: return "as text";
    default: return "member by member";
  }
}

// The framework check that compares a value of the shape.
void AddChecks(const Shape& shape, std::vector<std::string>* names) {
  std::string name;
  switch (shape.kind) {
    case Kind::Integer: name = "UnityAssertEqualNumber"; break;
    case Kind::Integer64: name = "UnityAssertEqualNumber64"; break;
    case Kind::Float:
    case Kind::Double: name = "UnityAssertDoublesWithin"; break;
    case Kind::Pointer: name = "UnityAssertEqualPointer"; break;
    case Kind::Text: name = "UnityAssertEqualString"; break;
    case Kind::Array:
      if (shape.members[0].second.kind == Kind::Integer) {
        name = "UnityAssertEqualIntArray";
        break;
      }
      [[fallthrough]];
    case Kind::Record:
      for (const auto& member : shape.members) AddChecks(member.second, names);
      return;
  }
  for (const std::string& known : *names) {
    if (known == name) return;
  }
  names->push_back(name);
}

// The parameters of the mocked function as declared, "void" for none.
std::vector<std::string> CallParams(const Function& f) {
  std::vector<std::string> params;
  for (const Argument& a : f.args) params.push_back(Declare(a.type, a.param));
  if (params.empty()) params.push_back("void");
  return params;
}

std::string ExpectName(const Function& f) {
  return f.name + (f.returns ? "_CMockExpectAndReturn" : "_CMockExpect");
}

std::vector<std::string> ExpectParams(const Function& f) {
  std::vector<std::string> params = {"UnityLine line"};
  for (const Argument& a : f.args) params.push_back(Declare(a.type, a.param));
  if (f.returns) params.push_back(Declare(f.returnType, f.toReturn));
  return params;
}

std::string Join(const std::vector<std::string>& names, const std::string& last = " and ") {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? last : ", ";
    out += names[i];
  }
  return out;
}

// The header comment of an expectation function with arguments or a
// returned value.
std::string ExpectComment(const Function& f) {
  std::string text = "Expect one call";
  bool keptPointer = false;
  for (const Argument& a : f.args) {
    keptPointer = keptPointer || a.shape.kind == Kind::Pointer || a.shape.kind == Kind::Text;
  }
  if (f.args.size() == 1) {
    text += " with argument " + f.args[0].name + ", compared " + Phrase(f.args[0].shape);
  } else if (!f.args.empty()) {
    std::vector<std::string> names;
    bool onePhrase = true;
    for (const Argument& a : f.args) {
      names.push_back(a.name);
      onePhrase = onePhrase && Phrase(a.shape) == Phrase(f.args[0].shape);
    }
    text += " with arguments " + Join(names) + ", compared in that order";
    if (onePhrase) {
      text += ", each " + Phrase(f.args[0].shape);
    } else {
      std::vector<std::string> phrases;
      for (const Argument& a : f.args) phrases.push_back(a.name + " " + Phrase(a.shape));
      text += ": " + Join(phrases);
    }
  }
  if (f.noReturn) {
    text += "; the call, once checked, fails for what this module still expects and "
            "then ends the test body, which passes unless it failed before.";
  } else {
    text += f.returns ? "; the call returns " + f.toReturn + "." : ".";
  }
  if (keptPointer) text += " A pointer is kept, not what it points to.";
  return FillComment(text + " A full arena fails the test at line.");
}

// True for <stdint.h>'s integer type names.
bool UsesFixedWidth(std::string type) {
  if (!EndsWith(type, "_t")) return false;
  type.erase(type.size() - 2);
  if (StartsWith(type, "u")) type.erase(0, 1);
  if (!StartsWith(type, "int")) return false;
  type.erase(0, 3);
  if (type == "ptr" || type == "max") return true;
  for (const char* kind : {"_least", "_fast"}) {
    if (StartsWith(type, kind)) {
      type.erase(0, std::string(kind).size());
      break;
    }
  }
  if (type.empty()) return false;
  for (char c : type) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The first line of every file written: the tool and its input, so that
// nobody edits the file by hand.
std::string Origin(const std::string& headerFile) {
  std::string file = headerFile;
  for (size_t at = file.find("*/"); at != std::string::npos; at = file.find("*/", at)) {
    file.replace(at, 2, "* /");
  }
  return "/* Generated by mockgen from " + file + ". */\n";
}

// One framework check: head(operands, message, tail) laid out as the
// shipped mocks have it.
std::string Check(const std::string& indent, const std::string& head,
                  const std::string& operands, const std::string& message,
                  const std::string& tail) {
  const std::string more = indent + "    ";
  return indent + head + "(\n" + more + operands + ",\n" + more + message + ",\n" + more +
         tail + ");\n";
}

// Arrays of at most this many elements that are not integers of 1, 2 or 4
// bytes are compared without a loop.
const long long kUnrolledElements = 8;

// The checks of one value: expected and actual are C expressions of the
// value, label its name in the report. Members are checked in order, an
// array's elements one by one.
std::string Compare(const Shape& shape, const std::string& expected, const std::string& actual,
                    const std::string& function, const std::string& label,
                    const std::string& indent, int depth) {
  const std::string message =
      "\"Function '" + function + "' called with unexpected value for argument '" +
      CStringBody(label) + "'.\"";
  switch (shape.kind) {
    case Kind::Integer:
      return Check(indent, "UnityAssertEqualNumber",
                   "(int32_t)" + expected + ", (int32_t)" + actual, message,
                   "line, " + Style(shape.width));
    case Kind::Integer64:
      return Check(indent, "UnityAssertEqualNumber64",
                   "(int64_t)" + expected + ", (int64_t)" + actual, message,
                   "line, UnityStyleHex64");
    case Kind::Float:
      // Widened exactly; no distance is allowed, and NaN matches only NaN.
      return Check(indent, "UnityAssertDoublesWithin",
                   "0.0, (double)" + expected + ", (double)" + actual, message, "line");
    case Kind::Double:
      return Check(indent, "UnityAssertDoublesWithin", "0.0, " + expected + ", " + actual,
                   message, "line");
    case Kind::Pointer:
      return Check(indent, "UnityAssertEqualPointer",
                   "(const void*)(uintptr_t)" + expected + ", (const void*)(uintptr_t)" + actual,
                   message, "line");
    case Kind::Text:
      return Check(indent, "UnityAssertEqualString", expected + ", " + actual, message, "line");
    case Kind::Record: {
      std::string out;
      for (const auto& member : shape.members) {
        // An anonymous struct or union lends its members to the outer one.
        const bool named = IsIdentifier(member.first);
        const std::string step = named ? "." + member.first : "";
        out += Compare(member.second, named ? expected + step : expected,
                       named ? actual + step : actual, function, label + step, indent, depth);
      }
      return out;
    }
    case Kind::Array: {
      // A zero-length array (a GNU extension) holds nothing to compare.
      if (shape.count == 0) return "";
      const Shape& element = shape.members[0].second;
      const std::string count = std::to_string(shape.count) + "u";
      if (element.kind == Kind::Integer) {
        return Check(indent, "UnityAssertEqualIntArray",
                     expected + ", " + actual + ", " + count, message,
                     "line, " + Style(element.width));
      }
      // A short array is checked element by element, so that the report
      // names the element; a longer one in a loop, named with [].
      if (shape.count <= kUnrolledElements) {
        std::string out;
        for (long long k = 0; k < shape.count; ++k) {
          const std::string at = "[" + std::to_string(k) + "]";
          out += Compare(element, expected + at, actual + at, function, label + at, indent,
                         depth);
        }
        return out;
      }
      const std::string i = "cmock_i" + std::to_string(depth);
      std::string out = indent + "for (uint32_t " + i + " = 0u; " + i + " < " + count + "; ++" +
                        i + ") {\n";
      out += Compare(element, expected + "[" + i + "]", actual + "[" + i + "]", function,
                     label + "[]", indent + "  ", depth + 1);
      return out + indent + "}\n";
    }
  }
  return "";
}

// Stores value, of the shape, into the record field.
std::string Store(const Shape& shape, const std::string& field, const std::string& value) {
  if (shape.kind == Kind::Record) {
    return "  memcpy(&record->" + field + ", &" + value + ", sizeof record->" + field + ");\n";
  }
  return "  record->" + field + " = " + value + ";\n";
}

// What a mocked function returns when no expectation is pending, after the
// report that the framework's guard may let return.
std::string NoRecordReturn(const Function& f) {
  if (f.noReturn) return "    longjmp(Unity.AbortPoint, 1);\n";
  if (!f.returns) return "    return;\n";
  if (f.result.kind == Kind::Record) {
    return "    static " + Declare(f.returnStore, "cmock_none") + ";\n    return cmock_none;\n";
  }
  if (f.returnsEnum || f.result.kind != Kind::Integer) {
    return "    return (" + f.returnType + ")0;\n";
  }
  return "    return 0;\n";
}

// The checks of one argument of a call against the recorded value: the
// one place that decides how an argument is compared.
std::string ArgumentChecks(const Function& f, const Argument& a) {
  return Compare(a.shape, "record->" + a.field, a.param, f.name, a.name, "  ", 0);
}

// True when the function's record needs more than the arena's 4-byte
// alignment.
bool Aligned(const Function& f) { return f.align > 4; }

// The function as the options see it.
options::Fn ToOptions(const Function& f) {
  options::Fn fn;
  fn.name = f.name;
  fn.returns = f.returns;
  fn.returnType = f.returnType;
  fn.returnStore = f.returnStore;
  fn.zeroReturn = NoRecordReturn(f);
  fn.aligned = Aligned(f);
  for (const Argument& a : f.args) {
    options::Arg arg;
    arg.name = a.name;
    arg.param = a.param;
    arg.decl = Declare(a.type, a.param);
    arg.pointee = a.pointee;
    arg.writable = a.writable;
    arg.check = ArgumentChecks(f, a);
    fn.args.push_back(arg);
  }
  return fn;
}

// A function that does not return ends the test at its call and takes no
// options.
bool TakesOptions(const Function& f, bool withOptions) { return withOptions && !f.noReturn; }

std::string MockedFunction(const std::string& module, const Function& f) {
  const std::string rec = f.name + "_Expectation";
  const std::string queue = "Mock." + f.name + "_Queue";
  const std::string fn = "\"Function '" + f.name + "' called ";
  std::string out = WrapSignature((f.returns ? f.returnType : "void") + " " + f.name,
                                  CallParams(f), " {");
  out += "  UnityLine line = (UnityLine)Unity.TestLine;\n";
  if (Aligned(f)) {
    out += "  void* block = " + queue + ";\n";
    out += "  " + rec + "* record = (" + rec + "*)CMockAligned(block);\n";
    out += "  " + queue + " = CMock_Guts_MemNext(block);\n";
  } else {
    out += "  " + rec + "* record = " + queue + ";\n";
    out += "  " + queue + " = (" + rec + "*)CMock_Guts_MemNext(record);\n";
  }
  out += "  if (record == NULL) {\n";
  out += "    UnityFail(" + fn + "more times than expected.\", line);\n";
  out += NoRecordReturn(f);
  out += "  }\n";
  out += "  line = record->SourceLine;\n";
  out += "  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);\n";
  out += "  if (record->OrderNumber > GlobalVerifyOrder) {\n";
  out += "    UnityFail(" + fn + "earlier than expected.\", line);\n  }\n";
  out += "  if (record->OrderNumber < GlobalVerifyOrder) {\n";
  out += "    UnityFail(" + fn + "later than expected.\", line);\n  }\n";
  for (const Argument& a : f.args) out += ArgumentChecks(f, a);
  // A function that does not return ends the test body as a failed check
  // does; what this module still expects is reported first, since no call
  // can follow.
  if (f.noReturn) {
    out += "  " + module + "_Verify();\n";
    out += "  longjmp(Unity.AbortPoint, 1);\n";
  } else if (f.returns) {
    out += "  return record->ReturnValue;\n";
  }
  return out + "}\n";
}

std::string ExpectFunctions(const Function& f, bool withOptions) {
  const std::string rec = f.name + "_Expectation";
  const std::string queue = "Mock." + f.name + "_Queue";
  std::string out;
  if (!f.args.empty()) {
    std::vector<std::string> params = {rec + "* record"};
    for (const Argument& a : f.args) params.push_back(Declare(a.type, a.param));
    out += WrapSignature("static void CMockExpectParameters_" + f.name, params, " {");
    for (const Argument& a : f.args) out += Store(a.shape, a.field, a.param);
    out += "}\n\n";
  }
  out += WrapSignature("void " + ExpectName(f), ExpectParams(f), " {");
  if (Aligned(f)) {
    out += "  void* block = CMock_Guts_MemNew((uint32_t)sizeof(" + rec + ") + 4u);\n";
    out += "  " + rec + "* record = (" + rec + "*)CMockAligned(block);\n";
  } else {
    out += "  " + rec + "* record =\n";
    out += "      (" + rec + "*)CMock_Guts_MemNew(sizeof(" + rec + "));\n";
  }
  out += "  if (record == NULL) {\n";
  out += "    UnityFail(\"CMock has run out of memory. Please allocate more.\", line);\n";
  out += "    return;\n  }\n";
  if (Aligned(f)) {
    out += "  " + queue + " = CMock_Guts_MemChain(" + queue + ", block);\n";
  } else {
    out += "  " + queue + " =\n";
    out += "      (" + rec + "*)CMock_Guts_MemChain(" + queue + ", record);\n";
  }
  out += "  record->SourceLine = line;\n";
  out += "  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);\n";
  out += "  record->OrderNumber = GlobalExpectCount;\n";
  if (!f.args.empty()) {
    out += "  CMockExpectParameters_" + f.name + "(record";
    for (const Argument& a : f.args) out += ", " + a.param;
    out += ");\n";
  }
  if (f.returns) out += Store(f.result, "ReturnValue", f.toReturn);
  if (TakesOptions(f, withOptions)) out += options::ExpectTail(ToOptions(f));
  return out + "}\n";
}

// The expectation record of a function: where it was recorded, its number,
// and a copy of every argument and of the result.
std::string Record(const Function& f, bool withOptions) {
  std::string out = "typedef struct {\n  UnityLine SourceLine;\n  int32_t OrderNumber;\n";
  for (const Argument& a : f.args) out += "  " + Declare(a.store, a.field) + ";\n";
  if (f.returns) out += "  " + Declare(f.returnStore, "ReturnValue") + ";\n";
  if (TakesOptions(f, withOptions)) out += options::RecordFields(ToOptions(f));
  return out + "} " + f.name + "_Expectation;\n\n";
}

}  // namespace

std::string Header(const std::string& name, const std::string& headerFile,
                   Language language, const std::vector<Function>& functions,
                   bool withOptions) {
  const std::string module = "Mock" + name;
  std::string guard;
  for (char c : module) guard += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  guard += "_H";

  std::vector<std::string> checks = {"UnityFail"};
  bool stdbool = false;
  bool stdint = false;
  for (const Function& f : functions) {
    std::vector<std::string> types;
    for (const Argument& a : f.args) {
      types.push_back(a.type);
      AddChecks(a.shape, &checks);
    }
    if (f.returns) types.push_back(f.returnType);
    for (const std::string& type : types) {
      stdbool = stdbool || ReplaceWord(type, "bool", "") != type;
      stdint = stdint || UsesFixedWidth(type);
    }
  }

  std::string out = Origin(headerFile) + FillComment(
      "Mock of the " + name +
      " driver: records expected calls and checks the calls that the module "
      "under test makes. Every report ends the test through " +
      (withOptions ? "the framework's checks." : Join(checks, " or ") + ".") +
      (withOptions ? " Besides the expectations, each function has the options of the "
                     "expectation just recorded for it (_CMockRepeat, _CMockUnchecked_<arg>, "
                     "and for pointer arguments _CMockContents_<arg> and _CMockOutput_<arg>) "
                     "and two modes for calls that find no expectation waiting "
                     "(_CMockAnyNumber, _CMockCallback; _CMockStrict ends both)."
                   : ""));
  out += "#ifndef " + guard + "\n#define " + guard + "\n\n";
  stdint = stdint || withOptions;  // the options count in uint32_t
  if (stdbool) out += "#include <stdbool.h>\n";
  if (stdint) out += "#include <stdint.h>\n";
  if (stdbool || stdint) out += "\n";
  if (language == Language::CWithoutLinkage) {
    out += FillComment("The driver header is a C header without a linkage of its own: its "
                       "functions get C linkage here, as a C module under test calls them.");
    out += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n";
    out += "#include \"" + headerFile + "\"\n";
    out += "#ifdef __cplusplus\n}\n#endif\n";
    out += "#include \"unity.h\"\n\n";
  } else {
    out += "#include \"" + headerFile + "\"\n#include \"unity.h\"\n\n";
  }
  out += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
  out += FillComment(
      std::string("Empty the whole shared arena, this module's queues") +
      (withOptions ? ", modes" : "") +
      " and the numbering, and release GlobalOrderError; Init and Destroy do the same.");
  out += "void " + module + "_Init(void);\nvoid " + module + "_Destroy(void);\n\n";
  out += FillComment(
      withOptions
          ? "Fails for the first queue, in interface order, that still holds an "
            "expectation (at the expectation's line for a repeat not used up, else at "
            "the test's line), then for a set GlobalOrderError."
          : "Fails at the test's line for the first queue, in interface order, that "
            "still holds an expectation, then for a set GlobalOrderError.");
  out += "void " + module + "_Verify(void);\n";

  // Neighbouring functions without arguments or result share one comment.
  bool inPlainRun = false;
  for (const Function& f : functions) {
    const bool plain = f.args.empty() && !f.returns && !f.noReturn;
    if (!plain) {
      out += "\n" + ExpectComment(f);
    } else if (!inPlainRun) {
      out += "\n" + FillComment(
                        "Expect one call; line is that of the recording "
                        "statement. A full arena fails the test at line.");
    }
    inPlainRun = plain;
    out += WrapSignature("void " + ExpectName(f), ExpectParams(f), ";");
  }
  std::vector<options::Fn> withOptionsFns;
  for (const Function& f : functions) {
    if (TakesOptions(f, withOptions)) withOptionsFns.push_back(ToOptions(f));
  }
  if (!withOptionsFns.empty()) out += options::Header(withOptionsFns);
  out += "\n#ifdef __cplusplus\n}\n#endif\n\n#endif /* " + guard + " */\n";
  return out;
}

std::string Source(const std::string& name, const std::string& headerFile, Language language,
                   const std::vector<Function>& functions, bool withOptions) {
  const std::string module = "Mock" + name;
  std::string out = Origin(headerFile);
  if (language == Language::COnly) {
    out += FillComment("The driver header is read only as C, and so is this file: add_mock "
                       "with LANGUAGE C compiles it as C.");
    out += "#ifdef __cplusplus\n#error \"" + module + ".cpp compiles only as C, as " +
           CStringBody(headerFile) + " does\"\n#endif\n";
  }
  out += "#include \"" + module + ".h\"\n\n";
  out += "#include <stdlib.h>\n#include <string.h>\n\n#include \"cmock.h\"\n";
  if (withOptions) out += "#include \"cmock_options.h\"\n";
  out += "\n";
  for (const Function& f : functions) out += Record(f, withOptions);
  out += FillComment(
      std::string("One queue head per driver function, in interface order; each is the "
                  "oldest pending record of its function, or null.") +
      (withOptions ? " Then, per function, the latest record (what an option applies "
                     "to), the calls made and the modes."
                   : ""));
  out += "static struct {\n";
  bool anyAligned = false;
  for (const Function& f : functions) {
    out += "  " + (Aligned(f) ? std::string("void") : f.name + "_Expectation") + "* " + f.name +
           "_Queue;\n";
    anyAligned = anyAligned || Aligned(f);
  }
  for (const Function& f : functions) {
    if (TakesOptions(f, withOptions)) out += options::MockFields(ToOptions(f));
  }
  out += "} Mock;\n";
  if (anyAligned) {
    out += "\n" + FillComment("The arena's blocks start on 4-byte boundaries. A record that "
                              "holds 8-byte values starts at its block's first 8-byte "
                              "boundary, for which its block has 4 bytes more; its queue "
                              "holds the blocks.");
    out += "static void* CMockAligned(void* block) {\n";
    out += "  return block == NULL ? NULL : (char*)block + ((uintptr_t)block & 4u);\n}\n";
  }
  for (const Function& f : functions) {
    if (TakesOptions(f, withOptions)) {
      const options::Fn fn = ToOptions(f);
      out += "\n" + options::MockedFunction(fn) + "\n" + ExpectFunctions(f, true) + "\n" +
             options::Functions(fn);
    } else {
      out += "\n" + MockedFunction(module, f) + "\n" + ExpectFunctions(f, false);
    }
  }
  out += "\nvoid " + module + "_Verify(void) {\n";
  out += "  const UnityLine line = (UnityLine)Unity.TestLine;\n";
  for (const Function& f : functions) {
    out += "  if (Mock." + f.name + "_Queue != NULL) {\n";
    if (TakesOptions(f, withOptions)) out += options::VerifyQueue(ToOptions(f));
    out += "    UnityFail(\"Function '" + f.name + "' called less times than expected.\", line);\n";
    out += "  }\n";
  }
  out += "  if (GlobalOrderError != NULL) {\n";
  out += "    UnityFail(\"Internal CMock error.\", line);\n  }\n}\n\n";
  out += "void " + module + "_Init(void) { " + module + "_Destroy(); }\n\n";
  out += "void " + module + "_Destroy(void) {\n";
  out += "  CMock_Guts_MemFreeAll();\n";
  out += "  memset(&Mock, 0, sizeof Mock);\n";
  out += "  GlobalExpectCount = 0;\n  GlobalVerifyOrder = 0;\n";
  out += "  if (GlobalOrderError != NULL) {\n";
  out += "    free(GlobalOrderError);\n    GlobalOrderError = NULL;\n  }\n}\n";
  return out;
}
