#include "Mutate.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

const char* const kIgnoreMarker = "mutate: ignore";

// The longest text one operator's mutation point may become.
const size_t kMaxSiteText = 16384;

std::string Flat(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
  return out;
}

namespace {

// One replacement of a site's whole text, or of its operator.
struct Variant {
  unsigned id = 0;
  bool opOnly = false;  // the operator changes, the operands stay
  std::string text;     // the new operator, or the whole new text
  std::string mutator;
  std::string shown;  // the replacement as the report shows it
};

// A range of the source that mutates: its variants (operator swaps or
// replaced constants) and the wrappers around it (a negated condition, a
// removed call, a replaced return value).
struct Site {
  unsigned begin = 0, end = 0;
  // Operator sites: the operator token and the operands' ranges.
  unsigned opBegin = 0, opEnd = 0, lhsBegin = 0, lhsEnd = 0, rhsBegin = 0, rhsEnd = 0;
  std::string original;  // the operator or constant that the variants replace
  std::vector<Variant> variants;
  unsigned negateId = 0, callId = 0, returnId = 0;
  std::string returnType, returnValue;
};

std::vector<CXCursor> Children(CXCursor cursor) {
  std::vector<CXCursor> out;
  clang_visitChildren(
      cursor,
      [](CXCursor child, CXCursor, CXClientData data) {
        static_cast<std::vector<CXCursor>*>(data)->push_back(child);
        return CXChildVisit_Continue;
      },
      &out);
  return out;
}

// Text that a copy cannot carry on one line: a line comment or a
// preprocessor line.
bool Unflattenable(const std::string& text) {
  if (text.find("//") != std::string::npos) return true;
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    const size_t first = text.find_first_not_of(" \t", at + 1);
    if (first != std::string::npos && text[first] == '#') return true;
  }
  return false;
}

// One line for a report: whitespace runs folded, long text cut.
std::string Shown(const std::string& text) {
  std::string out;
  for (char c : Flat(text)) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() > 60) out = out.substr(0, 57) + "...";
  return out;
}

bool IsArithmetic(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return (kind >= CXType_Bool && kind <= CXType_LongDouble) || kind == CXType_Enum;
}

// An integer type other than bool and enumerations.
bool IsInteger(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind >= CXType_Char_U && kind <= CXType_LongLong && kind != CXType_Char32 &&
         kind != CXType_Char16 && kind != CXType_WChar;
}

bool IsUnsigned(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind >= CXType_Char_U && kind <= CXType_UInt128;
}

bool IsPointer(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return kind == CXType_Pointer || kind == CXType_NullPtr;
}

bool IsScalarResult(CXType type) {
  const CXTypeKind kind = clang_getCanonicalType(type).kind;
  return IsArithmetic(type) || kind == CXType_Pointer;
}

