// How a generated mock compares each kind of value and how its header
// describes that: one case per Kind, here and nowhere else.
#include <cstdint>
#include <map>

#include "Emit.h"
#include "Layout.h"

namespace emit {
namespace {

std::string HexDigits(long long width) { return std::to_string(width * 2); }

std::string Style(long long width) {
  return width == 1 ? "UnityStyleHex8" : width == 2 ? "UnityStyleHex16" : "UnityStyleHex32";
}

std::string SignedStyle(long long width) {
  return width == 1 ? "UnityStyleSigned8" : width == 2 ? "UnityStyleSigned16" : "UnityStyleSigned32";
}

// The hex or signed style of value, of shape: the host's width where it is
// the target's too, else the width the target's compiler gives value.
std::string StyleOf(const Shape& shape, bool isSigned, const std::string& value) {
  if (shape.widthVaries) {
    return std::string(isSigned ? "CMOCK_SIGNED_STYLE_OF(" : "CMOCK_HEX_STYLE_OF(") + value + ")";
  }
  return isSigned ? SignedStyle(shape.width) : Style(shape.width);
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

// The enums of the module being written, each with the name of its table
// of named values (EnumNameTables).
std::map<std::string, std::string> g_enumTables;

// How the checks of one value report. The shipped form keeps the
// framework's own checks; the others print each value in its type's terms
// (CMock_Check...). Outside contents, the message names the argument and
// its member path (label); inside contents (a walk over the elements
// behind a pointer), message is the walk's own and the path goes into the
// place of the report, cmock_where.
struct Report {
  bool shipped = false;
  bool contents = false;
  std::string function;
};

std::string Where(const Report& r) { return r.contents ? "&cmock_where" : "NULL"; }

// The message of a value at label: a literal, or the walk's message.
std::string MessageOf(const Report& r, const std::string& label) {
  if (r.contents) return "message";
  return "\"Function '" + r.function + "' called with unexpected value for argument '" +
         CStringBody(label) + "'.\"";
}

// Inside contents, the statement that names the member path of the checks
// that follow.
std::string SetPlace(const Report& r, const std::string& label, const std::string& indent) {
  if (!r.contents || label.empty()) return "";
  return indent + "cmock_where.Member = \"" + CStringBody(label) + "\";\n";
}

// A check of the generated form: name(operands, where, message, line).
std::string Checked(const Report& r, const std::string& indent, const std::string& name,
                    const std::string& operands, const std::string& message) {
  return Check(indent, name, operands + ", " + Where(r), message, "line");
}

// The path of a member below label: "a.b", or for a path that starts
// inside contents, "b".
std::string Step(const std::string& label, const std::string& step) {
  if (label.empty() && !step.empty() && step[0] == '.') return step.substr(1);
  return label + step;
}

std::string Compare(const Shape& shape, const std::string& expected, const std::string& actual,
                    const Report& r, const std::string& label, const std::string& indent,
                    int depth);

std::string CompareArray(const Shape& shape, const std::string& expected,
                         const std::string& actual, const Report& r, const std::string& label,
                         const std::string& indent, int depth) {
  // A zero-length array (a GNU extension) holds nothing to compare.
  if (shape.count == 0) return "";
  const Shape& element = shape.members[0].second;
  const std::string count = std::to_string(shape.count) + "u";
  if (element.kind == Kind::Integer && !r.contents) {
    const std::string style = StyleOf(element, !r.shipped && element.isSigned, expected + "[0]");
    return Check(indent, "UnityAssertEqualIntArray", expected + ", " + actual + ", " + count,
                 MessageOf(r, label), "line, " + style);
  }
  // A short array is checked element by element, so that the report
  // names the element; a longer one in a loop, named with [].
  if (shape.count <= kUnrolledElements) {
    std::string out;
    for (long long k = 0; k < shape.count; ++k) {
      const std::string at = "[" + std::to_string(k) + "]";
      out += Compare(element, expected + at, actual + at, r, label + at, indent, depth);
    }
    return out;
  }
  const std::string i = "cmock_i" + std::to_string(depth);
  std::string out = indent + "for (uint32_t " + i + " = 0u; " + i + " < " + count + "; ++" + i +
                    ") {\n";
  out += Compare(element, expected + "[" + i + "]", actual + "[" + i + "]", r, label + "[]",
                 indent + "  ", depth + 1);
  return out + indent + "}\n";
}

// The checks of one value: expected and actual are C expressions of the
// value, label its name in the report. Members are checked in order, an
// array's elements one by one.
std::string Compare(const Shape& shape, const std::string& expected, const std::string& actual,
                    const Report& r, const std::string& label, const std::string& indent,
                    int depth) {
  const std::string message = MessageOf(r, label);
  if (shape.kind == Kind::Record && shape.isUnion) {
    if (r.shipped) {
      return Check(indent, "UnityAssertEqualMemory",
                   "&" + expected + ", &" + actual + ", sizeof " + expected + ", 1u", message,
                   "line");
    }
    return SetPlace(r, label, indent) +
           Checked(r, indent, "CMock_CheckBytes",
                   "&" + expected + ", &" + actual + ", sizeof " + expected, message);
  }
  if (shape.kind == Kind::Record) {
    std::string out;
    for (const auto& member : shape.members) {
      // An anonymous struct or union lends its members to the outer one.
      const bool named = IsIdentifier(member.first);
      const std::string step = named ? "." + member.first : "";
      out += Compare(member.second, named ? expected + step : expected,
                     named ? actual + step : actual, r, Step(label, step), indent, depth);
    }
    return out;
  }
  if (shape.kind == Kind::Array) return CompareArray(shape, expected, actual, r, label, indent, depth);
  if (r.shipped && shape.widthVaries &&
      (shape.kind == Kind::Integer || shape.kind == Kind::Integer64)) {
    return Check(indent, "UnityAssertEqualNumber64",
                 "(int64_t)" + expected + ", (int64_t)" + actual, message,
                 "line, " + StyleOf(shape, false, expected));
  }
  if (r.shipped) {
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
                     "(const void*)(uintptr_t)" + expected +
                         ", (const void*)(uintptr_t)" + actual,
                     message, "line");
      case Kind::Text:
        return Check(indent, "UnityAssertEqualString", expected + ", " + actual, message,
                     "line");
      default: return "";
    }
  }
  const std::string place = SetPlace(r, label, indent);
  switch (shape.kind) {
    case Kind::Integer:
    case Kind::Integer64: {
      const auto table = g_enumTables.find(shape.enumKey);
      if (table != g_enumTables.end()) {
        return place + Checked(r, indent, "CMock_CheckEnum",
                               EnumValue(shape, expected) + ", " + EnumValue(shape, actual) + ", " +
                                   table->second + ", " +
                                   std::to_string(shape.enumerators.size()) + "u",
                               message);
      }
      if (shape.isSigned) {
        return place + Checked(r, indent, "CMock_CheckSigned",
                               "(int64_t)" + expected + ", (int64_t)" + actual, message);
      }
      return place + Checked(r, indent, "CMock_CheckUnsigned",
                             "(uint64_t)" + expected + ", (uint64_t)" + actual + ", " +
                                 WidthOf(shape, expected),
                             message);
    }
    case Kind::Float:
      return place + Checked(r, indent, "CMock_CheckFloat", expected + ", " + actual, message);
    case Kind::Double:
      return place + Checked(r, indent, "CMock_CheckDouble", expected + ", " + actual, message);
    case Kind::Pointer:
      return place + Checked(r, indent, "CMock_CheckPointer",
                             "(const void*)(uintptr_t)" + expected +
                                 ", (const void*)(uintptr_t)" + actual,
                             message);
    case Kind::Text:
      return place + Checked(r, indent, "CMock_CheckText", expected + ", " + actual, message);
    default: return "";
  }
}

}  // namespace

