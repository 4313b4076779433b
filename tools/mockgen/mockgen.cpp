// mockgen: writes the mock module Mock<Name>.h and Mock<Name>.cpp of the
// driver header <Name>.h, in the pattern of the hand-written mocks.
//
//   mockgen [--options] [-o DIR] [-I DIR]... [-D NAME[=VALUE]]... HEADER
//
// Every function declared in HEADER itself (not in what it includes) is
// mocked, in header order; functions defined in the header are left out.
// Arguments and returned values must be integers of 1, 2 or 4 bytes
// (plain, fixed-width, bool, enums), and arguments may also be pointers
// to data, compared by address; anything else refuses the whole header
// with one line on stderr, and nothing is written. --options adds the
// flexible expectations (Options.h) to every function.
#include <clang-c/Index.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Layout.h"
#include "Options.h"
#include "Source.h"

namespace {

const char* const kTool = "mockgen";

struct Argument {
  std::string type;     // as declared, top-level const dropped
  std::string name;
  std::string field;    // Expected<Name> in the expectation record
  long long width = 0;  // bytes: 1, 2 or 4; a pointer's own size
  bool pointer = false;
  std::string pointee;    // a pointer's element type, const dropped
  bool writable = false;  // a pointer to non-const data
};

struct Function {
  std::string name;
  unsigned line = 0;
  std::vector<Argument> args;
  bool returns = false;
  std::string returnType;
  bool returnsEnum = false;
};

struct Scan {
  std::string path;
  std::vector<Function> functions;
  std::set<std::string> seen;
  std::string refusal;  // first function that cannot be mocked, or empty
};

std::string WithoutConst(std::string spelling) {
  const std::string prefix = "const ";
  if (spelling.compare(0, prefix.size(), prefix) == 0) {
    spelling.erase(0, prefix.size());
  }
  const std::string suffix = " const";
  if (spelling.size() > suffix.size() &&
      spelling.compare(spelling.size() - suffix.size(), suffix.size(),
                       suffix) == 0) {
    spelling.erase(spelling.size() - suffix.size());
  }
  return spelling;
}

// Empty when type is an integer of 1, 2 or 4 bytes, and width set;
// otherwise what the type is, for the refusal.
std::string CheckInteger(CXType type, long long* width) {
  const CXType canonical = clang_getCanonicalType(type);
  switch (canonical.kind) {
    case CXType_Bool:
    case CXType_Char_U:
    case CXType_UChar:
    case CXType_Char16:
    case CXType_Char32:
    case CXType_UShort:
    case CXType_UInt:
    case CXType_ULong:
    case CXType_ULongLong:
    case CXType_UInt128:
    case CXType_Char_S:
    case CXType_SChar:
    case CXType_WChar:
    case CXType_Short:
    case CXType_Int:
    case CXType_Long:
    case CXType_LongLong:
    case CXType_Int128:
    case CXType_Enum:
      break;
    case CXType_Pointer:
    case CXType_BlockPointer:
    case CXType_MemberPointer:
      return "a pointer";
    case CXType_LValueReference:
    case CXType_RValueReference:
      return "a reference";
    case CXType_Float:
    case CXType_Double:
    case CXType_LongDouble:
    case CXType_Half:
    case CXType_Float16:
    case CXType_Float128:
      return "a floating-point number";
    case CXType_Record:
      return "a struct or union";
    case CXType_ConstantArray:
    case CXType_IncompleteArray:
    case CXType_VariableArray:
    case CXType_DependentSizedArray:
      return "an array";
    default:
      return "of type '" + Text(clang_getTypeSpelling(type)) + "'";
  }
  *width = clang_Type_getSizeOf(canonical);
  if (*width != 1 && *width != 2 && *width != 4) {
    return "an integer of " + std::to_string(*width) + " bytes";
  }
  return "";
}

// A pointer's spelling as "T*", its own top-level const dropped.
std::string PointerSpelling(CXType type) {
  std::string spelling = Text(clang_getTypeSpelling(type));
  const std::string suffix = " const";
  if (spelling.size() > suffix.size() &&
      spelling.compare(spelling.size() - suffix.size(), suffix.size(), suffix) == 0) {
    spelling.erase(spelling.size() - suffix.size());
  }
  std::string out;
  for (size_t i = 0; i < spelling.size(); ++i) {
    if (spelling[i] == ' ' && i + 1 < spelling.size() && spelling[i + 1] == '*') continue;
    out += spelling[i];
  }
  return out;
}

// Empty when type points to data of a complete type or to void, and arg's
// pointer fields set; otherwise what the type is, for the refusal.
std::string DescribePointer(CXType type, Argument* arg) {
  const CXType pointee = clang_getPointeeType(clang_getCanonicalType(type));
  const CXTypeKind kind = clang_getCanonicalType(pointee).kind;
  if (kind == CXType_Pointer || kind == CXType_FunctionProto ||
      kind == CXType_FunctionNoProto) {
    return "a pointer to a pointer or a function; a mock compares pointers to data only";
  }
  const CXType written = clang_getPointeeType(type);
  arg->pointer = true;
  arg->width = static_cast<long long>(sizeof(void*));
  arg->pointee = kind == CXType_Void ? "void" : WithoutConst(Text(clang_getTypeSpelling(written)));
  arg->writable = !clang_isConstQualifiedType(written);
  if (kind != CXType_Void && clang_Type_getSizeOf(pointee) <= 0) {
    return "a pointer to an incomplete type; a mock compares pointers to data only";
  }
  return "";
}

// Fills function from the declaration; returns the reason it cannot be
// mocked, or empty.
std::string Describe(CXCursor cursor, Function* function) {
  const CXType type = clang_getCursorType(cursor);
  const std::string hint = "; a mock compares integers of 1, 2 or 4 bytes only";
  if (type.kind == CXType_FunctionProto && clang_isFunctionTypeVariadic(type)) {
    return "it takes a variable argument list";
  }
  const CXType result = clang_getResultType(type);
  function->returns = clang_getCanonicalType(result).kind != CXType_Void;
  if (function->returns) {
    long long width = 0;
    const std::string what = CheckInteger(result, &width);
    if (!what.empty()) return "it returns " + what + hint;
    function->returnType = WithoutConst(Text(clang_getTypeSpelling(result)));
    function->returnsEnum = clang_getCanonicalType(result).kind == CXType_Enum;
  }
  const int count = clang_Cursor_getNumArguments(cursor);
  std::set<std::string> fields;
  for (int i = 0; i < count; ++i) {
    const CXCursor param = clang_Cursor_getArgument(cursor, static_cast<unsigned>(i));
    Argument arg;
    arg.name = Text(clang_getCursorSpelling(param));
    if (arg.name.empty()) {
      return "argument " + std::to_string(i + 1) +
             " has no name, and its messages and record field need one";
    }
    const CXType paramType = clang_getCursorType(param);
    if (clang_getCanonicalType(paramType).kind == CXType_Pointer) {
      const std::string what = DescribePointer(paramType, &arg);
      if (!what.empty()) return "argument '" + arg.name + "' is " + what;
    } else {
      const std::string what = CheckInteger(paramType, &arg.width);
      if (!what.empty()) return "argument '" + arg.name + "' is " + what + hint;
    }
    if (arg.name == "line" || arg.name == "record" ||
        (arg.name == "toReturn" && function->returns)) {
      return "argument '" + arg.name + "' has a name that the mock uses itself";
    }
    arg.type = arg.pointer ? PointerSpelling(paramType)
                           : WithoutConst(Text(clang_getTypeSpelling(paramType)));
    arg.field = "Expected" + arg.name;
    arg.field[8] = static_cast<char>(std::toupper(static_cast<unsigned char>(arg.field[8])));
    if (!fields.insert(arg.field).second) {
      return "two arguments share the record field " + arg.field;
    }
    function->args.push_back(arg);
  }
  return "";
}

CXChildVisitResult Visit(CXCursor cursor, CXCursor, CXClientData data) {
  Scan* scan = static_cast<Scan*>(data);
  if (!InMainFile(cursor)) {
    return CXChildVisit_Continue;
  }
  const CXCursorKind kind = clang_getCursorKind(cursor);
  // An extern "C" block; older libclang reports it as unexposed.
  if (kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl) {
    return CXChildVisit_Recurse;
  }
  if (kind != CXCursor_FunctionDecl || clang_isCursorDefinition(cursor)) {
    return CXChildVisit_Continue;
  }
  Function function;
  function.name = Text(clang_getCursorSpelling(cursor));
  function.line = LineOf(cursor);
  if (!scan->seen.insert(function.name).second) return CXChildVisit_Continue;
  const std::string reason = Describe(cursor, &function);
  if (!reason.empty()) {
    scan->refusal = scan->path + ":" + std::to_string(function.line) +
                    ": cannot mock '" + function.name + "': " + reason;
    return CXChildVisit_Break;
  }
  scan->functions.push_back(function);
  return CXChildVisit_Continue;
}

std::string HexDigits(long long width) { return std::to_string(width * 2); }

std::string Style(long long width) {
  return width == 1 ? "UnityStyleHex8" : width == 2 ? "UnityStyleHex16" : "UnityStyleHex32";
}

// The parameters of the mocked function as declared, "void" for none.
std::vector<std::string> CallParams(const Function& f) {
  std::vector<std::string> params;
  for (const Argument& a : f.args) params.push_back(a.type + " " + a.name);
  if (params.empty()) params.push_back("void");
  return params;
}

std::string ExpectName(const Function& f) {
  return f.name + (f.returns ? "_CMockExpectAndReturn" : "_CMockExpect");
}

std::vector<std::string> ExpectParams(const Function& f) {
  std::vector<std::string> params = {"UnityLine line"};
  for (const Argument& a : f.args) params.push_back(a.type + " " + a.name);
  if (f.returns) params.push_back(f.returnType + " toReturn");
  return params;
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

std::string Compared(const Argument& a) {
  return a.pointer ? "by address" : "as 0x and " + HexDigits(a.width) + " hex digits";
}

// The header comment of an expectation function with arguments or a
// returned value.
std::string ExpectComment(const Function& f) {
  std::string text = "Expect one call";
  if (f.args.size() == 1) {
    text += " with argument " + f.args[0].name + ", compared " + Compared(f.args[0]);
  } else if (!f.args.empty()) {
    std::vector<std::string> names;
    bool oneWidth = true;
    for (const Argument& a : f.args) {
      names.push_back(a.name);
      oneWidth = oneWidth && !a.pointer && a.width == f.args[0].width;
    }
    text += " with arguments " + Join(names) + ", compared in that order";
    if (oneWidth) {
      text += ", each as 0x and " + HexDigits(f.args[0].width) + " hex digits";
    } else {
      std::vector<std::string> styles;
      for (const Argument& a : f.args) {
        styles.push_back(a.name + " " + Compared(a));
      }
      text += ": " + Join(styles);
    }
  }
  text += f.returns ? "; the call returns toReturn." : ".";
  return FillComment(text + " A full arena fails the test at line.");
}

// The comparison of one argument with its recorded value.
std::string ArgumentCheck(const Function& f, const Argument& a) {
  const std::string message = "\"Function '" + f.name +
                              "' called with unexpected value for argument '" + a.name + "'.\"";
  if (a.pointer) {
    return "  UnityAssertEqualPointer(\n      record->" + a.field + ", " + a.name + ",\n      " +
           message + ",\n      line);\n";
  }
  return "  UnityAssertEqualNumber(\n      (int32_t)record->" + a.field + ", (int32_t)" + a.name +
         ",\n      " + message + ",\n      line, " + Style(a.width) + ");\n";
}

// What a call that failed returns, under the guard.
std::string ZeroReturn(const Function& f) {
  if (!f.returns) return "return;";
  if (f.returnsEnum) return "return (" + f.returnType + ")0;";
  return "return 0;";
}

options::Fn ToOptions(const Function& f) {
  options::Fn fn;
  fn.name = f.name;
  fn.returns = f.returns;
  fn.returnType = f.returnType;
  fn.zeroReturn = ZeroReturn(f);
  for (const Argument& a : f.args) {
    options::Arg arg;
    arg.name = a.name;
    arg.type = a.type;
    arg.field = a.field;
    arg.pointer = a.pointer;
    arg.pointee = a.pointee;
    arg.writable = a.writable;
    arg.check = ArgumentCheck(f, a);
    fn.args.push_back(arg);
  }
  return fn;
}

// A parameter type without const and pointer marks: "const uint8_t*" is
// uint8_t.
std::string BaseType(std::string type) {
  type = WithoutConst(type);
  while (!type.empty() && (type.back() == '*' || type.back() == ' ')) type.pop_back();
  return WithoutConst(type);
}

bool UsesFixedWidth(const std::string& type) {
  static const std::regex fixed("u?int(_least|_fast)?[0-9]+_t|u?int(ptr|max)_t");
  return std::regex_match(type, fixed);
}

std::string Header(const std::string& name, const std::string& headerFile,
                   const std::vector<Function>& functions, bool withOptions) {
  const std::string module = "Mock" + name;
  std::string guard;
  for (char c : module) guard += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  guard += "_H";

  bool anyArgs = false;
  bool stdbool = false;
  bool stdint = false;
  for (const Function& f : functions) {
    anyArgs = anyArgs || !f.args.empty();
    for (const std::string& param : ExpectParams(f)) {
      const std::string type = param.substr(0, param.rfind(' '));
      stdbool = stdbool || type == "bool";
      stdint = stdint || UsesFixedWidth(BaseType(type));
    }
  }

  std::string out = FillComment(
      "Mock of the " + name +
      " driver: records expected calls and checks the calls that the module "
      "under test makes. Every report ends the test through " +
      (withOptions ? "the framework's checks."
                   : anyArgs ? "UnityFail or UnityAssertEqualNumber." : "UnityFail.") +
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
  out += "#include \"" + headerFile + "\"\n#include \"unity.h\"\n\n";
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
    const bool plain = f.args.empty() && !f.returns;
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
  if (withOptions) {
    std::vector<options::Fn> fns;
    for (const Function& f : functions) fns.push_back(ToOptions(f));
    out += options::Header(fns);
  }
  out += "\n#ifdef __cplusplus\n}\n#endif\n\n#endif /* " + guard + " */\n";
  return out;
}

std::string MockedFunction(const Function& f) {
  const std::string rec = f.name + "_Expectation";
  const std::string queue = "Mock." + f.name + "_Queue";
  const std::string fn = "\"Function '" + f.name + "' called ";
  std::string out = WrapSignature((f.returns ? f.returnType : "void") + " " + f.name,
                                  CallParams(f), " {");
  out += "  UnityLine line = (UnityLine)Unity.TestLine;\n";
  out += "  " + rec + "* record = " + queue + ";\n";
  out += "  " + queue + " = (" + rec + "*)CMock_Guts_MemNext(record);\n";
  out += "  if (record == NULL) {\n";
  out += "    UnityFail(" + fn + "more times than expected.\", line);\n";
  out += "    " + ZeroReturn(f) + "\n  }\n";
  out += "  line = record->SourceLine;\n";
  out += "  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);\n";
  out += "  if (record->OrderNumber > GlobalVerifyOrder) {\n";
  out += "    UnityFail(" + fn + "earlier than expected.\", line);\n  }\n";
  out += "  if (record->OrderNumber < GlobalVerifyOrder) {\n";
  out += "    UnityFail(" + fn + "later than expected.\", line);\n  }\n";
  for (const Argument& a : f.args) out += ArgumentCheck(f, a);
  if (f.returns) out += "  return record->ReturnValue;\n";
  return out + "}\n";
}

std::string ExpectFunctions(const Function& f, bool withOptions) {
  const std::string rec = f.name + "_Expectation";
  const std::string queue = "Mock." + f.name + "_Queue";
  std::string out;
  if (!f.args.empty()) {
    std::vector<std::string> params = {rec + "* record"};
    for (const Argument& a : f.args) params.push_back(a.type + " " + a.name);
    out += WrapSignature("static void CMockExpectParameters_" + f.name, params, " {");
    for (const Argument& a : f.args) {
      out += "  record->" + a.field + " = " + a.name + ";\n";
    }
    out += "}\n\n";
  }
  out += WrapSignature("void " + ExpectName(f), ExpectParams(f), " {");
  out += "  " + rec + "* record =\n";
  out += "      (" + rec + "*)CMock_Guts_MemNew(sizeof(" + rec + "));\n";
  out += "  if (record == NULL) {\n";
  out += "    UnityFail(\"CMock has run out of memory. Please allocate more.\", line);\n";
  out += "    return;\n  }\n";
  out += "  " + queue + " =\n";
  out += "      (" + rec + "*)CMock_Guts_MemChain(" + queue + ", record);\n";
  out += "  record->SourceLine = line;\n";
  out += "  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);\n";
  out += "  record->OrderNumber = GlobalExpectCount;\n";
  if (!f.args.empty()) {
    out += "  CMockExpectParameters_" + f.name + "(record";
    for (const Argument& a : f.args) out += ", " + a.name;
    out += ");\n";
  }
  if (f.returns) out += "  record->ReturnValue = toReturn;\n";
  if (withOptions) out += options::ExpectTail(ToOptions(f));
  return out + "}\n";
}

std::string Source(const std::string& name, const std::vector<Function>& functions,
                   bool withOptions) {
  const std::string module = "Mock" + name;
  std::string out = "#include \"" + module + ".h\"\n\n";
  out += "#include <stdlib.h>\n#include <string.h>\n\n#include \"cmock.h\"\n";
  if (withOptions) out += "#include \"cmock_options.h\"\n";
  out += "\n";
  for (const Function& f : functions) {
    out += "typedef struct {\n  UnityLine SourceLine;\n  int32_t OrderNumber;\n";
    for (const Argument& a : f.args) out += "  " + a.type + " " + a.field + ";\n";
    if (f.returns) out += "  " + f.returnType + " ReturnValue;\n";
    if (withOptions) out += options::RecordFields(ToOptions(f));
    out += "} " + f.name + "_Expectation;\n\n";
  }
  out += FillComment(
      std::string("One queue head per driver function, in interface order; each is the "
                  "oldest pending record of its function, or null.") +
      (withOptions ? " Then, per function, the latest record (what an option applies "
                     "to), the calls made and the modes."
                   : ""));
  out += "static struct {\n";
  for (const Function& f : functions) {
    out += "  " + f.name + "_Expectation* " + f.name + "_Queue;\n";
  }
  if (withOptions) {
    for (const Function& f : functions) out += options::MockFields(ToOptions(f));
  }
  out += "} Mock;\n";
  for (const Function& f : functions) {
    if (withOptions) {
      const options::Fn fn = ToOptions(f);
      out += "\n" + options::MockedFunction(fn) + "\n" + ExpectFunctions(f, true) + "\n" +
             options::Functions(fn);
    } else {
      out += "\n" + MockedFunction(f) + "\n" + ExpectFunctions(f, false);
    }
  }
  out += "\nvoid " + module + "_Verify(void) {\n";
  out += "  const UnityLine line = (UnityLine)Unity.TestLine;\n";
  for (const Function& f : functions) {
    out += "  if (Mock." + f.name + "_Queue != NULL) {\n";
    if (withOptions) out += options::VerifyQueue(ToOptions(f));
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

int Usage() {
  std::cerr << kTool << ": usage: mockgen [--options] [-o DIR] [-I DIR]... [-D NAME[=VALUE]]... HEADER\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir = ".";
  bool withOptions = false;
  std::string header;
  std::vector<std::string> compilerArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--options") {
      withOptions = true;
    } else if (arg == "-o" || arg == "-I" || arg == "-D") {
      if (i + 1 >= argc) return Usage();
      const std::string value = argv[++i];
      if (arg == "-o") {
        outDir = value;
      } else {
        compilerArgs.push_back(arg + value);
      }
    } else if (arg.rfind("-I", 0) == 0 || arg.rfind("-D", 0) == 0) {
      compilerArgs.push_back(arg);
    } else if (!arg.empty() && arg[0] != '-' && header.empty()) {
      header = arg;
    } else {
      return Usage();
    }
  }
  if (header.empty()) return Usage();

  const std::filesystem::path headerPath(header);
  const std::string name = headerPath.stem().string();
  if (!IsIdentifier(name)) {
    std::cerr << kTool << ": " << header << ": the file name '" << name
              << "' must be an identifier, since it names the mock module\n";
    return 1;
  }

  ParsedSource parsed;
  if (!ParseSource(kTool, header, compilerArgs, &parsed)) return 1;
  Scan scan;
  scan.path = header;
  clang_visitChildren(clang_getTranslationUnitCursor(parsed.unit), Visit, &scan);
  DisposeSource(&parsed);

  if (!scan.refusal.empty()) {
    std::cerr << kTool << ": " << scan.refusal << "\n";
    return 1;
  }
  if (withOptions) {
    for (const Function& f : scan.functions) {
      const std::string reason = options::Refusal(ToOptions(f));
      if (!reason.empty()) {
        std::cerr << kTool << ": " << header << ":" << f.line << ": cannot mock '" << f.name
                  << "' with options: " << reason << "\n";
        return 1;
      }
    }
  }
  if (scan.functions.empty()) {
    std::cerr << kTool << ": " << header << ": declares no function to mock\n";
    return 1;
  }
  const std::vector<std::pair<std::string, std::string>> files = {
      {"Mock" + name + ".h",
       Header(name, headerPath.filename().string(), scan.functions, withOptions)},
      {"Mock" + name + ".cpp", Source(name, scan.functions, withOptions)},
  };
  return WriteFiles(kTool, outDir, files) ? 0 : 1;
}
