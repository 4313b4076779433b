// How a generated mock compares each kind of value and how its header
// describes that: one case per Kind, here and nowhere else.
#include "Emit.h"
#include "Layout.h"

namespace emit {
namespace {

std::string HexDigits(long long width) { return std::to_string(width * 2); }

std::string Style(long long width) {
  return width == 1 ? "UnityStyleHex8" : width == 2 ? "UnityStyleHex16" : "UnityStyleHex32";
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
  if (shape.kind == Kind::Record && shape.isUnion) {
    return Check(indent, "UnityAssertEqualMemory",
                 "&" + expected + ", &" + actual + ", sizeof " + expected + ", 1u", message,
                 "line");
  }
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

}  // namespace

std::string Phrase(const Shape& shape) {
  switch (shape.kind) {
    case Kind::Integer:
    case Kind::Integer64: return "as 0x and " + HexDigits(shape.width) + " hex digits";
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
  return Compare(a.shape, "record->" + a.field, a.param, f.name, a.name, "  ", 0);
}

}  // namespace emit