std::string WidthOf(const Shape& shape, const std::string& value) {
  if (shape.widthVaries) return "(uint32_t)sizeof(" + value + ")";
  return std::to_string(shape.width) + "u";
}

std::string EnumValue(const Shape& shape, const std::string& value) {
  const char* as = shape.width == 1 ? "int8_t" : shape.width == 2 ? "int16_t" : "int32_t";
  return shape.width == 8 ? "(int64_t)" + value
                          : "(int64_t)(" + std::string(as) + ")" + value;
}

namespace {

// Visits every shape below shape, itself included.
template <typename F>
void EachShape(const Shape& shape, F&& visit) {
  visit(shape);
  for (const auto& member : shape.members) EachShape(member.second, visit);
}

}  // namespace

std::string EnumNameTables(const std::vector<Function>& functions) {
  g_enumTables.clear();
  std::string out;
  auto add = [&out](const Shape& shape) {
    if (shape.enumKey.empty() || shape.enumerators.empty() ||
        g_enumTables.count(shape.enumKey) != 0) {
      return;
    }
    const std::string name = "cmock_EnumNames" + std::to_string(g_enumTables.size() + 1);
    g_enumTables[shape.enumKey] = name;
    out += "static const CMock_EnumName " + name + "[] = {\n";
    for (const auto& value : shape.enumerators) {
      // As the checks read a value: its width's bits, signed.
      long long v = value.second;
      if (shape.width == 1) v = static_cast<int8_t>(v);
      if (shape.width == 2) v = static_cast<int16_t>(v);
      if (shape.width == 4) v = static_cast<int32_t>(v);
      out += "    {" + std::to_string(v) + ", \"" + value.first + "\"},\n";
    }
    out += "};\n\n";
  };
  for (const Function& f : functions) {
    if (f.shippedForm) continue;
    for (const Argument& a : f.args) {
      EachShape(a.shape, add);
      if (HasOptions(f) && a.comparable) EachShape(a.element, add);
    }
  }
  if (out.empty()) return "";
  return FillComment("The named values of the enums that the reports print by name.") + out;
}