class Writer {
 public:
  Writer(CXTranslationUnit unit, const std::string& content, SourceLanguage language)
      : unit_(unit), content_(content), language_(language) {
    lineStarts_.push_back(0);
    for (size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '\n') lineStarts_.push_back(static_cast<unsigned>(i + 1));
    }
    for (size_t line = 0; line < lineStarts_.size(); ++line) {
      const size_t from = lineStarts_[line];
      const size_t to = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : content.size();
      if (content.substr(from, to - from).find(kIgnoreMarker) != std::string::npos) {
        ignoredLines_.push_back(static_cast<unsigned>(line + 1));
      }
    }
  }

  void Collect() { VisitDeclarations(clang_getTranslationUnitCursor(unit_)); }

  Schemata Write(const std::string& shownPath, const std::string& linePath, unsigned firstId) {
    std::vector<Site*> order;
    for (auto& entry : sites_) order.push_back(&entry.second);
    // Outer sites before the sites they hold; ids in source order.
    std::sort(order.begin(), order.end(), [](const Site* a, const Site* b) {
      return a->begin != b->begin ? a->begin < b->begin : a->end > b->end;
    });
    sorted_ = order;
    CapOperatorCopies();
    Schemata out;
    unsigned id = firstId;
    for (Site* site : sorted_) {
      for (Variant& v : site->variants) {
        v.id = id++;
        const unsigned b = v.opOnly ? site->opBegin : site->begin;
        const unsigned e = v.opOnly ? site->opEnd : site->end;
        out.mutants.push_back(MakeMutant(v.id, shownPath, b, e, v.mutator, site->original,
                                         v.shown, "replaced '" + site->original + "' with '" + v.shown + "'"));
      }
      const std::string text = Shown(content_.substr(site->begin, site->end - site->begin));
      if (site->negateId != 0) {
        site->negateId = id++;
        out.mutants.push_back(MakeMutant(site->negateId, shownPath, site->begin, site->end,
                                         "ConditionNegation", text, "!(" + text + ")",
                                         "negated '" + text + "'"));
      }
      if (site->callId != 0) {
        site->callId = id++;
        out.mutants.push_back(MakeMutant(site->callId, shownPath, site->begin, site->end,
                                         "CallRemoval", text, "", "removed call '" + text + "'"));
      }
      if (site->returnId != 0) {
        site->returnId = id++;
        out.mutants.push_back(MakeMutant(site->returnId, shownPath, site->begin, site->end,
                                         "ReturnValue", text, site->returnValue,
                                         "replaced return value '" + text + "' with '" +
                                             site->returnValue + "'"));
      }
    }
    out.text = "#line 1 \"" + linePath + "\"\n" + Span(0, static_cast<unsigned>(content_.size()), nullptr);
    if (!out.text.empty() && out.text.back() != '\n') out.text += '\n';
    return out;
  }

 private:
  struct Context {
    bool inBody = false;
    bool constant = false;  // no mutation below: a constant expression or unevaluated
    CXCursor function = clang_getNullCursor();
  };

  Mutant MakeMutant(unsigned id, const std::string& path, unsigned b, unsigned e,
                    const std::string& mutator, const std::string& original,
                    const std::string& replacement, const std::string& description) const {
    Mutant m;
    m.id = id;
    m.path = path;
    Position(b, &m.line, &m.column);
    Position(e, &m.endLine, &m.endColumn);
    m.mutator = mutator;
    m.original = original;
    m.replacement = replacement;
    m.description = description;
    return m;
  }

  void Position(unsigned offset, unsigned* line, unsigned* column) const {
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const unsigned index = static_cast<unsigned>(next - lineStarts_.begin()) - 1;
    *line = index + 1;
    *column = offset - lineStarts_[index] + 1;
  }

  bool Ignored(unsigned offset) const {
    unsigned line = 0, column = 0;
    Position(offset, &line, &column);
    return std::find(ignoredLines_.begin(), ignoredLines_.end(), line) != ignoredLines_.end();
  }

  // The byte range of the cursor in the main file; false when any part of
  // it comes from a macro or another file.
  bool Range(CXCursor cursor, unsigned* begin, unsigned* end) const {
    const CXSourceRange extent = clang_getCursorExtent(cursor);
    return Offset(clang_getRangeStart(extent), begin) && Offset(clang_getRangeEnd(extent), end) &&
           *begin < *end && *end <= content_.size();
  }

  bool Offset(CXSourceLocation location, unsigned* offset) const {
    CXFile spellingFile = nullptr, expansionFile = nullptr;
    unsigned spelling = 0, expansion = 0;
    clang_getSpellingLocation(location, &spellingFile, nullptr, nullptr, &spelling);
    clang_getExpansionLocation(location, &expansionFile, nullptr, nullptr, &expansion);
    if (spellingFile == nullptr || !clang_Location_isFromMainFile(location)) return false;
    if (!clang_File_isEqual(spellingFile, expansionFile) || spelling != expansion) return false;
    *offset = spelling;
    return true;
  }

  // The byte range in the main file of an operator's operand, which may
  // be a macro's use (NULL, MAX(a, b)): its whole text then, which the
  // copy in a variant expands again.
  bool OperandRange(CXCursor cursor, unsigned* begin, unsigned* end) const {
    const CXSourceRange extent = clang_getCursorExtent(cursor);
    CXFile beginFile = nullptr, endFile = nullptr;
    clang_getExpansionLocation(clang_getRangeStart(extent), &beginFile, nullptr, nullptr, begin);
    clang_getExpansionLocation(clang_getRangeEnd(extent), &endFile, nullptr, nullptr, end);
    return beginFile != nullptr && clang_File_isEqual(beginFile, endFile) &&
           clang_Location_isFromMainFile(clang_getLocationForOffset(unit_, beginFile, *begin)) &&
           *begin < *end && *end <= content_.size();
  }

  Site* SiteAt(unsigned begin, unsigned end) {
    Site& site = sites_[{begin, end}];
    site.begin = begin;
    site.end = end;
    return &site;
  }

  // Namespaces, linkage blocks and classes hold function definitions;
  // nothing outside a body mutates.
  void VisitDeclarations(CXCursor parent) {
    for (CXCursor c : Children(parent)) {
      switch (clang_getCursorKind(c)) {
        case CXCursor_Namespace:
        case CXCursor_LinkageSpec:
        case CXCursor_ClassDecl:
        case CXCursor_StructDecl:
        case CXCursor_UnionDecl:
          VisitDeclarations(c);
          break;
        case CXCursor_FunctionDecl:
        case CXCursor_CXXMethod:
        case CXCursor_Constructor:
        case CXCursor_Destructor:
        case CXCursor_ConversionFunction:
        case CXCursor_FunctionTemplate:
          if (clang_isCursorDefinition(c) && !Constexpr(c)) {
            for (CXCursor child : Children(c)) {
              if (clang_getCursorKind(child) == CXCursor_CompoundStmt) {
                Context context;
                context.inBody = true;
                context.function = c;
                Visit(child, context, clang_getNullCursor());
              }
            }
          }
          break;
        default:
          break;
      }
    }
  }

  // A constexpr function must stay a constant expression.
  bool Constexpr(CXCursor function) const {
    CXToken* tokens = nullptr;
    unsigned count = 0;
    clang_tokenize(unit_, clang_getCursorExtent(function), &tokens, &count);
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
      const std::string spelling = Text(clang_getTokenSpelling(unit_, tokens[i]));
      if (spelling == "{") break;
      found = spelling == "constexpr" || spelling == "consteval";
    }
    clang_disposeTokens(unit_, tokens, count);
    return found;
  }

  void Visit(CXCursor cursor, Context context, CXCursor parent) {
    const CXCursorKind kind = clang_getCursorKind(cursor);
    switch (kind) {
      case CXCursor_CaseStmt: {
        // The label is a constant expression; the statement is not.
        std::vector<CXCursor> children = Children(cursor);
        for (size_t i = 0; i < children.size(); ++i) {
          Context inner = context;
          if (i == 0) inner.constant = true;
          Visit(children[i], inner, cursor);
        }
        return;
      }
      case CXCursor_VarDecl: {
        // Static storage is initialised once, before any mutant is picked;
        // an array's size is a constant expression.
        if (clang_Cursor_getStorageClass(cursor) == CX_SC_Static || Constexpr(cursor)) return;
        const bool array = clang_getCursorType(cursor).kind == CXType_ConstantArray;
        for (CXCursor child : Children(cursor)) {
          Context inner = context;
          const CXCursorKind childKind = clang_getCursorKind(child);
          if (array && childKind != CXCursor_InitListExpr) inner.constant = true;
          Visit(child, inner, cursor);
        }
        return;
      }
      case CXCursor_InitListExpr:
        // C++ refuses a narrowing conversion of a value that is no longer
        // constant, so a braced list keeps its text there.
        if (language_ == kLanguageCxx) context.constant = true;
        break;
      case CXCursor_UnaryExpr:          // sizeof, alignof: unevaluated
      case CXCursor_StaticAssert:
      case CXCursor_LambdaExpr:         // its returns have a type of their own
      case CXCursor_DeclStmt:
        if (kind != CXCursor_DeclStmt) return;
        break;
      case CXCursor_TypeRef:
      case CXCursor_TemplateRef:
        return;
      default:
        break;
    }
    if (context.inBody && !context.constant) Mutate(cursor, kind, context, parent);
    for (CXCursor child : Children(cursor)) Visit(child, context, cursor);
  }

  void Mutate(CXCursor cursor, CXCursorKind kind, const Context& context, CXCursor parent) {
    switch (kind) {
      case CXCursor_BinaryOperator:
      case CXCursor_CompoundAssignOperator:
        MutateOperator(cursor);
        break;
      case CXCursor_IntegerLiteral:
        MutateConstant(cursor, parent);
        break;
      case CXCursor_IfStmt:
      case CXCursor_WhileStmt:
      case CXCursor_DoStmt:
      case CXCursor_ForStmt:
        NegateStatementCondition(cursor, kind);
        break;
      case CXCursor_ConditionalOperator: {
        const std::vector<CXCursor> children = Children(cursor);
        if (children.size() == 3) Negate(children[0]);
        break;
      }
      case CXCursor_CallExpr:
        if (clang_getCursorKind(parent) == CXCursor_CompoundStmt) RemoveCall(cursor);
        break;
      case CXCursor_ReturnStmt:
        ReplaceReturn(cursor, context);
        break;
      default:
        break;
    }
  }

  void MutateOperator(CXCursor cursor) {
    const std::vector<CXCursor> operands = Children(cursor);
    if (operands.size() != 2) return;
    Site probe;
    if (!OperandRange(operands[0], &probe.lhsBegin, &probe.lhsEnd) ||
        !OperandRange(operands[1], &probe.rhsBegin, &probe.rhsEnd)) {
      return;
    }
    probe.begin = probe.lhsBegin;
    probe.end = probe.rhsEnd;
    // The operator is the first token between the operands.
    CXToken* tokens = nullptr;
    unsigned count = 0;
    clang_tokenize(unit_, clang_getCursorExtent(cursor), &tokens, &count);
    std::string op;
    for (unsigned i = 0; i < count; ++i) {
      unsigned at = 0;
      if (!Offset(clang_getTokenLocation(unit_, tokens[i]), &at) || at < probe.lhsEnd) continue;
      if (clang_getTokenKind(tokens[i]) == CXToken_Punctuation) {
        op = Text(clang_getTokenSpelling(unit_, tokens[i]));
        probe.opBegin = at;
        probe.opEnd = at + static_cast<unsigned>(op.size());
      }
      break;
    }
    clang_disposeTokens(unit_, tokens, count);
    // Inside a macro's body the operands are the whole use of the macro,
    // which no operator token separates.
    if (op.empty() || probe.opEnd > probe.rhsBegin || probe.lhsEnd > probe.opBegin ||
        Ignored(probe.opBegin)) {
      return;
    }

    static const std::vector<std::string> relational = {"<", "<=", ">", ">=", "==", "!="};
    static const std::map<std::string, std::pair<std::string, std::string>> swaps = {
        {"+", {"-", "ArithmeticOperator"}},  {"-", {"+", "ArithmeticOperator"}},
        {"*", {"/", "ArithmeticOperator"}},  {"/", {"*", "ArithmeticOperator"}},
        {"%", {"*", "ArithmeticOperator"}},  {"&", {"|", "BitwiseOperator"}},
        {"|", {"&", "BitwiseOperator"}},     {"^", {"|", "BitwiseOperator"}},
        {"<<", {">>", "BitwiseOperator"}},   {">>", {"<<", "BitwiseOperator"}},
        {"&&", {"||", "LogicalOperator"}},   {"||", {"&&", "LogicalOperator"}},
        // A compound assignment trades its operator as the plain one does.
        {"+=", {"-=", "ArithmeticOperator"}}, {"-=", {"+=", "ArithmeticOperator"}},
        {"*=", {"/=", "ArithmeticOperator"}}, {"/=", {"*=", "ArithmeticOperator"}},
        {"%=", {"*=", "ArithmeticOperator"}}, {"&=", {"|=", "BitwiseOperator"}},
        {"|=", {"&=", "BitwiseOperator"}},   {"^=", {"|=", "BitwiseOperator"}},
        {"<<=", {">>=", "BitwiseOperator"}}, {">>=", {"<<=", "BitwiseOperator"}},
    };
    std::vector<std::pair<std::string, std::string>> replacements;
    const bool pointers = IsPointer(clang_getCursorType(operands[0])) ||
                          IsPointer(clang_getCursorType(operands[1]));
    if (std::find(relational.begin(), relational.end(), op) != relational.end()) {
      // A pointer compared for equality (with NULL, say) has no order: its
      // == and != only trade places.
      const bool equality = op == "==" || op == "!=";
      for (const std::string& other : relational) {
        const bool otherEquality = other == "==" || other == "!=";
        if (other != op && (!pointers || !equality || otherEquality)) {
          replacements.push_back({other, "RelationalOperator"});
        }
      }
    } else {
      const auto swap = swaps.find(op);
      if (swap == swaps.end()) return;
      // Pointer arithmetic would not compile the other way round.
      const bool logical = swap->second.second == "LogicalOperator";
      if (!logical && (!IsArithmetic(clang_getCursorType(operands[0])) ||
                       !IsArithmetic(clang_getCursorType(operands[1])))) {
        return;
      }
      replacements.push_back(swap->second);
    }
    const std::string operandText =
        content_.substr(probe.lhsBegin, probe.rhsEnd - probe.lhsBegin);
    if (Unflattenable(operandText)) return;
    Site* site = SiteAt(probe.begin, probe.end);
    site->opBegin = probe.opBegin;
    site->opEnd = probe.opEnd;
    site->lhsBegin = probe.lhsBegin;
    site->lhsEnd = probe.lhsEnd;
    site->rhsBegin = probe.rhsBegin;
    site->rhsEnd = probe.rhsEnd;
    site->original = op;
    for (const auto& r : replacements) {
      Variant v;
      v.opOnly = true;
      v.text = r.first;
      v.shown = r.first;
      v.mutator = r.second;
      v.id = 1;
      site->variants.push_back(v);
    }
  }

  // The replacements take the type that the constant is converted to where
  // it is used (an unsigned operand's, say), so that a replaced constant
  // compares and computes as the literal did.
  void MutateConstant(CXCursor cursor, CXCursor parent) {
    unsigned begin = 0, end = 0;
    if (!Range(cursor, &begin, &end) || Ignored(begin)) return;
    CXEvalResult result = clang_Cursor_Evaluate(cursor);
    if (result == nullptr) return;
    const bool isInt = clang_EvalResult_getKind(result) == CXEval_Int;
    const unsigned long long value = isInt ? clang_EvalResult_getAsUnsigned(result) : 0;
    clang_EvalResult_dispose(result);
    if (!isInt) return;
    CXType type = clang_getCursorType(cursor);
    if (clang_getCursorKind(parent) == CXCursor_UnexposedExpr && IsInteger(clang_getCursorType(parent))) {
      type = clang_getCursorType(parent);
    }
    const bool isUnsigned = IsUnsigned(type);
    const std::string typeName = Text(clang_getTypeSpelling(type));
    const long long bits = clang_Type_getSizeOf(type) * 8;
    if (bits <= 0 || bits > 64) return;
    const unsigned long long max =
        isUnsigned ? (bits == 64 ? ~0ull : (1ull << bits) - 1) : (1ull << (bits - 1)) - 1;
    const std::string spelling = content_.substr(begin, end - begin);
    Site* site = SiteAt(begin, end);
    site->original = spelling;
    auto add = [&](const std::string& text, const std::string& shown) {
      Variant v;
      v.text = text;
      v.shown = shown;
      v.mutator = "IntegerConstant";
      v.id = 1;
      site->variants.push_back(v);
    };
    const std::string cast = "((" + typeName + ")" + spelling;
    if (value != 0) add("((" + typeName + ")0)", "0");
    if (value < max) add(cast + " + 1)", std::to_string(value + 1));
    // 1 less than 1 is the 0 above.
    if (value > 1) {
      add(cast + " - 1)", std::to_string(value - 1));
    } else if (value == 1) {
      return;
    } else if (isUnsigned) {
      add(cast + " - 1)", std::to_string(max));
    } else {
      add(cast + " - 1)", "-1");
    }
  }

  // The condition of an if, while, do or for: the expression between the
  // statement's parentheses (for a for, between its two semicolons).
  void NegateStatementCondition(CXCursor cursor, CXCursorKind kind) {
    CXToken* tokens = nullptr;
    unsigned count = 0;
    clang_tokenize(unit_, clang_getCursorExtent(cursor), &tokens, &count);
    unsigned from = 0, to = 0;
    int depth = 0;
    bool open = false;
    unsigned semicolons = 0;
    // A do statement's parentheses follow its last while.
    unsigned start = 0;
    if (kind == CXCursor_DoStmt) {
      for (unsigned i = 0; i < count; ++i) {
        if (Text(clang_getTokenSpelling(unit_, tokens[i])) == "while") start = i;
      }
    }
    for (unsigned i = start; i < count; ++i) {
      const std::string s = Text(clang_getTokenSpelling(unit_, tokens[i]));
      unsigned at = 0;
      const bool here = Offset(clang_getTokenLocation(unit_, tokens[i]), &at);
      if (s == "(") {
        if (depth == 0 && !open) {
          open = true;
          if (here) from = at + 1;
        }
        ++depth;
      } else if (s == ")") {
        --depth;
        if (depth == 0 && open) {
          if (here) to = at;
          break;
        }
      } else if (s == ";" && depth == 1 && kind == CXCursor_ForStmt) {
        ++semicolons;
        if (semicolons == 1 && here) from = at + 1;
        if (semicolons == 2 && here) {
          to = at;
          break;
        }
      }
    }
    clang_disposeTokens(unit_, tokens, count);
    if (to <= from) return;
    CXCursor condition = clang_getNullCursor();
    for (CXCursor child : Children(cursor)) {
      unsigned b = 0, e = 0;
      if (Range(child, &b, &e) && b >= from && e <= to) condition = child;
    }
    if (!clang_Cursor_isNull(condition) && clang_isExpression(clang_getCursorKind(condition))) {
      Negate(condition);
    }
  }

  void Negate(CXCursor condition) {
    unsigned begin = 0, end = 0;
    if (!Range(condition, &begin, &end) || Ignored(begin)) return;
    SiteAt(begin, end)->negateId = 1;
  }

  void RemoveCall(CXCursor call) {
    unsigned begin = 0, end = 0;
    if (!Range(call, &begin, &end) || Ignored(begin)) return;
    SiteAt(begin, end)->callId = 1;
  }

  void ReplaceReturn(CXCursor statement, const Context& context) {
    const std::vector<CXCursor> children = Children(statement);
    if (children.size() != 1 || clang_Cursor_isNull(context.function)) return;
    const CXType result = clang_getCursorResultType(context.function);
    const std::string typeName = Text(clang_getTypeSpelling(result));
    if (!IsScalarResult(result) || typeName.find("auto") != std::string::npos) return;
    // A returned literal is the constant mutants' already.
    if (Literal(children[0])) return;
    unsigned begin = 0, end = 0;
    if (!Range(children[0], &begin, &end) || Ignored(begin)) return;
    // A value that is 0 already gets 1 instead.
    std::string value = "0";
    CXEvalResult evaluated = clang_Cursor_Evaluate(children[0]);
    if (evaluated != nullptr) {
      if (clang_EvalResult_getKind(evaluated) == CXEval_Int &&
          clang_EvalResult_getAsUnsigned(evaluated) == 0) {
        value = "1";
      }
      clang_EvalResult_dispose(evaluated);
    }
    if (value == "1" && clang_getCanonicalType(result).kind == CXType_Pointer) return;
    Site* site = SiteAt(begin, end);
    site->returnId = 1;
    site->returnType = typeName;
    site->returnValue = value;
  }

  // Each operator variant copies its operands, with the variants inside
  // them, so the text doubles with every level of a chain like a+b+c+...
  // An operator whose text would pass kMaxSiteText keeps its own and loses
  // its variants; inner sites first, so that each is measured as written.
  void CapOperatorCopies() {
    std::vector<Site*> inner = sorted_;
    std::stable_sort(inner.begin(), inner.end(),
                     [](const Site* a, const Site* b) { return a->end - a->begin < b->end - b->begin; });
    for (Site* site : inner) {
      const bool copies = std::any_of(site->variants.begin(), site->variants.end(),
                                      [](const Variant& v) { return v.opOnly; });
      if (copies && Render(*site).size() > kMaxSiteText) {
        site->variants.erase(std::remove_if(site->variants.begin(), site->variants.end(),
                                            [](const Variant& v) { return v.opOnly; }),
                             site->variants.end());
      }
    }
  }

  // An integer literal, maybe in parentheses or negated.
  bool Literal(CXCursor cursor) const {
    const CXCursorKind kind = clang_getCursorKind(cursor);
    if (kind == CXCursor_IntegerLiteral) return true;
    if (kind != CXCursor_ParenExpr && kind != CXCursor_UnaryOperator) return false;
    const std::vector<CXCursor> children = Children(cursor);
    return children.size() == 1 && Literal(children[0]);
  }

  // The text of [begin, end) with every site inside rendered; skip is a
  // site whose own range this is, rendered by the caller.
  std::string Span(unsigned begin, unsigned end, const Site* skip) const {
    std::string out;
    unsigned at = begin;
    auto next = std::lower_bound(sorted_.begin(), sorted_.end(), begin,
                                 [](const Site* s, unsigned offset) { return s->begin < offset; });
    for (; next != sorted_.end() && (*next)->begin < end; ++next) {
      const Site* site = *next;
      if (site == skip || site->begin < at || site->end > end) continue;
      out += content_.substr(at, site->begin - at);
      out += Render(*site);
      at = site->end;
    }
    out += content_.substr(at, end - at);
    return out;
  }

  std::string Render(const Site& site) const {
    const std::string original = Span(site.begin, site.end, &site);
    std::string text = original;
    if (!site.variants.empty()) {
      std::string chain = "(";
      for (const Variant& v : site.variants) {
        std::string replaced;
        if (v.opOnly) {
          replaced = "(" + Flat(Span(site.lhsBegin, site.lhsEnd, nullptr)) + ") " + v.text + " (" +
                     Flat(Span(site.rhsBegin, site.rhsEnd, nullptr)) + ")";
        } else {
          replaced = v.text;
        }
        chain += "UnityMutantOn(" + std::to_string(v.id) + "u) ? (" + replaced + ") : ";
      }
      // The text as written comes last, so that its line breaks keep every
      // later line where it was.
      text = chain + "(" + original + "))";
    }
    if (site.negateId != 0) {
      text = "(UnityMutantOn(" + std::to_string(site.negateId) + "u) == !(" + text + "))";
    }
    if (site.callId != 0) {
      text = "(UnityMutantOn(" + std::to_string(site.callId) + "u) ? (void)0 : (void)(" + text + "))";
    }
    if (site.returnId != 0) {
      const std::string cast = "(" + site.returnType + ")";
      text = "(UnityMutantOn(" + std::to_string(site.returnId) + "u) ? " + cast + site.returnValue +
             " : " + cast + "(" + text + "))";
    }
    return text;
  }

  CXTranslationUnit unit_;
  const std::string& content_;
  SourceLanguage language_;
  std::vector<unsigned> lineStarts_;
  std::vector<unsigned> ignoredLines_;
  std::map<std::pair<unsigned, unsigned>, Site> sites_;
  std::vector<Site*> sorted_;
};

}  // namespace

Schemata WriteSchemata(CXTranslationUnit unit, const std::string& content,
                       const std::string& shownPath, const std::string& linePath,
                       SourceLanguage language, unsigned firstId) {
  Writer writer(unit, content, language);
  writer.Collect();
  return writer.Write(shownPath, linePath, firstId);
}
