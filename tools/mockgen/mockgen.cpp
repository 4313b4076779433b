// mockgen: writes the mock module Mock<Name>.h and Mock<Name>.cpp of the
// driver header <Name>.h, in the pattern of the hand-written mocks.
//
//   mockgen [--options] [-o DIR] [-I DIR]... [-D NAME[=VALUE]]...
//           [--only GLOB]... [--depfile FILE] HEADER
//
// Every function declared in HEADER itself (not in what it includes) is
// mocked, in header order, or only those whose names match a --only glob
// (* any run, ? one character); functions defined in the header are left
// out. A .h header is read as C, and as C++ only when it is not valid C.
// A function that cannot be mocked refuses the whole header with one line
// on stderr, and nothing is written. --depfile writes the headers that
// HEADER includes, for the build to regenerate when any of them changes.
// --options adds the flexible expectations (Options.h) to every function
// that returns.
#include <clang-c/Index.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Layout.h"
#include "Options.h"
#include "Source.h"

namespace {

const char* const kTool = "mockgen";

// How a value is compared. Integer is the shipped pattern: 1, 2 or 4
// bytes, compared as 32 bits and printed in hex at its own width.
enum class Kind { Integer, Integer64, Float, Double, Pointer, Text, Record, Array };

// The comparison of one argument, result or member.
struct Shape {
  Kind kind = Kind::Integer;
  long long width = 0;  // Integer and Integer64: bytes
  long long count = 0;  // Array: elements, the element in members[0]
  std::vector<std::pair<std::string, Shape>> members;  // Record, Array
};

struct Argument {
  std::string type;   // as the function type has it, top-level const dropped
  std::string store;  // the record field's type: type, without const
  std::string name;   // as declared, for the reports
  std::string param;  // in generated code: name, or renamed where it
                      // would hide a name the mock uses
  std::string field;  // Expected<Name> in the expectation record
  Shape shape;
  // A pointer to data of a known size: the element type without const
  // ("void" for void), for the options' contents and outputs; else empty.
  std::string pointee;
  bool writable = false;  // the elements are not const
};

struct Function {
  std::string name;
  unsigned line = 0;
  std::vector<Argument> args;
  bool returns = false;
  bool noReturn = false;
  std::string returnType;
  std::string returnStore;
  std::string toReturn = "toReturn";
  Shape result;
  bool returnsEnum = false;
};

struct Scan {
  std::string path;
  std::vector<std::string> only;  // globs; empty takes every function
  std::vector<Function> functions;
  std::map<std::string, std::string> seen;  // name, type spelling
  std::string refusal;  // first function that cannot be mocked, or empty
};

// True when name matches glob whole; * stands for any run of characters,
// ? for one.
bool GlobMatch(const std::string& glob, const std::string& name) {
  size_t g = 0, n = 0, starAt = std::string::npos, resumeAt = 0;
  while (n < name.size()) {
    if (g < glob.size() && (glob[g] == '?' || glob[g] == name[n])) {
      ++g;
      ++n;
    } else if (g < glob.size() && glob[g] == '*') {
      starAt = g++;
      resumeAt = n;
    } else if (starAt != std::string::npos) {
      g = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (g < glob.size() && glob[g] == '*') ++g;
  return g == glob.size();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string WithoutConst(std::string spelling) {
  if (StartsWith(spelling, "const ")) spelling.erase(0, 6);
  if (spelling.size() > 6 && EndsWith(spelling, " const")) {
    spelling.erase(spelling.size() - 6);
  }
  return spelling;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Replaces every whole word from in text by to.
std::string ReplaceWord(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    const bool starts = at == 0 || !IsWordChar(text[at - 1]);
    const bool ends = at + from.size() == text.size() || !IsWordChar(text[at + from.size()]);
    if (starts && ends) {
      text.replace(at, from.size(), to);
      at += to.size();
    } else {
      at += from.size();
    }
  }
  return text;
}

// A type spelling as this project writes it: "T *" as "T*", and C's
// _Bool, which a C parse reports for bool, as bool, which C++ reads too.
std::string Tidy(std::string spelling) {
  for (size_t at = spelling.find(" *"); at != std::string::npos; at = spelling.find(" *", at)) {
    spelling.erase(at, 1);
  }
  return ReplaceWord(spelling, "_Bool", "bool");
}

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

bool IsPlainChar(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind == CXType_Char_S || kind == CXType_Char_U;
}

// The shape of type, or, in why, what the type is that a mock cannot
// compare.
Shape Describe(CXType type, std::string* why);

struct FieldWalk {
  Shape* record;
  std::string* why;
};

CXVisitorResult VisitField(CXCursor field, CXClientData data) {
  FieldWalk* walk = static_cast<FieldWalk*>(data);
  const std::string name = Text(clang_getCursorSpelling(field));
  const Shape member = Describe(clang_getCursorType(field), walk->why);
  if (!walk->why->empty()) {
    *walk->why = "a struct or union whose member '" + name + "' is " + *walk->why;
    return CXVisit_Break;
  }
  walk->record->members.emplace_back(name, member);
  return CXVisit_Continue;
}

Shape Describe(CXType type, std::string* why) {
  const CXType canonical = clang_getCanonicalType(type);
  Shape shape;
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
    case CXType_Char_S:
    case CXType_SChar:
    case CXType_WChar:
    case CXType_Short:
    case CXType_Int:
    case CXType_Long:
    case CXType_LongLong:
    case CXType_Enum:
      shape.width = clang_Type_getSizeOf(canonical);
      if (shape.width == 8) {
        shape.kind = Kind::Integer64;
      } else if (shape.width != 1 && shape.width != 2 && shape.width != 4) {
        *why = "an integer of " + std::to_string(shape.width) + " bytes";
      }
      return shape;
    case CXType_Float:
      shape.kind = Kind::Float;
      return shape;
    case CXType_Double:
      shape.kind = Kind::Double;
      return shape;
    case CXType_Pointer:
    case CXType_BlockPointer: {
      const CXType pointee = clang_getPointeeType(canonical);
      const bool text = IsPlainChar(pointee) && clang_isConstQualifiedType(pointee);
      shape.kind = text ? Kind::Text : Kind::Pointer;
      return shape;
    }
    case CXType_Record: {
      if (clang_Type_getSizeOf(canonical) < 0) {
        *why = "a struct or union of incomplete type";
        return shape;
      }
      shape.kind = Kind::Record;
      FieldWalk walk = {&shape, why};
      clang_Type_visitFields(canonical, VisitField, &walk);
      return shape;
    }
    case CXType_ConstantArray: {
      shape.kind = Kind::Array;
      shape.count = clang_getArraySize(canonical);
      const Shape element = Describe(clang_getArrayElementType(canonical), why);
      shape.members.emplace_back("", element);
      return shape;
    }
    case CXType_LValueReference:
    case CXType_RValueReference:
      *why = "a reference";
      return shape;
    case CXType_MemberPointer:
      *why = "a pointer to member";
      return shape;
    case CXType_LongDouble:
    case CXType_Half:
    case CXType_Float16:
    case CXType_Float128:
      *why = "a floating-point number of " +
             std::to_string(clang_Type_getSizeOf(canonical)) + " bytes";
      return shape;
    case CXType_IncompleteArray:
    case CXType_VariableArray:
      *why = "an array of unknown size";
      return shape;
    default:
      *why = "of type '" + Text(clang_getTypeSpelling(type)) + "'";
      return shape;
  }
}

// The type that a record field of type can be assigned to: the spelling,
// or where a typedef carries const, the canonical type without it.
std::string StoreType(CXType type, const std::string& spelling, const Shape& shape) {
  if (shape.kind == Kind::Record || shape.kind == Kind::Text ||
      !clang_isConstQualifiedType(clang_getCanonicalType(type))) {
    return spelling;
  }
  return Tidy(WithoutConst(Text(clang_getTypeSpelling(clang_getCanonicalType(type)))));
}

// Names that the generated functions use themselves; an argument with one
// of these names gets another name in the generated code.
bool HidesGeneratedName(const std::string& name) {
  static const std::set<std::string> kUsed = {
      "line", "record", "toReturn", "Mock", "NULL", "GlobalExpectCount",
      "GlobalVerifyOrder", "GlobalOrderError", "memcpy", "memset", "free",
      "int32_t", "uint32_t", "int64_t", "uint64_t", "uintptr_t", "size_t",
      // the options' locals
      "calls", "order", "usedUp",
      // C++ keywords that are plain names in C
      "alignas", "alignof", "and", "and_eq", "asm", "bitand", "bitor", "bool",
      "catch", "char16_t", "char32_t", "char8_t", "class", "compl", "concept",
      "consteval", "constexpr", "constinit", "const_cast", "co_await",
      "co_return", "co_yield", "decltype", "delete", "dynamic_cast",
      "explicit", "export", "false", "friend", "mutable", "namespace", "new",
      "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
      "private", "protected", "public", "reinterpret_cast", "requires",
      "static_assert", "static_cast", "template", "this", "thread_local",
      "throw", "true", "try", "typeid", "typename", "using", "virtual",
      "wchar_t", "xor", "xor_eq"};
  return kUsed.count(name) != 0 || StartsWith(name, "Unity") ||
         StartsWith(name, "CMock") || StartsWith(name, "cmock_");
}

// True when the declaration's own tokens mark it as not returning.
bool DeclaredNoReturn(CXCursor cursor) {
  CXTranslationUnit unit = clang_Cursor_getTranslationUnit(cursor);
  CXToken* tokens = nullptr;
  unsigned count = 0;
  clang_tokenize(unit, clang_getCursorExtent(cursor), &tokens, &count);
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    const std::string word = Text(clang_getTokenSpelling(unit, tokens[i]));
    found = word == "_Noreturn" || word == "noreturn" || word == "__noreturn__";
  }
  clang_disposeTokens(unit, tokens, count);
  return found;
}

// The spelling of a type with its top-level qualifiers dropped, in this
// project's layout.
std::string Unqualified(const std::string& spelling, const Shape& shape) {
  std::string out = Tidy(spelling);
  if (shape.kind != Kind::Pointer && shape.kind != Kind::Text) return WithoutConst(out);
  const size_t star = out.rfind('*');
  if (star != std::string::npos && out.find('(', star) == std::string::npos) {
    out.erase(star + 1);
  }
  return out;
}

bool IsArray(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind == CXType_ConstantArray || kind == CXType_IncompleteArray ||
         kind == CXType_VariableArray || kind == CXType_DependentSizedArray;
}

// The spelling of a pointer to element: "T*", or "T (*)[N]" for an
// element that is an array itself.
std::string PointerTo(const std::string& element) {
  const std::string tidy = Tidy(element);
  const size_t bracket = tidy.find('[');
  if (bracket == std::string::npos) return tidy + "*";
  return tidy.substr(0, bracket) + "(*)" + tidy.substr(bracket);
}

// Fills function from the declaration; returns the reason it cannot be
// mocked, or empty.
// Fills arg's pointee and writable for a pointer to data of a known size:
// not to a function, not to an incomplete type.
void DescribePointee(CXType pointee, Argument* arg) {
  const CXType canonical = clang_getCanonicalType(pointee);
  const std::string spelling = Tidy(WithoutConst(Text(clang_getTypeSpelling(pointee))));
  if (canonical.kind == CXType_FunctionProto || canonical.kind == CXType_FunctionNoProto ||
      spelling.find('(') != std::string::npos) {
    return;
  }
  if (canonical.kind != CXType_Void && clang_Type_getSizeOf(canonical) <= 0) return;
  arg->pointee = canonical.kind == CXType_Void ? "void" : spelling;
  arg->writable = !clang_isConstQualifiedType(pointee);
}

std::string DescribeFunction(CXCursor cursor, Function* function) {
  const CXType type = clang_getCursorType(cursor);
  if (type.kind == CXType_FunctionProto && clang_isFunctionTypeVariadic(type)) {
    return "it takes a variable argument list";
  }
  const CXType result = clang_getResultType(type);
  function->noReturn = DeclaredNoReturn(cursor) ||
                       Text(clang_getTypeSpelling(type)).find("noreturn") != std::string::npos;
  function->returns = clang_getCanonicalType(result).kind != CXType_Void;
  if (function->returns) {
    std::string why;
    function->result = Describe(result, &why);
    if (!why.empty()) return "it returns " + why;
    const std::string spelling = Text(clang_getTypeSpelling(result));
    if (spelling.find("(*") != std::string::npos) {
      return "it returns a function pointer that has no typedef name";
    }
    function->returnType = Unqualified(spelling, function->result);
    function->returnStore = StoreType(result, function->returnType, function->result);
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
    // The function type has array arguments as pointers and no top-level
    // qualifiers, as the definition may have them.
    const CXType argType = clang_getArgType(type, static_cast<unsigned>(i));
    if (IsArray(argType)) {
      // An array argument is a pointer to its first element, compared by
      // address as every pointer is.
      // The parameters keep the declared array form, which compilers
      // check against the header's.
      arg.shape.kind = Kind::Pointer;
      const CXType array = argType.kind == CXType_Typedef ? clang_getCanonicalType(argType)
                                                          : argType;
      arg.type = Tidy(Text(clang_getTypeSpelling(argType)));
      arg.store = PointerTo(Text(clang_getTypeSpelling(clang_getArrayElementType(array))));
      DescribePointee(clang_getArrayElementType(array), &arg);
    } else {
      std::string why;
      arg.shape = Describe(argType, &why);
      if (!why.empty()) return "argument '" + arg.name + "' is " + why;
      arg.type = Unqualified(Text(clang_getTypeSpelling(argType)), arg.shape);
      arg.store = StoreType(argType, arg.type, arg.shape);
      if (arg.shape.kind == Kind::Pointer) {
        // The pointee as written where the argument's type is spelled as
        // a pointer, else (a typedef of one) as the compiler sees it.
        CXType pointee = clang_getPointeeType(argType);
        if (pointee.kind == CXType_Invalid) {
          pointee = clang_getPointeeType(clang_getCanonicalType(argType));
        }
        DescribePointee(pointee, &arg);
      }
    }
    arg.param = arg.name;
    if (HidesGeneratedName(arg.name) || EndsWith(arg.name, "_Expectation")) {
      arg.param = "cmock_" + arg.name;
    }
    arg.field = "Expected" + arg.name;
    arg.field[8] = static_cast<char>(std::toupper(static_cast<unsigned char>(arg.field[8])));
    if (!fields.insert(arg.field).second) {
      return "two arguments share the record field " + arg.field;
    }
    function->args.push_back(arg);
  }
  return "";
}

void Refuse(Scan* scan, const Function& function, const std::string& reason) {
  scan->refusal = scan->path + ":" + std::to_string(function.line) + ": cannot mock '" +
                  function.name + "': " + reason + "; leave it out with --only GLOB";
}

bool Wanted(const Scan& scan, const std::string& name) {
  if (scan.only.empty()) return true;
  for (const std::string& glob : scan.only) {
    if (GlobMatch(glob, name)) return true;
  }
  return false;
}

CXChildVisitResult Visit(CXCursor cursor, CXCursor, CXClientData data) {
  Scan* scan = static_cast<Scan*>(data);
  if (!InMainFile(cursor)) {
    return CXChildVisit_Continue;
  }
  const CXCursorKind kind = clang_getCursorKind(cursor);
  // An extern "C" block (older libclang reports it as unexposed) or a
  // namespace, whose functions are refused below.
  if (kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl ||
      kind == CXCursor_Namespace) {
    return CXChildVisit_Recurse;
  }
  if (kind != CXCursor_FunctionDecl && kind != CXCursor_FunctionTemplate) {
    return CXChildVisit_Continue;
  }
  Function function;
  function.name = Text(clang_getCursorSpelling(cursor));
  function.line = LineOf(cursor);
  if (!Wanted(*scan, function.name)) return CXChildVisit_Continue;
  const std::string type = Text(clang_getTypeSpelling(clang_getCursorType(cursor)));
  const auto seen = scan->seen.find(function.name);
  if (seen != scan->seen.end()) {
    if (seen->second == type) return CXChildVisit_Continue;
    Refuse(scan, function, "it is overloaded, and a mock defines one C function per name");
    return CXChildVisit_Break;
  }
  scan->seen[function.name] = type;
  // Defined here, maybe after a first declaration: the module under test
  // gets the header's own definition.
  if (!clang_Cursor_isNull(clang_getCursorDefinition(cursor))) {
    return CXChildVisit_Continue;
  }
  if (kind == CXCursor_FunctionTemplate) {
    Refuse(scan, function, "it is a template");
    return CXChildVisit_Break;
  }
  if (clang_getCursorKind(clang_getCursorSemanticParent(cursor)) == CXCursor_Namespace) {
    Refuse(scan, function, "it is declared in a namespace, and a mock defines global C functions");
    return CXChildVisit_Break;
  }
  const std::string reason = DescribeFunction(cursor, &function);
  if (!reason.empty()) {
    Refuse(scan, function, reason);
    return CXChildVisit_Break;
  }
  scan->functions.push_back(function);
  return CXChildVisit_Continue;
}

// What the driver header is: C++ (or C read as C++), C with a linkage of
// its own, C without one (the mock gives its functions C linkage), or C
// that C++ cannot read (the mock compiles only as C).
enum class Language { Cxx, C, CWithoutLinkage, COnly };

struct LinkageWalk {
  const std::vector<Function>* functions;
  bool cxxLinkage;  // a mocked function has C++ linkage
};

// Marks the walk when a mocked function, read as C++, gets a C++ mangled
// name, the mark of C++ linkage.
CXChildVisitResult VisitLinkage(CXCursor cursor, CXCursor, CXClientData data) {
  LinkageWalk* walk = static_cast<LinkageWalk*>(data);
  if (!InMainFile(cursor)) return CXChildVisit_Continue;
  const CXCursorKind kind = clang_getCursorKind(cursor);
  if (kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl) {
    return CXChildVisit_Recurse;
  }
  if (kind != CXCursor_FunctionDecl) return CXChildVisit_Continue;
  const std::string name = Text(clang_getCursorSpelling(cursor));
  for (const Function& f : *walk->functions) {
    if (f.name != name) continue;
    const std::string mangled = Text(clang_Cursor_getMangling(cursor));
    if (StartsWith(mangled, "_Z") || StartsWith(mangled, "__Z")) {
      walk->cxxLinkage = true;
      return CXChildVisit_Break;
    }
  }
  return CXChildVisit_Continue;
}

// Refuses the first function whose name the mock module defines or the
// framework and arena reserve.
void CheckNames(const std::string& module, Scan* scan) {
  std::set<std::string> made = {module + "_Init", module + "_Verify", module + "_Destroy",
                                "Mock", "setUp", "tearDown", "GlobalExpectCount",
                                "GlobalVerifyOrder", "GlobalOrderError"};
  for (const Function& f : scan->functions) {
    for (const char* suffix : {"_CMockExpect", "_CMockExpectAndReturn", "_Expectation"}) {
      made.insert(f.name + suffix);
    }
    made.insert("CMockExpectParameters_" + f.name);
  }
  for (const Function& f : scan->functions) {
    if (made.count(f.name) != 0 || StartsWith(f.name, "Unity") || StartsWith(f.name, "CMock")) {
      Refuse(scan, f, "its name is one that the mock module defines or uses itself");
      return;
    }
  }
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

options::Fn ToOptions(const Function& f);
bool TakesOptions(const Function& f, bool withOptions);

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

// The function as the options see it.
options::Fn ToOptions(const Function& f) {
  options::Fn fn;
  fn.name = f.name;
  fn.returns = f.returns;
  fn.returnType = f.returnType;
  fn.returnStore = f.returnStore;
  fn.zeroReturn = NoRecordReturn(f);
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
  out += "  " + rec + "* record = " + queue + ";\n";
  out += "  " + queue + " = (" + rec + "*)CMock_Guts_MemNext(record);\n";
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
    for (const Argument& a : f.args) out += ", " + a.param;
    out += ");\n";
  }
  if (f.returns) out += Store(f.result, "ReturnValue", f.toReturn);
  if (TakesOptions(f, withOptions)) out += options::ExpectTail(ToOptions(f));
  return out + "}\n";
}

// The expectation record of a function: where it was recorded, its number,
// and a copy of every argument and of the result.
// True when a value of the shape may need more than 4-byte alignment.
bool WideAligned(const Shape& shape) {
  return shape.kind != Kind::Integer && shape.kind != Kind::Float;
}

std::string Record(const Function& f, bool withOptions) {
  // The arena gives 4-byte alignment: a record with a member that needs
  // more is packed to 4, and the compiler reads such members as it may.
  bool packed = f.returns && WideAligned(f.result);
  for (const Argument& a : f.args) packed = packed || WideAligned(a.shape);
  std::string out = packed ? "#pragma pack(push, 4)\n" : "";
  out += "typedef struct {\n  UnityLine SourceLine;\n  int32_t OrderNumber;\n";
  for (const Argument& a : f.args) out += "  " + Declare(a.store, a.field) + ";\n";
  if (f.returns) out += "  " + Declare(f.returnStore, "ReturnValue") + ";\n";
  if (TakesOptions(f, withOptions)) out += options::RecordFields(ToOptions(f));
  out += "} " + f.name + "_Expectation;\n";
  return out + (packed ? "#pragma pack(pop)\n\n" : "\n");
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
  for (const Function& f : functions) {
    out += "  " + f.name + "_Expectation* " + f.name + "_Queue;\n";
  }
  for (const Function& f : functions) {
    if (TakesOptions(f, withOptions)) out += options::MockFields(ToOptions(f));
  }
  out += "} Mock;\n";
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

int Usage() {
  std::cerr << kTool
            << ": usage: mockgen [--options] [-o DIR] [-I DIR]... [-D NAME[=VALUE]]... [--only GLOB]... "
               "[--depfile FILE] HEADER\n";
  return 2;
}

// The depfile that names every file the header's parse read, for the
// build to remake target when any of them changes.
std::string DepFile(const std::string& target, const std::vector<std::string>& inputs) {
  auto escape = [](const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == ' ' || c == '#') out += '\\';
      if (c == '$') out += '$';
      out += c;
    }
    return out;
  };
  std::string out = escape(target) + ":";
  for (const std::string& input : inputs) out += " \\\n  " + escape(input);
  return out + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir = ".";
  std::string header;
  std::string depfile;
  std::vector<std::string> compilerArgs;
  std::vector<std::string> only;
  bool withOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--options") {
      withOptions = true;
    } else if (arg == "-o" || arg == "-I" || arg == "-D" || arg == "--only" || arg == "--depfile") {
      if (i + 1 >= argc) return Usage();
      const std::string value = argv[++i];
      if (arg == "-o") {
        outDir = value;
      } else if (arg == "--only") {
        only.push_back(value);
      } else if (arg == "--depfile") {
        depfile = value;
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

  // A .h header is a C header unless only C++ reads it.
  ParsedSource parsed;
  const bool cHeader = headerPath.extension() == ".h" &&
                       ParseSourceAs(kTool, header, kLanguageC, compilerArgs, false, &parsed);
  if (!cHeader && !ParseSource(kTool, header, compilerArgs, &parsed)) return 1;
  Scan scan;
  scan.path = header;
  scan.only = only;
  clang_visitChildren(clang_getTranslationUnitCursor(parsed.unit), Visit, &scan);
  const std::vector<std::string> inputs = FilesRead(parsed.unit);
  DisposeSource(&parsed);

  // A C header that C++ reads too may lack a linkage of its own; one that
  // only C reads gets a mock that only C compiles.
  Language language = Language::Cxx;
  if (cHeader) {
    ParsedSource cxx;
    if (!ParseSourceAs(kTool, header, kLanguageCxx, compilerArgs, false, &cxx)) {
      language = Language::COnly;
    } else {
      LinkageWalk walk = {&scan.functions, false};
      clang_visitChildren(clang_getTranslationUnitCursor(cxx.unit), VisitLinkage, &walk);
      language = walk.cxxLinkage ? Language::CWithoutLinkage : Language::C;
      DisposeSource(&cxx);
    }
  }

  if (scan.refusal.empty()) CheckNames("Mock" + name, &scan);
  if (!scan.refusal.empty()) {
    std::cerr << kTool << ": " << scan.refusal << "\n";
    return 1;
  }
  if (scan.functions.empty()) {
    std::cerr << kTool << ": " << header
              << (only.empty() ? ": declares no function to mock\n"
                               : ": declares no function to mock that --only names\n");
    return 1;
  }
  const std::string headerName = "Mock" + name + ".h";
  std::vector<std::pair<std::string, std::string>> files = {
      {headerName,
       Header(name, headerPath.filename().string(), language, scan.functions, withOptions)},
      {"Mock" + name + ".cpp", Source(name, headerPath.filename().string(), language,
                                      scan.functions, withOptions)},
  };
  if (!depfile.empty()) {
    const std::string target =
        std::filesystem::absolute(std::filesystem::path(outDir) / headerName).string();
    files.emplace_back(std::filesystem::absolute(depfile).string(), DepFile(target, inputs));
  }
  return WriteFiles(kTool, outDir, files) ? 0 : 1;
}