std::string EnumTableName(const Shape& shape) {
  const auto table = g_enumTables.find(shape.enumKey);
  return table == g_enumTables.end() ? std::string() : table->second;
}

std::string Phrase(const Shape& shape, bool shipped) {
  switch (shape.kind) {
    case Kind::Integer:
    case Kind::Integer64:
      if (shipped || (!shape.isSigned && shape.enumerators.empty())) {
        if (shape.widthVaries) return "as 0x and two hex digits per byte";
        return "as 0x and " + HexDigits(shape.width) + " hex digits";
      }
      return shape.enumerators.empty() ? "as a signed number" : "as an enum";
    case Kind::Float:
    case Kind::Double: return "by value";
    case Kind::Pointer: return "by address";
    case Kind::Text: return "as text";
    default: return shape.isUnion ? "as its bytes" : "member by member";
  }
}

void AddChecks(const Shape& shape, std::vector<std::string>* names) {
  std::string name;
  switch (shape.kind) {
    case Kind::Integer:
      name = shape.widthVaries ? "UnityAssertEqualNumber64" : "UnityAssertEqualNumber";
      break;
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
      if (shape.isUnion) {
        name = "UnityAssertEqualMemory";
        break;
      }
      for (const auto& member : shape.members) AddChecks(member.second, names);
      return;
  }
  for (const std::string& known : *names) {
    if (known == name) return;
  }
  names->push_back(name);
}

std::string ArgumentCheck(const Function& f, const Argument& a) {
  Report r;
  r.shipped = f.shippedForm;
  r.function = f.name;
  if (r.shipped || a.shape.kind != Kind::Pointer || a.pointee.empty()) {
    return Compare(a.shape, "record->" + a.field, a.param, r, a.name, "  ", 0);
  }
  // A pointer compared by address says so, and names the option that
  // compares what it points to.
  const std::string option = "BT_RECORD(" + f.name + ", Contents_" + a.name + ", ...)";
  const std::string hint =
      HasOptions(f) ? " Compared by address; " + option + " compares what it points to."
                    : " Compared by address; a mock made with OPTIONS compares what it points "
                      "to, with " + option + ".";
  const std::string message = "\"Function '" + f.name +
                              "' called with unexpected value for argument '" + a.name +
                              "'.\"\n      \"" + hint + "\"";
  return Check("  ", "CMock_CheckPointer",
               "(const void*)(uintptr_t)record->" + a.field + ", (const void*)(uintptr_t)" +
                   a.param + ", NULL",
               message, "line");
}

bool Bytewise(const Argument& a) {
  if (!a.comparable) return true;
  const Shape* shape = &a.element;
  while (shape->kind == Kind::Array && !shape->members.empty()) shape = &shape->members[0].second;
  return shape->kind == Kind::Integer || shape->kind == Kind::Integer64 ||
         shape->kind == Kind::Pointer;
}

std::string ContentsCompareFunction(const Function& f, const Argument& a) {
  Report r;
  r.contents = true;
  r.function = f.name;
  std::string out = WrapSignature(
      "static void " + ContentsCompareName(f, a),
      {"const void* expected", "const void* actual", "uint32_t count", "const char* message",
       "UnityLine line"},
      " {");
  if (a.pointee == "void") {
    out += "  const unsigned char* cmock_e = (const unsigned char*)expected;\n";
    out += "  const unsigned char* cmock_a = (const unsigned char*)actual;\n";
  } else {
    std::string type = ConstPointer(a, "");
    if (!type.empty() && type.back() == ' ') type.pop_back();
    out += "  " + ConstPointer(a, "cmock_e") + " = (" + type + ")expected;\n";
    out += "  " + ConstPointer(a, "cmock_a") + " = (" + type + ")actual;\n";
  }
  out += "  CMock_Where cmock_where = {0u, count, NULL};\n";
  out += "  for (; cmock_where.Index < count; ++cmock_where.Index) {\n";
  const std::string e = "cmock_e[cmock_where.Index]";
  const std::string act = "cmock_a[cmock_where.Index]";
  if (a.pointee == "void") {
    out += Checked(r, "    ", "CMock_CheckUnsigned", e + ", " + act + ", 1u", "message");
  } else if (!a.comparable) {
    out += Checked(r, "    ", "CMock_CheckBytes", "&" + e + ", &" + act + ", sizeof " + e,
                   "message");
  } else {
    out += Compare(a.element, e, act, r, "", "    ", 0);
  }
  return out + "  }\n}\n";
}

std::string ContentsCompareName(const Function& f, const Argument& a) {
  return f.name + "_CMockCompare_" + a.name;
}

}  // namespace emit
