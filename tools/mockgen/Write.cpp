// The emitter's module layout: the header and source of a mock module,
// each mocked function, its expectation function and the life cycle, with
// the hooks of Compare.cpp (how a value is compared) and Options.cpp (what
// options add) called at their places.
#include "Write.h"

#include "Emit.h"
#include "Layout.h"

namespace emit {

// Puts name where C wants it inside a type's spelling. uint8_t[4] with x gives uint8_t x[4], void
// (*)(int) gives void (*x)(int), void (*[4])(int) gives void (*x[4])(int), and a type with neither
// form gets the name after a space. The array case requires that there is no "(*", so that a
// bracket in a function pointer's spelling does not split it at the wrong place.
std::string Declare(const std::string& type, const std::string& name) {
  const size_t open = type.find("(*");
  const size_t bracket = type.find('[');
  if (open == std::string::npos && bracket != std::string::npos) {
    return type.substr(0, bracket) + " " + name + type.substr(bracket);
  }
  if (open == std::string::npos) return type + " " + name;
  // In an array of function pointers, "R (*[N])(A)", the name goes before
  // the brackets inside the parentheses.
  const size_t close = type.find(')', open);
  const size_t inner = type.find('[', open);
  // Without a bracket inner is npos, the largest size_t, so close is taken. In int (*)[4] the
  // bracket lies behind the parenthesis, so close is taken too, giving int (*x)[4].
  const size_t at = inner < close ? inner : close;
  const std::string gap = type[at - 1] == '*' ? "" : " ";
  return type.substr(0, at) + gap + name + type.substr(at);
}

// The quotes are part of the result, so it is a whole C string literal; rest goes in as it stands
// and must already be valid inside one.
std::string Message(const Function& f, const std::string& rest) {
  return "\"Function '" + f.name + "' " + rest + "\"";
}

std::string Message(const Function& f, const std::string& first, const std::string& second,
                    const std::string& indent) {
  return "\"Function '" + f.name + "' " + first + " \"\n" + indent + "\"" + second + "\"";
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

std::string Cap(const std::string& name) {
  std::string out = name;
  // Only an ASCII lower-case first letter changes: data becomes Data, while _buf and an empty name
  // stay as they are. Comparing with the letters, and not calling toupper, keeps the generated
  // names independent of the locale.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  }
  return out;
}

std::string RecordType(const Function& f) { return f.name + "_Expectation"; }

std::string Queue(const Function& f) { return "Mock." + f.name + "_Queue"; }

std::string Tail(const Function& f) { return "Mock." + f.name + "_Tail"; }

namespace {

// True when a value of shape may need more than 4-byte alignment on some
// target. Integers of up to 4 bytes and floats never do.
bool WideShape(const Shape& shape) {
  // Decides by recursion: a record or array is wide when one of its members is, an array keeping
  // its element's shape as its member. The kinds left to default, such as 64-bit integers, doubles
  // and pointers, count as wide without regard to the target, so the same source comes out
  // whatever the target is.
  switch (shape.kind) {
    case Kind::Integer:
    case Kind::Float: return false;
    case Kind::Record:
    case Kind::Array:
      for (const auto& member : shape.members) {
        if (WideShape(member.second)) return true;
      }
      return false;
    default: return true;
  }
}

}  // namespace

// The answer fixes how the records of f are held, so code that touches them must ask here: a wide
// function's queue holds void* blocks and its record is found through RecordIn, while any other
// queue points to the records themselves. One pointer argument is enough to make a function wide.
bool Wide(const Function& f) {
  for (const Argument& a : f.args) {
    if (WideShape(a.shape)) return true;
  }
  return f.returns && WideShape(f.result);
}

std::string RecordIn(const Function& f, const std::string& block) {
  return "CMOCK_GUTS_RECORD(" + RecordType(f) + ", " + block + ")";
}

// What the mocked function does after reporting a call without a record, should control come back
// from the report. A record has no zero literal, so a static object, which C fills with zeros,
// stands in for it. Enums, pointers and floating types take a cast zero, since C++ converts no
// plain integer to an enum.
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

std::string Join(const std::vector<std::string>& names, const std::string& last) {
  std::string out;
  // The separator last stands only between the final two names: a, b, c with " or " gives "a, b or
  // c", two names give "a or b", and a single one has no separator.
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? last : ", ";
    out += names[i];
  }
  return out;
}

std::string Copy(const Shape& shape, const std::string& into, const std::string& value) {
  // A record is copied as bytes, which also takes its padding along and works for a structure with
  // const members, where an assignment would not compile. Other shapes are assigned.
  if (shape.kind == Kind::Record) {
    return "  memcpy(&" + into + ", &" + value + ", sizeof " + into + ");\n";
  }
  return "  " + into + " = " + value + ";\n";
}

// CallParams and CallArgs must walk the arguments in the same order with the same filter, since
// one writes a parameter list and the other the call to it. An empty list becomes void, which in C
// declares that there are no parameters instead of leaving them unspecified.
std::vector<std::string> CallParams(const Function& f, bool writableOnly) {
  std::vector<std::string> params;
  for (const Argument& a : f.args) {
    if (!writableOnly || a.writable) params.push_back(Declare(a.type, a.param));
  }
  if (params.empty()) params.push_back("void");
  return params;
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

namespace {

std::string ExpectName(const Function& f) {
  return f.name + (f.returns ? "_CMockExpectAndReturn" : "_CMockExpect");
}

std::vector<std::string> ExpectParams(const Function& f) {
  std::vector<std::string> params = {"UnityLine line"};
  for (const Argument& a : f.args) params.push_back(Declare(a.type, a.param));
  if (f.returns) params.push_back(Declare(f.returnType, f.toReturn));
  return params;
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
    text += " with argument " + f.args[0].name + ", compared " + Phrase(f.args[0].shape, f.shippedForm);
  } else if (!f.args.empty()) {
    std::vector<std::string> names;
    bool onePhrase = true;
    for (const Argument& a : f.args) {
      names.push_back(a.name);
      onePhrase = onePhrase && Phrase(a.shape, f.shippedForm) == Phrase(f.args[0].shape, f.shippedForm);
    }
    text += " with arguments " + Join(names) + ", compared in that order";
    if (onePhrase) {
      text += ", each " + Phrase(f.args[0].shape, f.shippedForm);
    } else {
      std::vector<std::string> phrases;
      for (const Argument& a : f.args) phrases.push_back(a.name + " " + Phrase(a.shape, f.shippedForm));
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
  // Peels the name from both ends: uint_fast16_t loses _t, u, int and _fast, and the digits 16
  // remain, so it counts. size_t fails at the test for int, and int_t leaves nothing and fails
  // too. The whole spelling has to be the name, so uint8_t* and const uint8_t do not count.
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
  // A file name holding the end mark of a C comment would close the comment early, so a space is
  // put between its star and slash. The search goes on from the same place, where a star and a
  // space now stand and cannot match again.
  for (size_t at = file.find("*/"); at != std::string::npos; at = file.find("*/", at)) {
    file.replace(at, 2, "* /");
  }
  return "/* Generated by mockgen from " + file + ". */\n";
}


// Statements that print value, of shape, in its type's terms.
std::string PrintValue(const Shape& shape, const std::string& value, const std::string& indent) {
  // Writes C statements, not the text itself: members of records and arrays are handled by calling
  // itself with a longer access expression. A record with members x of 1 and y of 2 is reported as
  // {x 1, y 2}, from separate prints for the braces, the labels and the values.
  switch (shape.kind) {
    case Kind::Integer:
    case Kind::Integer64:
      // An enum is printed by name only if it has both enumerators and a table; otherwise it goes
      // on to be printed as a number below.
      if (!shape.enumerators.empty() && !EnumTableName(shape).empty()) {
        return indent + "CMock_PrintEnum(" + EnumValue(shape, value) + ", " + EnumTableName(shape) +
               ", " + std::to_string(shape.enumerators.size()) + "u);\n";
      }
      if (shape.isSigned) return indent + "CMock_PrintSigned((int64_t)" + value + ");\n";
      return indent + "CMock_PrintUnsigned((uint64_t)" + value + ", " + WidthOf(shape, value) +
             ");\n";
    case Kind::Float: return indent + "UnityPrintFloat(" + value + ");\n";
    case Kind::Double: return indent + "UnityPrintDouble(" + value + ");\n";
    case Kind::Pointer:
      return indent + "UnityPrintPointer((const void*)(uintptr_t)" + value + ");\n";
    case Kind::Text: return indent + "CMock_PrintText(" + value + ");\n";
    case Kind::Record: {
      // Nothing tells which member of a union was last written, so none is read.
      if (shape.isUnion) return indent + "UnityPrint(\"{...}\");\n";
      std::string out = indent + "UnityPrint(\"{\");\n";
      bool first = true;
      for (const auto& member : shape.members) {
        // An anonymous struct or union lends its members to the outer one.
        const bool named = IsIdentifier(member.first);
        out += indent + "UnityPrint(\"" + (first ? "" : ", ") +
               (named ? member.first + " " : std::string()) + "\");\n";
        out += PrintValue(member.second, named ? value + "." + member.first : value, indent);
        first = false;
      }
      return out + indent + "UnityPrint(\"}\");\n";
    }
    case Kind::Array: {
      // Each element gets statements of its own in the generated code, so an array of more than 8
      // is shortened to {...}. So is one with a count of 0, for which the loop would print no
      // opening brace.
      if (shape.count == 0 || shape.count > 8) return indent + "UnityPrint(\"{...}\");\n";
      std::string out;
      for (long long k = 0; k < shape.count; ++k) {
        out += indent + "UnityPrint(\"" + (k == 0 ? "{" : ", ") + "\");\n";
        out += PrintValue(shape.members[0].second, value + "[" + std::to_string(k) + "]", indent);
      }
      return out + indent + "UnityPrint(\"}\");\n";
    }
  }
  return "";
}

// The order check of a call: the shipped form's two reports, or one that
// also names the call expected next and gives this call's arguments.
std::string OrderCheck(const Function& f) {
  std::string out;
  if (f.shippedForm) {
    // The generated code has already raised GlobalVerifyOrder to the number of this call. With
    // expectations numbered 1 and 2, making the second call first compares 2 with 1 and is
    // reported as too early; the first call, made after it, would compare 1 with 2 and be too
    // late.
    out += "  if (" + OrderOf(f) + " > GlobalVerifyOrder) {\n";
    out += "    UnityFail(" + Message(f, "called earlier than expected.") + ", line);\n  }\n";
    out += "  if (" + OrderOf(f) + " < GlobalVerifyOrder) {\n";
    out += "    UnityFail(" + Message(f, "called later than expected.") + ", line);\n  }\n";
    return out;
  }
  const std::string has = f.args.empty() ? "0" : "1";
  // CMock_OrderFailBegin opens the report, and its result decides whether the arguments follow, so
  // their printing has to stay between it and CMock_OrderFailEnd. Both are told through has
  // whether the function takes arguments.
  out += "  if (" + OrderOf(f) + " != GlobalVerifyOrder &&\n";
  out += "      CMock_OrderFailBegin(\"" + f.name + "\", " + OrderOf(f) + " > GlobalVerifyOrder, " +
         has + ", line)) {\n";
  for (size_t i = 0; i < f.args.size(); ++i) {
    const Argument& a = f.args[i];
    out += "    CMock_PrintArgumentName(\"" + a.name + "\", " + (i == 0 ? "1" : "0") + ");\n";
    out += PrintValue(a.shape, a.param, "    ");
  }
  return out + "    CMock_OrderFailEnd(" + has + ");\n  }\n";
}

std::string MockedFunction(const std::string& module, const Function& f) {
  const std::string rec = RecordType(f);
  const std::string queue = Queue(f);
  const std::string result = f.returns ? f.returnType : "void";
  const std::string signature = WrapSignature(result + " " + f.name, CallParams(f),
                                              f.noThrow ? " noexcept {" : " {");
  // With options, a call that spy mode answers at once takes a short path,
  // and the rest go on to a function of their own: only they pay for the
  // frame that the checks need. A function that does not return keeps one
  // body.
  const bool split = HasOptions(f) && !f.noReturn;
  std::string out = split ? WrapSignature("static CMOCK_NOINLINE " + result + " " + f.name +
                                              "_CMockTake",
                                          CallParams(f), " {")
                          : signature + (HasOptions(f) ? SpyCallFirst(f) : "");
  out += OptionCallStart(f);
  // The line is the test's until a record is found, because an unexpected call has no expectation
  // to point to; later failures use the record's SourceLine. The order number likewise advances
  // only for a call that has a record.
  out += "  UnityLine line = (UnityLine)Unity.TestLine;\n";
  // The record is taken from its queue; a function with options moves the
  // queue on only when the record has served all its calls.
  if (Wide(f)) {
    out += "  void* block = " + queue + ";\n";
    out += "  " + rec + "* record = " + RecordIn(f, "block") + ";\n";
    // Without options a record serves one call, so the queue moves on at once, before a failed
    // check can end the call. The record is still read afterwards, down to its ReturnValue, so
    // taking it off the queue must not release its memory.
    if (!HasOptions(f)) out += "  " + queue + " = CMock_Guts_MemNext(block);\n";
  } else {
    out += "  " + rec + "* record = " + queue + ";\n";
    if (!HasOptions(f)) out += "  " + queue + " = (" + rec + "*)CMock_Guts_MemNext(record);\n";
  }
  out += OptionRetire(f);
  out += "  if (record == NULL) {\n";
  out += OptionNoRecord(f);
  out += "    UnityFail(" + Message(f, "called more times than expected.") + ", line);\n";
  out += NoRecordReturn(f);
  out += "  }\n";
  out += OptionTakeCall(f);
  out += "  line = record->SourceLine;\n";
  // Added as uint32_t because signed overflow is undefined in C, while the unsigned sum wraps.
  out += "  GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder + 1u);\n";
  out += OrderCheck(f);
  for (size_t i = 0; i < f.args.size(); ++i) {
    out += OptionArgumentCheck(f, i, ArgumentCheck(f, f.args[i]));
  }
  out += OptionCallEnd(f);
  // A function that does not return ends the test body as a failed check
  // does; what this module still expects is reported first, since no call
  // can follow.
  if (f.noReturn) {
    // The Verify function is defined later in the same source; the module's header, included at
    // the top, declares it.
    out += "  " + module + "_Verify();\n";
    out += "  longjmp(Unity.AbortPoint, 1);\n";
  } else if (f.returns) {
    out += "  return record->ReturnValue;\n";
  }
  out += "}\n";
  if (!split) return out;
  // The public function is written after _CMockTake so that it can call it. The spy tests come
  // first, and whatever they do not answer passes through with all its arguments.
  return out + "\n" + signature + SpyCallFirst(f) + "  " + (f.returns ? "return " : "") + f.name +
         "_CMockTake(" + CallArgs(f) + ");\n}\n";
}

// Appends the new record to f's queue, and fails at line when the arena
// refuses: the queue is from before a reset, or damaged.
std::string Append(const Function& f) {
  // A wide function queues the block, not the record inside it, matching what MockedFunction takes
  // out. The other form needs the cast because the arena gives back a void*, which C++ does not
  // convert by itself.
  const std::string rec = RecordType(f);
  const std::string queue = Queue(f);
  const std::string item = Wide(f) ? "block" : "record";
  const std::string cast = Wide(f) ? "" : "(" + rec + "*)";
  std::string out;
  if (f.shippedForm) {
    out += Wide(f) ? "  " + queue + " = CMock_Guts_MemChain(" + queue + ", block);\n"
                   : "  " + queue + " =\n      " + cast + "CMock_Guts_MemChain(" + queue +
                         ", record);\n";
  } else {
    out += "  " + queue + " = " + cast + "CMock_Guts_MemAppend(\n";
    out += "      " + queue + ", " + Tail(f) + ", " + item + ");\n";
    out += "  " + Tail(f) + " = " + item + ";\n";
  }
  out += "  if (" + queue + " == NULL) {\n";
  out += "    UnityFail(" +
         Message(f, "cannot queue this expectation: its queue is stale",
                 "or damaged (a mock's Init or Destroy ran during the test).",
                 "              ") +
         ", line);\n";
  return out + "    return;\n  }\n";
}

std::string ExpectFunction(const Function& f) {
  const std::string rec = RecordType(f);
  const std::string queue = Queue(f);
  std::string out;
  if (!f.args.empty()) {
    std::vector<std::string> params = {rec + "* record"};
    for (const Argument& a : f.args) params.push_back(Declare(a.type, a.param));
    out += WrapSignature("static void CMockExpectParameters_" + f.name, params, " {");
    for (const Argument& a : f.args) out += Copy(a.shape, "record->" + a.field, a.param);
    out += "}\n\n";
  }
  out += WrapSignature("void " + ExpectName(f), ExpectParams(f), " {");
  if (Wide(f)) {
    // A wide record may start some way into its block, so the block is asked for with
    // CMOCK_GUTS_RECORD_BYTES instead of the plain size of the record.
    out += "  void* block = CMock_Guts_MemNew(CMOCK_GUTS_RECORD_BYTES(" + rec + "));\n";
    out += "  " + rec + "* record = " + RecordIn(f, "block") + ";\n";
  } else {
    out += "  " + rec + "* record =\n";
    out += "      (" + rec + "*)CMock_Guts_MemNew(sizeof(" + rec + "));\n";
  }
  out += "  if (record == NULL) {\n";
  if (f.shippedForm) {
    out += "    UnityFail(\"CMock has run out of memory. Please allocate more.\", line);\n";
  } else {
    // The report adds the bytes the record needed and those left.
    out += "    CMock_FailOutOfMemory(" +
           (Wide(f) ? "CMOCK_GUTS_RECORD_BYTES(" + rec + ")" : "sizeof(" + rec + ")") +
           ", line);\n";
  }
  out += "    return;\n  }\n";
  out += Append(f);
  out += "  record->SourceLine = line;\n";
  // The number is taken only after memory and queue have both succeeded, so a refused expectation
  // uses none up. Counting starts at 0 and goes up before use: the first expectation gets 1, the
  // value GlobalVerifyOrder has when the first expected call is checked.
  out += "  GlobalExpectCount = (int32_t)((uint32_t)GlobalExpectCount + 1u);\n";
  out += "  record->OrderNumber = GlobalExpectCount;\n";
  if (!f.args.empty()) {
    out += "  CMockExpectParameters_" + f.name + "(record";
    for (const Argument& a : f.args) out += ", " + a.param;
    out += ");\n";
  }
  if (f.returns) out += Copy(f.result, "record->ReturnValue", f.toReturn);
  out += OptionExpectTail(f);
  return out + "}\n";
}

// The expectation record of a function: where it was recorded, its number,
// a copy of every argument and of the result; with options, where its
// options block lies, and that block's type.
std::string Record(const Function& f) {
  // The options' field fills the gap between the 16-bit line and the
  // 32-bit number, so a record with options is no larger.
  std::string out = "typedef struct {\n  UnityLine SourceLine;\n" + OptionRecordFields(f) +
                    "  int32_t OrderNumber;\n";
  for (const Argument& a : f.args) out += "  " + Declare(a.store, a.field) + ";\n";
  if (f.returns) out += "  " + Declare(f.returnStore, "ReturnValue") + ";\n";
  return out + "} " + RecordType(f) + ";\n\n" + OptionsBlock(f);
}

// The module's search for its oldest pending expectation, for the order
// reports of every module, and its entry in their list.
std::string FindNext(const std::string& module, const std::vector<Function>& functions) {
  std::string out = FillComment(
      "Lowers next to this module's oldest pending expectation: the head of each queue, "
      "numbered on by the calls it has served.");
  out += "static void " + module + "_CMockFindNext(CMock_Next* next) {\n";
  // Only the heads are offered: records join a queue at its end with rising numbers, so a head has
  // the lowest number of its queue, and the lowest head is the oldest expectation of the module.
  for (const Function& f : functions) {
    out += "  if (" + Queue(f) + " != NULL) {\n";
    out += "    const " + RecordType(f) + "* record =" +
           (Wide(f) ? "\n        " + RecordIn(f, Queue(f)) : " " + Queue(f)) + ";\n";
    const std::string options =
        HasOptions(f) ? "\n        (const CMock_ExpectOptions*)CMock_OptionsAt(record, "
                        "record->OptionsAt),\n        "
                      : " NULL, ";
    out += "    CMock_NextOffer(next, record->OrderNumber," + options + "\"" + f.name +
           "\", record->SourceLine);\n  }\n";
  }
  out += "}\n\n";
  out += "static CMock_Module " + module + "_CMockModule = {" + module + "_CMockFindNext, NULL};\n";
  return out;
}

bool AnyOptions(const std::vector<Function>& functions) {
  for (const Function& f : functions) {
    if (HasOptions(f)) return true;
  }
  return false;
}

}  // namespace
}  // namespace emit

using namespace emit;

std::string Header(const std::string& name, const std::string& headerFile, Language language,
                   const std::vector<Function>& functions) {
  const std::string module = "Mock" + name;
  const bool withOptions = AnyOptions(functions);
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
      // Removing the whole word bool and looking for a change finds it inside longer spellings
      // too, such as const bool*.
      stdbool = stdbool || ReplaceWord(type, "bool", "") != type;
      stdint = stdint || UsesFixedWidth(type);
    }
  }

