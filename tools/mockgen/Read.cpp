#include "Read.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "Layout.h"
#include "Source.h"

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

namespace {

std::string WithoutConst(std::string spelling) {
  if (StartsWith(spelling, "const ")) spelling.erase(0, 6);
  if (spelling.size() > 6 && EndsWith(spelling, " const")) {
    spelling.erase(spelling.size() - 6);
  }
  return spelling;
}

// True for the words that qualify a type.
bool IsQualifier(const std::string& word) {
  return word == "const" || word == "volatile" || word == "restrict" || word == "__restrict";
}

// The spelling of a type with the qualifiers that apply to the type itself
// dropped: leading ones ("const volatile T") and trailing ones ("T* const",
// "T *const"), never those inside it ("const T*").
std::string WithoutQualifiers(std::string spelling) {
  for (bool changed = true; changed;) {
    changed = false;
    for (const char* word : {"const ", "volatile "}) {
      if (StartsWith(spelling, word)) {
        spelling.erase(0, std::string(word).size());
        changed = true;
      }
    }
    size_t end = spelling.size();
    while (end > 0 && spelling[end - 1] == ' ') --end;
    size_t start = end;
    while (start > 0 && IsWordChar(spelling[start - 1])) --start;
    // A trailing qualifier follows a '*' or a blank; "T const" keeps the
    // blank rule too.
    if (start < end && start > 0 && IsQualifier(spelling.substr(start, end - start)) &&
        (spelling[start - 1] == '*' || spelling[start - 1] == ' ')) {
      spelling.erase(start);
      while (!spelling.empty() && spelling.back() == ' ') spelling.pop_back();
      changed = true;
    }
  }
  return spelling;
}

// A type spelling as this project writes it: "T *" as "T*", and C's
// _Bool, which a C parse reports for bool, as bool, which C++ reads too.
std::string Tidy(std::string spelling) {
  for (size_t at = spelling.find(" *"); at != std::string::npos; at = spelling.find(" *", at)) {
    spelling.erase(at, 1);
  }
  return ReplaceWord(spelling, "_Bool", "bool");
}

bool IsPlainChar(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind == CXType_Char_S || kind == CXType_Char_U;
}

struct EnumWalk {
  Shape* shape;
  std::string prefix;  // what the names are qualified with, or empty
};

CXChildVisitResult VisitEnumerator(CXCursor child, CXCursor, CXClientData data) {
  EnumWalk* walk = static_cast<EnumWalk*>(data);
  if (clang_getCursorKind(child) == CXCursor_EnumConstantDecl) {
    walk->shape->enumerators.emplace_back(walk->prefix + Text(clang_getCursorSpelling(child)),
                                          clang_getEnumConstantDeclValue(child));
  }
  return CXChildVisit_Continue;
}

// The named values of an enum, as a reader writes them: a scoped (C++
// enum class) or nested enum's qualified by its type.
void DescribeEnum(CXType canonical, Shape* shape) {
  const CXCursor decl = clang_getTypeDeclaration(canonical);
  const CXCursorKind parent = clang_getCursorKind(clang_getCursorSemanticParent(decl));
  EnumWalk walk = {shape, ""};
  if (clang_EnumDecl_isScoped(decl)) {
    walk.prefix = Text(clang_getTypeSpelling(canonical)) + "::";
  } else if (parent != CXCursor_TranslationUnit && parent != CXCursor_LinkageSpec) {
    const std::string type = Text(clang_getTypeSpelling(canonical));
    const size_t last = type.rfind("::");
    if (last != std::string::npos) walk.prefix = type.substr(0, last + 2);
  }
  shape->enumKey = Text(clang_getCursorUSR(decl));
  clang_visitChildren(decl, VisitEnumerator, &walk);
}

// The shape of type, or, in why, what the type is that a mock cannot
// compare.
Shape Describe(CXType type, std::string* why);

CXVisitorResult VisitConstField(CXCursor field, CXClientData data);

// The name of a const member of a struct or union, of a struct or union
// within it or of one of its arrays' elements ("inner.id"), or empty: such
// a value cannot be assigned or copied into a record field.
std::string ConstMember(CXType record) {
  std::string found;
  clang_Type_visitFields(record, VisitConstField, &found);
  return found;
}

CXVisitorResult VisitConstField(CXCursor field, CXClientData data) {
  std::string* found = static_cast<std::string*>(data);
  const std::string name = Text(clang_getCursorSpelling(field));
  CXType type = clang_getCanonicalType(clang_getCursorType(field));
  while (!clang_isConstQualifiedType(type) &&
         (type.kind == CXType_ConstantArray || type.kind == CXType_IncompleteArray)) {
    type = clang_getCanonicalType(clang_getArrayElementType(type));
  }
  if (clang_isConstQualifiedType(type)) {
    *found = name;
  } else if (type.kind == CXType_Record) {
    const std::string inner = ConstMember(type);
    if (!inner.empty()) *found = name.empty() ? inner : name + "." + inner;
  }
  return found->empty() ? CXVisit_Continue : CXVisit_Break;
}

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
  // An anonymous union has no name to take its address and size by.
  if (member.isUnion && !walk->record->isUnion &&
      (name.empty() || clang_Cursor_isAnonymousRecordDecl(
                           clang_getTypeDeclaration(clang_getCursorType(field))))) {
    *walk->why = "a struct with an anonymous union, which a mock compares only as the bytes "
                 "of a named one";
    return CXVisit_Break;
  }
  walk->record->members.emplace_back(name, member);
  return CXVisit_Continue;
}