  std::string out = Origin(headerFile) + FillComment(
      "Mock of the " + name +
      " driver: records expected calls and checks the calls that the module "
      "under test makes. Every report ends the test through " +
      (withOptions ? "the framework's checks." : Join(checks, " or ") + ".") +
      (withOptions ? OptionsSummary(functions) : ""));
  out += "#ifndef " + guard + "\n#define " + guard + "\n\n";
  stdint = stdint || withOptions;  // the options count in uint32_t
  if (stdbool) out += "#include <stdbool.h>\n";
  if (stdint) out += "#include <stdint.h>\n";
  if (stdbool || stdint) out += "\n";
  // The wrapped include gives the driver's declarations C linkage when a C++ file reads them, so
  // they agree with the linkage the mock is called by. In this form unity.h is included after the
  // braces have closed.
  if (language == Language::CWithoutLinkage) {
    out += FillComment("The driver header is a C header without a linkage of its own: its "
                       "functions get C linkage here, as a C module under test calls them.");
    out += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n";
    out += "#include \"" + headerFile + "\"\n";
    out += "#ifdef __cplusplus\n}\n#endif\n";
    out += "#include \"unity.h\"\n";
  } else {
    out += "#include \"" + headerFile + "\"\n#include \"unity.h\"\n";
  }
  // The options' runtime declares BT_CALLED_BEFORE, which reads the log.
  if (withOptions) out += "#include \"cmock_options.h\"\n";
  out += "\n";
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
  // A function with a comment of its own ends the run, so the next plain one after it gets the
  // shared comment again. A function that does not return is never plain, as its comment has to
  // say how the call ends the test.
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
  out += OptionsHeader(functions);
  out += WithoutOptionsHeader(functions);
  out += "\n#ifdef __cplusplus\n}\n#endif\n\n#endif /* " + guard + " */\n";
  return out;
}