// A wchar_t counts as unsigned: its sign is the target's, which the parse
// does not tell.
bool IsSignedInteger(CXType type) {
  switch (type.kind) {
    case CXType_Char_S:
    case CXType_SChar:
    case CXType_Short:
    case CXType_Int:
    case CXType_Long:
    case CXType_LongLong:
      return true;
    default:
      return false;
  }
}

// True when type is spelled, through its typedefs, by an exact-width
// integer name (uint32_t, int64_t...): its size is the same everywhere,
// whatever type the host's C library makes it.
bool ExactWidthName(CXType type) {
  for (int depth = 0; depth < 64; ++depth) {
    if (type.kind == CXType_Elaborated) {
      type = clang_Type_getNamedType(type);
      continue;
    }
    if (type.kind != CXType_Typedef) return false;
    std::string name = Text(clang_getTypedefName(type));
    const size_t colons = name.rfind("::");
    if (colons != std::string::npos) name = name.substr(colons + 2);
    if (name == "int8_t" || name == "int16_t" || name == "int32_t" || name == "int64_t" ||
        name == "uint8_t" || name == "uint16_t" || name == "uint32_t" || name == "uint64_t") {
      return true;
    }
    type = clang_getTypedefDeclUnderlyingType(clang_getTypeDeclaration(type));
  }
  return false;
}

// True when an integer's size may differ between the host that parses the
// header and the target that builds the mock: long (so size_t, uintptr_t,
// ptrdiff_t on most C libraries), wchar_t, and an enum (short on the Arm
// bare-metal ABI). char, short, int, long long and the exact-width names
// are the same size on every target the framework serves.
bool WidthVaries(CXType type, CXType canonical) {
  switch (canonical.kind) {
    case CXType_Long:
    case CXType_ULong:
    case CXType_WChar:
    case CXType_Enum: return !ExactWidthName(type);
    default: return false;
  }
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
      shape.plainChar = canonical.kind == CXType_Char_S || canonical.kind == CXType_Char_U;
      shape.widthVaries = WidthVaries(type, canonical);
      shape.isSigned = IsSignedInteger(
          canonical.kind == CXType_Enum
              ? clang_getCanonicalType(clang_getEnumDeclIntegerType(clang_getTypeDeclaration(canonical)))
              : canonical);
      if (canonical.kind == CXType_Enum) DescribeEnum(canonical, &shape);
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
      const std::string fixed = ConstMember(canonical);
      if (!fixed.empty()) {
        *why = "a struct or union with a const member '" + fixed +
               "', which the mock cannot copy into its record";
        return shape;
      }
      shape.kind = Kind::Record;
      shape.isUnion =
          clang_getCursorKind(clang_getTypeDeclaration(canonical)) == CXCursor_UnionDecl;
      FieldWalk walk = {&shape, why};
      clang_Type_visitFields(canonical, VisitField, &walk);
      if (shape.isUnion && !why->empty()) {
        // Its bytes compare whatever its members are; one that no kind
        // describes may need any alignment.
        why->clear();
        Shape bytes;
        bytes.kind = Kind::Double;
        shape.members.emplace_back("", bytes);
      }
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

std::string Unqualified(const std::string& spelling, const Shape& shape);

// The type that a record field of type can be assigned to: the spelling,
// or where it carries const (a typedef's, a const struct result's), the
// canonical type without it. A pointer spelled as one already lost its own
// const in spelling. Empty for a const struct without a name of its own
// (typedef const struct {...} T), which no field can be declared as.
std::string StoreType(CXType type, const std::string& spelling, const Shape& shape) {
  const CXType canonical = clang_getCanonicalType(type);
  if (shape.kind == Kind::Text || type.kind == CXType_Pointer ||
      !clang_isConstQualifiedType(canonical)) {
    return spelling;
  }
  const std::string plain = Text(clang_getTypeSpelling(canonical));
  if (shape.kind == Kind::Pointer) return Unqualified(plain, shape);
  const std::string bare = Tidy(WithoutConst(plain));
  return bare.find('(') == std::string::npos ? bare : "";
}

const char kNoStoreName[] =
    "a const struct or union whose type has no name without const, which the mock's copy needs";

// Fills arg's pointee and writable for a pointer to data of a known size:
// not to a function, not to an incomplete type.
// An array's elements are const when its innermost element type is.
bool IsConstData(CXType type) {
  CXType canonical = clang_getCanonicalType(type);
  while (canonical.kind == CXType_ConstantArray || canonical.kind == CXType_IncompleteArray) {
    if (clang_isConstQualifiedType(canonical)) return true;
    canonical = clang_getCanonicalType(clang_getArrayElementType(canonical));
  }
  return clang_isConstQualifiedType(canonical) != 0;
}

std::string NotPlainData(CXType type);

// Fills arg's pointee and writable for a pointer to data of a known size:
// not to a function, not to an incomplete type. The pointee is spelled
// without its own const and volatile: the options copy plain data.
void DescribePointee(CXType pointee, Argument* arg) {
  const CXType canonical = clang_getCanonicalType(pointee);
  const std::string spelling =
      Tidy(WithoutQualifiers(Text(clang_getTypeSpelling(pointee))));
  if (canonical.kind == CXType_FunctionProto || canonical.kind == CXType_FunctionNoProto ||
      spelling.find('(') != std::string::npos) {
    return;
  }
  if (canonical.kind != CXType_Void && clang_Type_getSizeOf(canonical) <= 0) return;
  // A class that is more than plain data is neither compared member by
  // member nor written as bytes: its pointer is compared by address only.
  if (!NotPlainData(canonical).empty()) return;
  // A typedef that carries const or volatile is spelled by its name, which
  // keeps them: they decide writable and isVolatile, not the spelling.
  arg->pointee = canonical.kind == CXType_Void ? "void" : spelling;
  arg->writable = !IsConstData(pointee);
  arg->isVolatile = clang_isVolatileQualifiedType(canonical) != 0;
  if (canonical.kind != CXType_Void) {
    std::string why;
    arg->element = Describe(pointee, &why);
    arg->comparable = why.empty();
  }
}

// Names that the generated functions use themselves; an argument with one
// of these names gets another name in the generated code.
bool HidesGeneratedName(const std::string& name) {
  static const std::set<std::string> kUsed = {
      "line", "record", "block", "toReturn", "Mock", "NULL", "GlobalExpectCount",
      "GlobalVerifyOrder", "GlobalOrderError", "memcpy", "memset", "free",
      "int32_t", "uint32_t", "int64_t", "uint64_t", "uintptr_t", "size_t",
      // the options' locals, and what a mock that does not return calls
      "calls", "order", "usedUp", "options", "unchecked", "longjmp",
      // the spies' locals
      "spy", "call",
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
  // Mock<Name>_Verify and the like are the module's functions; a name with
  // _CMock in it may be one of the types an option adds (<f>_CMockOptions).
  // UNITY_, CMOCK_ and BT_ begin the macros of the included headers.
  return kUsed.count(name) != 0 || StartsWith(name, "Unity") || StartsWith(name, "Mock") ||
         StartsWith(name, "CMock") || StartsWith(name, "cmock_") ||
         StartsWith(name, "UNITY_") || StartsWith(name, "CMOCK_") || StartsWith(name, "BT_") ||
         name.find("_CMock") != std::string::npos;
}

// True when a token within extent says that a function does not return.
bool SaysNoReturn(CXTranslationUnit unit, CXSourceRange extent) {
  CXToken* tokens = nullptr;
  unsigned count = 0;
  clang_tokenize(unit, extent, &tokens, &count);
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) {
    const std::string word = Text(clang_getTokenSpelling(unit, tokens[i]));
    found = word == "_Noreturn" || word == "noreturn" || word == "__noreturn__";
  }
  clang_disposeTokens(unit, tokens, count);
  return found;
}

CXChildVisitResult VisitAttribute(CXCursor child, CXCursor, CXClientData data) {
  bool* found = static_cast<bool*>(data);
  if (clang_isAttribute(clang_getCursorKind(child)) &&
      SaysNoReturn(clang_Cursor_getTranslationUnit(child), clang_getCursorExtent(child))) {
    *found = true;
    return CXChildVisit_Break;
  }
  return CXChildVisit_Continue;
}

// True when the declaration's own tokens or one of its attributes (a C++
// [[noreturn]] lies before the declaration's extent) mark it as not
// returning.
bool DeclaredNoReturn(CXCursor cursor) {
  bool found = SaysNoReturn(clang_Cursor_getTranslationUnit(cursor), clang_getCursorExtent(cursor));
  if (!found) clang_visitChildren(cursor, VisitAttribute, &found);
  return found;
}

// The spelling of a type with its top-level qualifiers dropped, in this
// project's layout.
std::string Unqualified(const std::string& spelling, const Shape& shape) {
  std::string out = Tidy(spelling);
  if (shape.kind != Kind::Pointer && shape.kind != Kind::Text) return WithoutConst(out);
  // Only qualifiers right after the last '*' are the pointer's own, at the
  // end ("T* const") or inside a declarator ("T (*const)[8]",
  // "R (*const)(int)").
  const size_t star = out.rfind('*');
  if (star == std::string::npos) return out;
  size_t end = star + 1;
  for (size_t at = end;;) {
    while (at < out.size() && out[at] == ' ') ++at;
    size_t word = at;
    while (word < out.size() && IsWordChar(out[word])) ++word;
    if (word == at || !IsQualifier(out.substr(at, word - at))) break;
    end = at = word;
  }
  size_t next = end;
  while (next < out.size() && out[next] == ' ') ++next;
  if (next == out.size()) {
    out.erase(star + 1);
  } else if (out[next] == ')') {
    out.erase(star + 1, next - star - 1);
  }
  return out;
}

bool IsArray(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind == CXType_ConstantArray || kind == CXType_IncompleteArray ||
         kind == CXType_VariableArray || kind == CXType_DependentSizedArray;
}

// The spelling of a pointer to element: "T*", "T (*)[N]" for an element
// that is an array itself, "R (**)(A)" for a function pointer.
std::string PointerTo(const std::string& element) {
  const std::string tidy = Tidy(element);
  const size_t star = tidy.find("(*");
  if (star != std::string::npos) return tidy.substr(0, star + 2) + "*" + tidy.substr(star + 2);
  const size_t bracket = tidy.find('[');
  if (bracket == std::string::npos) return tidy + "*";
  return tidy.substr(0, bracket) + "(*)" + tidy.substr(bracket);
}

// True when type is or holds (through pointers and arrays) an array whose
// length is an expression of the other arguments ("data[n]", "[*]"): the
// mock's own declarations cannot spell it.
bool HasVariableLength(CXType type) {
  for (CXType t = clang_getCanonicalType(type);; ) {
    if (t.kind == CXType_VariableArray) return true;
    if (t.kind == CXType_Pointer) {
      t = clang_getCanonicalType(clang_getPointeeType(t));
    } else if (IsArray(t)) {
      t = clang_getCanonicalType(clang_getArrayElementType(t));
    } else {
      return false;
    }
  }
}

// True when the struct, union or enum that type is or points to is
// declared inside the function's own declaration (void f(enum {A, B} e)):
// no declaration outside it can name that type.
bool DeclaredWithin(CXType type, CXCursor function) {
  CXType t = clang_getCanonicalType(type);
  while (t.kind == CXType_Pointer || IsArray(t)) {
    t = clang_getCanonicalType(t.kind == CXType_Pointer ? clang_getPointeeType(t)
                                                        : clang_getArrayElementType(t));
  }
  if (t.kind != CXType_Record && t.kind != CXType_Enum) return false;
  const CXCursor decl = clang_getTypeDeclaration(t);
  unsigned line = 0, column = 0, start = 0, startColumn = 0, end = 0, endColumn = 0;
  clang_getSpellingLocation(clang_getCursorLocation(decl), nullptr, &line, &column, nullptr);
  const CXSourceRange extent = clang_getCursorExtent(function);
  clang_getSpellingLocation(clang_getRangeStart(extent), nullptr, &start, &startColumn, nullptr);
  clang_getSpellingLocation(clang_getRangeEnd(extent), nullptr, &end, &endColumn, nullptr);
  const bool afterStart = line > start || (line == start && column >= startColumn);
  const bool beforeEnd = line < end || (line == end && column <= endColumn);
  return afterStart && beforeEnd;
}

// True when the function is declared not to throw: noexcept, noexcept of
// anything but false, or throw().
bool IsNoexcept(CXCursor cursor) {
  const int throwKind = clang_getCursorExceptionSpecificationType(cursor);
  if (throwKind == CXCursor_ExceptionSpecificationKind_BasicNoexcept ||
      throwKind == CXCursor_ExceptionSpecificationKind_DynamicNone) {
    return true;
  }
  if (throwKind != CXCursor_ExceptionSpecificationKind_ComputedNoexcept) return false;
  CXTranslationUnit unit = clang_Cursor_getTranslationUnit(cursor);
  CXToken* tokens = nullptr;
  unsigned count = 0;
  clang_tokenize(unit, clang_getCursorExtent(cursor), &tokens, &count);
  bool isFalse = false;
  for (unsigned i = 0; i + 2 < count; ++i) {
    if (Text(clang_getTokenSpelling(unit, tokens[i])) == "noexcept") {
      isFalse = Text(clang_getTokenSpelling(unit, tokens[i + 2])) == "false";
    }
  }
  clang_disposeTokens(unit, tokens, count);
  return !isFalse;
}

CXChildVisitResult VisitClassPart(CXCursor child, CXCursor, CXClientData data);

// Empty when a struct, union or class by value is plain data that a mock
// may copy as its bytes, zero and compare member by member; else what keeps
// it from being so ("a destructor of its own").
std::string NotPlainData(CXType type) {
  CXType t = clang_getCanonicalType(type);
  while (IsArray(t)) t = clang_getCanonicalType(clang_getArrayElementType(t));
  if (t.kind != CXType_Record) return "";
  std::string why;
  clang_visitChildren(clang_getTypeDeclaration(t), VisitClassPart, &why);
  if (why.empty() && !clang_isPODType(t)) {
    why = "a default member initializer or another part beyond plain data";
  }
  return why;
}

CXChildVisitResult VisitClassPart(CXCursor child, CXCursor, CXClientData data) {
  std::string* why = static_cast<std::string*>(data);
  const CXCursorKind kind = clang_getCursorKind(child);
  const std::string name = Text(clang_getCursorSpelling(child));
  const bool defaulted = clang_CXXMethod_isDefaulted(child) != 0;
  if (kind == CXCursor_Destructor && !defaulted) {
    *why = "a destructor of its own";
  } else if (kind == CXCursor_Constructor && !defaulted) {
    *why = "a constructor of its own";
  } else if (kind == CXCursor_CXXMethod && clang_CXXMethod_isVirtual(child)) {
    *why = "a virtual function";
  } else if (kind == CXCursor_CXXMethod && name == "operator=" && !defaulted) {
    *why = "an assignment of its own";
  } else if (kind == CXCursor_CXXBaseSpecifier) {
    *why = clang_isVirtualBase(child) ? "a virtual base" : NotPlainData(clang_getCursorType(child));
  } else if (kind == CXCursor_FieldDecl) {
    const CXType field = clang_getCanonicalType(clang_getCursorType(child));
    const CX_CXXAccessSpecifier access = clang_getCXXAccessSpecifier(child);
    if (access == CX_CXXPrivate || access == CX_CXXProtected) {
      *why = "a member '" + name + "' that is not public";
    } else if (field.kind == CXType_LValueReference || field.kind == CXType_RValueReference) {
      *why = "a reference member '" + name + "'";
    } else {
      *why = NotPlainData(field);
    }
  }
  return why->empty() ? CXChildVisit_Continue : CXChildVisit_Break;
}

// Fills function from the declaration; returns the reason it cannot be
// mocked, or empty.
std::string DescribeFunction(CXCursor cursor, Function* function) {
  const CXType type = clang_getCursorType(cursor);
  if (type.kind == CXType_FunctionProto && clang_isFunctionTypeVariadic(type)) {
    return "it takes a variable argument list";
  }
  if (!IsIdentifier(function->name)) {
    return "it is an operator, and a mock defines functions of plain names";
  }
  function->noThrow = IsNoexcept(cursor);
  const CXType result = clang_getResultType(type);
  function->noReturn = DeclaredNoReturn(cursor) ||
                       Text(clang_getTypeSpelling(type)).find("noreturn") != std::string::npos;
  function->returns = clang_getCanonicalType(result).kind != CXType_Void;
  if (function->returns) {
    std::string why;
    function->result = Describe(result, &why);
    if (!why.empty()) return "it returns " + why;
    const std::string notPlain = NotPlainData(result);
    if (!notPlain.empty()) {
      return "it returns a class with " + notPlain + ", which a mock cannot copy as its bytes";
    }
    const std::string spelling = Text(clang_getTypeSpelling(result));
    if (spelling.find("(*") != std::string::npos) {
      const CXType pointee = clang_getCanonicalType(clang_getPointeeType(clang_getCanonicalType(result)));
      return IsArray(pointee) ? "it returns a pointer to an array that has no typedef name"
                              : "it returns a function pointer that has no typedef name";
    }
    // A struct result keeps its const: in C++ it is part of the function's
    // type. The record stores it without.
    function->returnType = function->result.kind == Kind::Record
                               ? Tidy(spelling)
                               : Unqualified(spelling, function->result);
    function->returnStore = StoreType(result, function->returnType, function->result);
    if (function->returnStore.empty()) return std::string("it returns ") + kNoStoreName;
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
    // The function type has no top-level qualifiers, as the definition may
    // have them.
    const CXType argType = clang_getArgType(type, static_cast<unsigned>(i));
    if (HasVariableLength(argType)) {
      return "argument '" + arg.name + "' is or points to a variable-length array";
    }
    if (DeclaredWithin(argType, cursor)) {
      return "argument '" + arg.name + "' is of a type declared in the argument list, "
             "which no other declaration can name";
    }
    if (IsArray(argType)) {
      // An array argument is a pointer to its first element, compared by
      // address as every pointer is. The parameters keep the declared array
      // form, which compilers check against the header's.
      arg.shape.kind = Kind::Pointer;
      const CXType array = argType.kind == CXType_Typedef ? clang_getCanonicalType(argType)
                                                          : argType;
      arg.type = Tidy(Text(clang_getTypeSpelling(argType)));
      // A typedef of a const (or volatile) array carries the qualifier on
      // the array, not on its element type: the pointer keeps it.
      const CXType element = clang_getArrayElementType(array);
      std::string pointee = Text(clang_getTypeSpelling(element));
      const bool constArray = clang_isConstQualifiedType(array) != 0;
      const bool volatileArray = clang_isVolatileQualifiedType(array) != 0;
      if (volatileArray && !clang_isVolatileQualifiedType(element)) pointee = "volatile " + pointee;
      if (constArray && !clang_isConstQualifiedType(element)) pointee = "const " + pointee;
      arg.store = PointerTo(pointee);
      DescribePointee(element, &arg);
      arg.writable = arg.writable && !constArray;
      arg.isVolatile = arg.isVolatile || volatileArray;
    } else {
      std::string why;
      arg.shape = Describe(argType, &why);
      if (!why.empty()) return "argument '" + arg.name + "' is " + why;
      const std::string notPlain = NotPlainData(argType);
      if (!notPlain.empty()) {
        return "argument '" + arg.name + "' is a class with " + notPlain +
               ", which a mock cannot copy as its bytes";
      }
      arg.type = Unqualified(Text(clang_getTypeSpelling(argType)), arg.shape);
      arg.store = StoreType(argType, arg.type, arg.shape);
      if (arg.store.empty()) return "argument '" + arg.name + "' is " + kNoStoreName;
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
  // An argument named like a type that the mock spells (const Frame*
  // Frame) would hide that type inside the mock's functions.
  std::set<std::string> typeWords;
  auto addWords = [&typeWords](const std::string& spelling) {
    std::string word;
    for (const char c : spelling + " ") {
      if (IsWordChar(c)) {
        word += c;
      } else if (!word.empty()) {
        typeWords.insert(word);
        word.clear();
      }
    }
  };
  addWords(function->returnType);
  addWords(function->returnStore);
  for (const Argument& a : function->args) {
    addWords(a.type);
    addWords(a.store);
    addWords(a.pointee);
  }
  for (Argument& a : function->args) {
    if (typeWords.count(a.name) != 0) a.param = "cmock_" + a.name;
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
  // The same type however spelled: typedef names do not make an overload.
  const std::string type =
      Text(clang_getTypeSpelling(clang_getCanonicalType(clang_getCursorType(cursor))));
  const bool prototyped = clang_getCursorType(cursor).kind != CXType_FunctionNoProto;
  const auto seen = scan->seen.find(function.name);
  if (seen != scan->seen.end()) {
    if (seen->second == type) return CXChildVisit_Continue;
    // C has no overloads: every declaration of a name is the one function,
    // and the mock takes the one that gives its arguments.
    if (!scan->readAsC) {
      Refuse(scan, function, "it is overloaded, and a mock defines one C function per name");
      return CXChildVisit_Break;
    }
    if (!prototyped || scan->unprototyped.count(function.name) == 0) {
      return CXChildVisit_Continue;
    }
    scan->functions.erase(std::remove_if(scan->functions.begin(), scan->functions.end(),
                                         [&function](const Function& f) {
                                           return f.name == function.name;
                                         }),
                          scan->functions.end());
  }
  scan->seen[function.name] = type;
  if (prototyped) {
    scan->unprototyped.erase(function.name);
  } else {
    scan->unprototyped.insert(function.name);
  }
  // Defined here, maybe after a first declaration, or static (to be
  // defined in each file that includes it): the module under test gets the
  // header's own, and a mock cannot stand in for a function of internal
  // linkage.
  if (!clang_Cursor_isNull(clang_getCursorDefinition(cursor)) ||
      clang_Cursor_getStorageClass(cursor) == CX_SC_Static) {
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
  std::string reason;
  try {
    reason = DescribeFunction(cursor, &function);
  } catch (const std::exception& e) {
    reason = std::string("mockgen cannot read its declaration (") + e.what() + ")";
  }
  if (!reason.empty()) {
    Refuse(scan, function, reason);
    return CXChildVisit_Break;
  }
  scan->functions.push_back(function);
  return CXChildVisit_Continue;
}

// What the mocked functions are in the header read as C++.
struct CxxWalk {
  const std::vector<Function>* functions;
  std::map<std::string, std::string> types;  // name, canonical type
  bool cxxLinkage;  // one gets a C++ mangled name, the mark of C++ linkage
  bool overloads;   // one is declared with two types
};

CXChildVisitResult VisitCxx(CXCursor cursor, CXCursor, CXClientData data) {
  CxxWalk* walk = static_cast<CxxWalk*>(data);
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
    walk->cxxLinkage = walk->cxxLinkage || StartsWith(mangled, "_Z") || StartsWith(mangled, "__Z");
    const std::string type =
        Text(clang_getTypeSpelling(clang_getCanonicalType(clang_getCursorType(cursor))));
    walk->overloads = walk->overloads || walk->types.emplace(name, type).first->second != type;
  }
  return CXChildVisit_Continue;
}

CxxWalk WalkCxx(CXTranslationUnit unit, const std::vector<Function>& functions) {
  CxxWalk walk = {&functions, {}, false, false};
  clang_visitChildren(clang_getTranslationUnitCursor(unit), VisitCxx, &walk);
  return walk;
}

}  // namespace

bool DeclaredAsOverloads(CXTranslationUnit unit, const std::vector<Function>& functions) {
  return WalkCxx(unit, functions).overloads;
}

void ReadFunctions(CXTranslationUnit unit, Scan* scan) {
  clang_visitChildren(clang_getTranslationUnitCursor(unit), Visit, scan);
}

bool HasCxxLinkage(CXTranslationUnit unit, const std::vector<Function>& functions) {
  return WalkCxx(unit, functions).cxxLinkage;
}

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
    // Every name with _CMock in it is kept for what a mock defines: the
    // expectation functions, options, modes and their types of every
    // mocked function.
    // UNITY_, CMOCK_ and BT_ begin the macros of the headers that the
    // generated code and the tests include.
    if (made.count(f.name) != 0 || StartsWith(f.name, "Unity") || StartsWith(f.name, "CMock") ||
        StartsWith(f.name, "UNITY_") || StartsWith(f.name, "CMOCK_") ||
        StartsWith(f.name, "BT_") || f.name.find("_CMock") != std::string::npos) {
      Refuse(scan, f, "its name is one that the mock module defines or uses itself");
      return;
    }
    if (CalledByTheLibraries(f.name)) {
      Refuse(scan, f,
             "it is a function of the C library that the framework or the mocks call, and "
             "its mock would answer their calls too");
      return;
    }
  }
}

bool CalledByTheLibraries(const std::string& name) {
  // What the framework, its ports, the arena, the options' runtime, the
  // shipped and generated mocks and the boards' start-up code call of the
  // C library, and the objects they use (the guide lists them).
  static const std::set<std::string> kCalled = {
      "_Exit", "abort", "at_quick_exit", "atexit", "bcmp", "exit", "fflush", "fprintf", "fputc",
      "fputs", "free", "fwrite", "getrlimit", "longjmp", "memcmp", "memcpy", "memmove", "memset", "putc",
      "putchar", "raise", "setitimer", "setjmp", "sigaction", "sigaddset", "sigaltstack",
      "sigdelset", "sigemptyset", "siglongjmp", "signal", "sigprocmask", "sigsetjmp", "snprintf",
      "stderr", "stdout", "strchr", "strcmp", "strlen", "strncmp"};
  return kCalled.count(name) != 0;
}