std::string Source(const std::string& name, const std::string& headerFile, Language language,
                   const std::vector<Function>& functions) {
  // The parts come in the order C needs: record types, the Mock structure that points to them, the
  // search over its queues, then each function's helpers before the mock that calls them, and last
  // Verify, Init and Destroy, which work on the module as a whole.
  const std::string module = "Mock" + name;
  const bool withOptions = AnyOptions(functions);
  std::string out = Origin(headerFile);
  if (language == Language::COnly) {
    out += FillComment("The driver header is read only as C, and so is this file: add_mock "
                       "with LANGUAGE C compiles it as C.");
    out += "#ifdef __cplusplus\n#error \"" + module + ".cpp compiles only as C, as " +
           CStringBody(headerFile) + " does\"\n#endif\n";
  }
  out += "#include \"" + module + ".h\"\n\n";
  out += "#include <stdlib.h>\n#include <string.h>\n\n#include \"cmock.h\"\n";
  bool anyShared = false;  // what cmock_options.h declares is used
  for (const Function& f : functions) anyShared = anyShared || !f.shippedForm || HasOptions(f);
  if (anyShared) out += "#include \"cmock_options.h\"\n";
  out += "\n";
  for (const Function& f : functions) out += Record(f);
  bool anyWide = false;
  for (const Function& f : functions) anyWide = anyWide || Wide(f);
  bool anyTail = false;
  for (const Function& f : functions) anyTail = anyTail || !f.shippedForm;
  out += FillComment(
      std::string("One queue head per driver function, in interface order; each is the "
                  "oldest pending record of its function, or null.") +
      (anyTail ? " Beside it the last record of its queue, so that an append takes the "
                 "same time however long the queue is."
               : "") +
      (anyWide ? " A record that may need more than the arena's 4-byte alignment lies at "
                 "the first boundary of its own alignment in its block, and its queue "
                 "holds the blocks."
               : "") +
      (withOptions ? " Then, per function, the latest record (what an option applies "
                     "to), the calls made and the modes."
                   : ""));
  out += EnumNameTables(functions);
  out += "static struct {\n";
  for (const Function& f : functions) {
    // The type is void for a wide function, because its queue holds blocks in which the record's
    // address still has to be worked out.
    const std::string type = Wide(f) ? std::string("void") : RecordType(f);
    out += "  " + type + "* " + f.name + "_Queue;\n";
    if (!f.shippedForm) out += "  " + type + "* " + f.name + "_Tail;\n";
  }
  for (const Function& f : functions) out += OptionMockFields(f);
  out += "} Mock;\n";
  // A module whose functions all keep the shipped form writes the plain order reports, which do
  // not name the call expected next, so it needs neither the search nor an entry in the list.
  const bool registers = anyTail;
  if (registers) out += "\n" + FindNext(module, functions);
  for (const Function& f : functions) {
    out += OptionHelpers(f) + "\n";
    for (const Argument& a : f.args) {
      if (HasOptions(f) && !a.pointee.empty()) out += ContentsCompareFunction(f, a) + "\n";
    }
    out += (HasOptions(f) ? SpyHelpers(f) : "") + MockedFunction(module, f) + "\n" +
           ExpectFunction(f) + OptionFunctions(f);
  }
  out += "\nvoid " + module + "_Verify(void) {\n";
  out += "  const UnityLine line = (UnityLine)Unity.TestLine;\n";
  for (const Function& f : functions) {
    out += OptionVerifyStart(f);
    out += "  if (" + Queue(f) + " != NULL) {\n";
    out += OptionVerifyQueue(f);
    out += "    UnityFail(" + Message(f, "called less times than expected.") + ", line);\n";
    out += "  }\n";
  }
  out += "  if (GlobalOrderError != NULL) {\n";
  out += "    UnityFail(\"Internal CMock error.\", line);\n  }\n}\n\n";
  if (registers) {
    out += "void " + module + "_Init(void) {\n";
    // Init is Destroy with the registration in front; Destroy is defined below it and declared in
    // the module's header.
    out += "  CMock_ModuleRegister(&" + module + "_CMockModule);\n";
    out += "  " + module + "_Destroy();\n}\n\n";
  } else {
    out += "void " + module + "_Init(void) { " + module + "_Destroy(); }\n\n";
  }
  out += "void " + module + "_Destroy(void) {\n";
  // The arena is emptied and Mock cleared together: a queue, tail or spy pointer kept past this
  // point would lead into blocks that are no longer its own. The arena is shared, so queues of
  // other mock modules go stale as well, the case that Append's report describes.
  out += "  CMock_Guts_MemFreeAll();\n";
  out += "  memset(&Mock, 0, sizeof Mock);\n";
  // Both counters go back to 0 together, because a record's number is compared with the count of
  // calls served; resetting one alone would put every later call out of order.
  out += "  GlobalExpectCount = 0;\n  GlobalVerifyOrder = 0;\n";
  if (withOptions) out += "  CMock_LoggedCalls = 0u;\n";
  out += "  if (GlobalOrderError != NULL) {\n";
  // Set to NULL after the free, so that a second Destroy does not free it again and Verify does
  // not report it.
  out += "    free(GlobalOrderError);\n    GlobalOrderError = NULL;\n  }\n}\n";
  return out;
}
