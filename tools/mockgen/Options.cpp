// What a function with options adds to its mock: the option and mode
// functions, their fields, and the hooks of the mocked function that they
// change. Every hook writes nothing for a function without options.
#include "Emit.h"
#include "Layout.h"

namespace emit {
namespace {

// Each function returns a piece of C source text, which the writer of the module splices in at a
// fixed place. In a mocked function the pieces run in this order: count the call, retire passed
// counts, answer a call without a record or take its record, check each argument, then write
// outputs and run the callback. Later pieces use locals that earlier ones declare (calls, options,
// note, order, unchecked), so that order must hold. The option functions fill the options block of
// the record in the mock's _Last field, and the call reads that block back; the mode functions set
// fields of the module's record instead.
std::string Bit(size_t index) { return std::to_string(1ull << index) + "u"; }

}  // namespace

// The size of void cannot be taken, so behind a void pointer an element is one byte and the count
// given to a contents or output option is a number of bytes.
std::string ElementSize(const Argument& a) {
  return a.pointee == "void" ? "1u" : "sizeof(" + a.pointee + ")";
}

std::string ElementAlign(const Argument& a) {
  return a.pointee == "void" ? "1u" : "CMOCK_GUTS_ALIGNOF(" + a.pointee + ")";
}

// The call's pointer as the options' runtime reads (or writes) it: the
// runtime copies plain bytes, so volatile data goes through a plain
// pointer.
std::string Actual(const Argument& a, bool read) {
  // The cast goes through uintptr_t because a direct cast from a volatile pointer to a plain one
  // is what compilers report as a discarded qualifier. A volatile parameter buf that is read
  // becomes (const void*)(uintptr_t)buf.
  if (!a.isVolatile) return a.param;
  return std::string(read ? "(const void*)" : "(void*)") + "(uintptr_t)" + a.param;
}

namespace {

// One spelling serves the typedef in the header, the field in the module's record and the
// parameter of _CMockCallback. It is also listed in OptionNames, so the type is refused along with
// the functions where options are off.
std::string CallbackType(const Function& f) { return f.name + "_CMockCallbackFunc"; }

// The call's arguments, then the calls made before it.
std::string CallbackCall(const Function& f) {
  // The text names the local calls that OptionCallStart declares, so it can stand only after that
  // hook. For arguments a and b it gives Mock.F_Callback(a, b, calls), and without arguments
  // Mock.F_Callback(calls), which is why each argument brings its own comma.
  std::string out = "Mock." + f.name + "_Callback(";
  for (const Argument& a : f.args) out += a.param + ", ";
  return out + "calls)";
}

// Arguments that have an unchecked option: the unchecked ones are bits of
// a 32-bit word.
const size_t kUncheckedArgs = 32;

// A range matcher serves numbers: integers, floats and doubles.
bool HasRange(const Argument& a) {
  // Bounds are held as int64_t or double by the generated setters, so a kind belongs here only if
  // its values can be cast to one of the two. A kind added here also needs its case in the range
  // code of MatcherChecks and OptionFunctions.
  switch (a.shape.kind) {
    case Kind::Integer:
    case Kind::Integer64:
    case Kind::Float:
    case Kind::Double: return true;
    default: return false;
  }
}

// A predicate matcher serves every argument but an array (which decays
// to a pointer before a mock sees it).
bool HasMatch(const Argument& a) { return a.shape.kind != Kind::Array; }

// A struct or union reaches its predicate by address.
bool ByAddress(const Argument& a) { return a.shape.kind == Kind::Record; }

// The predicate's parameter: the argument's value, or its address.
std::string PredicateParam(const Argument& a) {
  // Passing the address spares a copy of the struct, and the const keeps the predicate from
  // changing the argument that the mock still has to report and hand to a callback.
  return ByAddress(a) ? Declare("const " + a.type + "*", "value") : Declare(a.type, "value");
}

// The prototype, the option's definition and the local in the matcher loop all take their type
// from here. They must agree, because the pointer travels between them as raw bytes.
std::string PredicateDecl(const Argument& a, const std::string& name) {
  return "int (*" + name + ")(" + PredicateParam(a) + ")";
}

// The decimal style of an integer argument's width and sign, in which its
// range is compared and printed; a plain char's sign is the target's.
std::string RangeStyle(const Argument& a) {
  // The generator cannot know the sign of a plain char, so the choice is left as an expression for
  // the target's compiler. Other types are settled here: a signed width of 2 gives
  // UnityStyleSigned16, and an unsigned Integer64 gives UnityStyleUnsigned64.
  if (a.shape.plainChar) return "((char)-1 < 0 ? UnityStyleSigned8 : UnityStyleUnsigned8)";
  const long long width = a.shape.kind == Kind::Integer64 ? 8 : a.shape.width;
  return std::string(a.shape.isSigned ? "UnityStyleSigned" : "UnityStyleUnsigned") +
         std::to_string(width * 8);
}

std::string IsFloat(const Argument& a) { return a.shape.kind == Kind::Float ? "1" : "0"; }

// The matchers of argument index of f, checked in the order they were set
// on the expectation whose options are at options.
std::string MatcherChecks(const Function& f, size_t index) {
  // The generated loop dereferences options without a null test. That holds because
  // OptionArgumentCheck puts it in the branch where the argument's unchecked bit is set, and the
  // bits are read as 0u when there are no options.
  const Argument& a = f.args[index];
  const std::string arg = std::to_string(index) + "u";
  std::string out = "  const CMock_Extra* cmock_match = NULL;\n";
  out += "  while ((cmock_match = CMock_MatcherNext(&options->Options, cmock_match, " + arg +
         ")) != NULL) {\n";
  const bool real = a.shape.kind == Kind::Float || a.shape.kind == Kind::Double;
  // Range and predicate matchers of one argument share a list, so the kind is tested before the
  // stored words are read. The continue keeps a range's bounds from being taken for a function
  // pointer below. Kinds without a range can hold only predicates and need no test.
  if (HasRange(a)) {
    out += "    if (cmock_match->Kind == CMock_ExtraRange) {\n";
    // The value is cast just as _CMockRange casts its bounds, to int64_t or double. An unsigned
    // 64-bit value above the int64_t maximum turns negative on both sides, so the style from
    // RangeStyle has to go along to say how the bits are to be ordered and printed.
    out += real ? "      CMock_MatchRangeDouble(cmock_match, (double)" + a.param + ", " +
                      IsFloat(a) + ",\n"
                : "      CMock_MatchRange(cmock_match, (int64_t)" + a.param + ", " +
                      RangeStyle(a) + ",\n";
    out += "                       " +
           Message(f, "called with a value out of range", "for argument '" + a.name + "'.",
                   "                       ") +
           ", line);\n";
    out += "      continue;\n    }\n";
  }
  out += "    " + PredicateDecl(a, "cmock_predicate") + ";\n";
  // The predicate was stored as bytes, so it is copied back as bytes: C gives no portable
  // conversion between a function pointer and an object pointer. The local has the same type as
  // the option's parameter, so the sizes match.
  out += "    memcpy(&cmock_predicate, cmock_match->Words, sizeof cmock_predicate);\n";
  out += "    if (cmock_predicate(" + std::string(ByAddress(a) ? "&" : "") + a.param +
         ") == 0) {\n";
  std::string refuse;
  // The report depends on the kind so that the refused value prints in a readable form: numbers in
  // their own style, text as text, a struct or union as its bytes. The default takes the remaining
  // kinds as an address.
  switch (a.shape.kind) {
    case Kind::Integer:
    case Kind::Integer64:
      refuse = "CMock_MatchRefused((int64_t)" + a.param + ", " + RangeStyle(a) + ",";
      break;
    case Kind::Float:
    case Kind::Double:
      refuse = "CMock_MatchRefusedDouble((double)" + a.param + ", " + IsFloat(a) + ",";
      break;
    case Kind::Text: refuse = "CMock_MatchRefusedText(" + a.param + ","; break;
    case Kind::Record:
      refuse = "CMock_MatchRefusedBytes(&" + a.param + ", sizeof " + a.param + ",";
      break;
    default:
      refuse = "CMock_MatchRefusedPointer((const void*)(uintptr_t)" + a.param + ",";
      break;
  }
  // Continuation lines are set under the first argument: six spaces of indent, the name up to its
  // parenthesis, and one for the parenthesis itself. For CMock_MatchRefused the parenthesis is at
  // 18, which gives 25 spaces. The six must match the indent written on the next line.
  const std::string align(6 + refuse.find('(') + 1, ' ');
  out += "      " + refuse + "\n";
  out += align +
         Message(f, "called with a value its matcher refused", "for argument '" + a.name + "'.",
                 align) +
         ", line);\n";
  out += "    }\n  }\n";
  return out;
}

}  // namespace

std::string ConstPointer(const Argument& a, const std::string& name) {
  // An array element needs the name inside parentheses, before the bounds: int[4] with the name
  // expected becomes const int (*expected)[4]. Where the array holds pointers, const goes after
  // the base, so that it applies to the pointers and not to what they point to.
  const size_t bracket = a.pointee.find('[');
  if (bracket != std::string::npos) {
    const std::string base = a.pointee.substr(0, bracket);
    return (base.find('*') != std::string::npos ? base + " const" : "const " + base) + " (*" +
           name + ")" + a.pointee.substr(bracket);
  }
  // For an element that is itself a pointer, a leading const would bind to the data at its end.
  // Written after it, char* becomes char* const* name, a pointer to constant pointers.
  if (a.pointee.find('*') != std::string::npos) return a.pointee + " const* " + name;
  return "const " + a.pointee + "* " + name;
}

std::string OptionsSummary(const std::vector<Function>& functions) {
  std::vector<std::string> with;
  bool all = true;
  for (const Function& f : functions) {
    if (HasOptions(f)) {
      with.push_back(f.name);
    } else {
      // Functions that do not return can have no options, so they do not spoil the wording "each
      // function". Any other function without options makes the sentence list names instead.
      all = all && f.noReturn;
    }
  }
  std::string who = "each function";
  if (!all) who = with.size() == 1 ? with[0] : "each of " + Join(with);
  return " Besides the expectations, " + who + " has the options of the "
         "expectation just recorded for it (_CMockRepeat, _CMockAtLeast, _CMockBetween, "
         "_CMockWithinNext, _CMockMessage, _CMockUnchecked_<arg>, _CMockMatch_<arg>, for numbers "
         "_CMockRange_<arg>, and for pointer arguments _CMockContents_<arg> and "
         "_CMockOutput_<arg>) "
         "and three modes for calls that find no expectation waiting "
         "(_CMockAnyNumber, _CMockCallback, _CMockSpy, which logs every call for "
         "_CMockCallCount and _CMockCallAt; _CMockStrict ends them), with return and "
         "output sequences for the calls that they answer.";
}

std::vector<std::string> OptionNames(const Function& f) {
  // The conditions here must follow those in OptionsHeader. A name declared there but absent here
  // would get no guard from WithoutOptionsHeader, and its use would fail with an ordinary
  // undeclared name.
  std::vector<std::string> names = {f.name + "_CMockRepeat", f.name + "_CMockAtLeast",
                                    f.name + "_CMockBetween", f.name + "_CMockWithinNext",
                                    f.name + "_CMockMessage"};
  for (size_t k = 0; k < f.args.size(); ++k) {
    const Argument& a = f.args[k];
    // Matchers share the limit of 32 with the unchecked option because their checks sit behind the
    // same bit. The contents and output options have fields of their own in the options block, so
    // they stay available for later arguments too.
    if (k < kUncheckedArgs) names.push_back(f.name + "_CMockUnchecked_" + a.name);
    if (k < kUncheckedArgs && HasRange(a)) names.push_back(f.name + "_CMockRange_" + a.name);
    if (k < kUncheckedArgs && HasMatch(a)) names.push_back(f.name + "_CMockMatch_" + a.name);
    if (a.pointee.empty()) continue;
    names.push_back(f.name + "_CMockContents_" + a.name);
    if (a.writable) names.push_back(f.name + "_CMockOutput_" + a.name);
  }
  for (const char* mode : {"_CMockAnyNumber", "_CMockCallback", "_CMockStrict",
                           "_CMockCallbackFunc"}) {
    names.push_back(f.name + mode);
  }
  for (const std::string& name : SpyNames(f)) names.push_back(name);
  return names;
}

std::string WithoutOptionsHeader(const std::vector<Function>& all) {
  std::vector<std::string> names;
  std::vector<std::string> functions;
  for (const Function& f : all) {
    // Functions that do not return are left out because asking for OPTIONS would not give them
    // any, so the message would mislead.
    if (HasOptions(f) || f.shippedForm || f.noReturn) continue;
    functions.push_back(f.name);
    for (const std::string& name : OptionNames(f)) names.push_back(name);
  }
  if (functions.empty()) return "";
  std::string out = "\n" + FillComment(
      Join(functions) + (functions.size() == 1 ? " has" : " have") +
      " no options: this mock was made without OPTIONS for " +
      (functions.size() == 1 ? "it" : "them") +
      " (add_mock's OPTIONS, mockgen's --options). An option used here stops the build at a "
      "name that says so.");
  for (const std::string& name : names) {
    // The macro takes no parameters, so it replaces the name wherever it stands, in a call as well
    // as where the callback type is used in a declaration.
    out += "#define " + name + " " + name + "_needs_a_mock_made_with_OPTIONS\n";
  }
  return out;
}

std::string OptionsHeader(const std::vector<Function>& all) {
  std::vector<const Function*> functions;
  for (const Function& f : all) {
    if (HasOptions(f)) functions.push_back(&f);
  }
  if (functions.empty()) return "";
  std::string out = "\n" + FillComment(
      "A callback gets the call's arguments and the number of calls of the "
      "function made before this one in the test.");
  // The typedefs come ahead of all prototypes because the _CMockCallback prototypes below name
  // them.
  for (const Function* f : functions) {
    std::vector<std::string> params;
    for (const Argument& a : f->args) params.push_back(Declare(a.type, a.param));
    // The count comes last, so the parameter list is never empty and needs no case for void. It is
    // 0 for the first counted call.
    params.push_back("uint32_t calls");
    out += WrapSignature("typedef " + (f->returns ? f->returnType : "void") + " (*" +
                             CallbackType(*f) + ")",
                         params, ";");
  }
  out += "\n" + FillComment(
      "Options of the expectation just recorded for the function, each "
      "failing at line when there is none waiting or it has served a call "
      "already. _CMockRepeat: the expectation serves the next n calls in "
      "all, in one record, numbered on in turn. _CMockAtLeast, _CMockBetween: "
      "it serves fewest calls or more (at most most), taking every call of "
      "the function until a call of a later expectation closes it; fewer "
      "fail at verify. _CMockWithinNext: it may be met anywhere among the "
      "calls of the span expectations recorded after it, and a call outside "
      "them fails as out of order. One of these three per expectation. "
      "_CMockMessage: message (kept as a pointer: a literal or static text) "
      "follows every report of the call that the expectation matches. "
      "_CMockUnchecked_<arg>: that "
      "argument is not compared. _CMockRange_<arg>: it must lie in low..high "
      "in place of being equal. _CMockMatch_<arg>: predicate gets it (a "
      "struct or union by address) in place of the comparison and returns "
      "non-zero to accept it; matchers of one argument all apply. _CMockContents_<arg>: count elements behind "
      "the argument are compared in place of its address, copied now. "
      "_CMockOutput_<arg>: count elements, copied now, are written through "
      "the argument when the call comes, and its address is not compared.");
  // The options are written for all functions under one comment, and the modes follow in a second
  // loop under theirs, so each explanation appears once however many functions there are.
  for (size_t i = 0; i < functions.size(); ++i) {
    const Function& f = *functions[i];
    if (i > 0) out += "\n";
    out += "void " + f.name + "_CMockRepeat(UnityLine line, uint32_t n);\n";
    out += "void " + f.name + "_CMockAtLeast(UnityLine line, uint32_t fewest);\n";
    out += "void " + f.name + "_CMockBetween(UnityLine line, uint32_t fewest, uint32_t most);\n";
    out += "void " + f.name + "_CMockWithinNext(UnityLine line, uint32_t span);\n";
    out += "void " + f.name + "_CMockMessage(UnityLine line, const char* message);\n";
    for (size_t k = 0; k < f.args.size(); ++k) {
      const Argument& a = f.args[k];
      if (k < kUncheckedArgs) {
        out += "void " + f.name + "_CMockUnchecked_" + a.name + "(UnityLine line);\n";
        if (HasRange(a)) {
          out += WrapSignature("void " + f.name + "_CMockRange_" + a.name,
                               {"UnityLine line", Declare(a.type, "low"), Declare(a.type, "high")},
                               ";");
        }
        if (HasMatch(a)) {
          out += WrapSignature("void " + f.name + "_CMockMatch_" + a.name,
                               {"UnityLine line", PredicateDecl(a, "predicate")}, ";");
        }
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
    const Function& f = *functions[i];
    if (i > 0) out += "\n";
    out += f.returns ? WrapSignature("void " + f.name + "_CMockAnyNumber",
                                     {f.returnType + " toReturn"}, ";")
                     : "void " + f.name + "_CMockAnyNumber(void);\n";
    out += WrapSignature("void " + f.name + "_CMockCallback",
                         {CallbackType(f) + " callback"}, ";");
    out += "void " + f.name + "_CMockStrict(void);\n";
  }
  return out + SpyHeader(all);
}

std::string OptionRecordFields(const Function& f) {
  if (!HasOptions(f)) return "";
  // The field says where the record's options block lies, and 0 means that it has none. A plain
  // expectation of a function with options thus costs one 16-bit field and no block.
  return "  uint16_t OptionsAt;\n";
}
std::string OptionsType(const Function& f) { return f.name + "_CMockOptions"; }

std::string OptionsBlock(const Function& f) {
  if (!HasOptions(f)) return "";
  // Options must stay the first member. The retire helper and OptionVerifyQueue use the address of
  // the block directly as a CMock_ExpectOptions, without naming this type.
  std::string out = "typedef struct {\n  CMock_ExpectOptions Options;\n";
  for (const Argument& a : f.args) {
    if (a.pointee.empty()) continue;
    out += "  CMock_Contents Contents" + Cap(a.name) + ";\n";
    // OptionCallEnd writes the output step for an argument on writable alone, so an argument
    // marked writable must also have a pointee; otherwise that step would name a field that is not
    // declared here.
    if (a.writable) out += "  CMock_Contents Output" + Cap(a.name) + ";\n";
  }
  return out + "} " + OptionsType(f) + ";\n\n" + SpyStateBlock(f);
}

std::string OptionMockFields(const Function& f) {
  if (!HasOptions(f)) return "";
  // _Last points to the record that the next option function applies to. It is set when an
  // expectation is recorded and goes back to null when that record is used up.
  std::string out = "  " + RecordType(f) + "* " + f.name + "_Last;\n";
  out += "  uint32_t " + f.name + "_Calls;\n";
  out += "  uint8_t " + f.name + "_AnyNumber;\n";
  // A void function has no value to keep, and C does not allow a field of type void.
  if (f.returns) out += "  " + f.returnStore + " " + f.name + "_AnyReturn;\n";
  out += "  " + CallbackType(f) + " " + f.name + "_Callback;\n";
  return out + SpyMockField(f);
}

std::string OptionHelpers(const Function& f) {
  if (!HasOptions(f)) return "";
  const std::string rec = RecordType(f);
  std::string out = "\n" + FillComment(
      "Moves the queue past counted records that have served their fewest calls and whose "
      "turn has passed (a later expectation was met since, or the test is over).");
  // The static function is called with 0 while a call is being answered and with 1 at verify, when
  // no later call can come to close a count.
  out += "static void " + f.name + "_CMockRetire(int verifying) {\n";
  out += "  while (" + Queue(f) + " != NULL) {\n";
  out += "    const " + rec + "* record =" +
         (Wide(f) ? "\n        " + RecordIn(f, Queue(f)) : " " + Queue(f)) + ";\n";
  // The loop stops at the first record that has no options or is not yet retired, so only records
  // at the head are dropped and a plain expectation is never passed over. With two finished counts
  // ahead of a plain record, the head moves twice and then rests on the plain one.
  out += "    if (record->OptionsAt == 0u ||\n";
  out += "        !CMock_OptionsRetired(CMock_OptionsAt(record, record->OptionsAt),\n";
  out += "                              record->OrderNumber, verifying)) {\n";
  out += "      return;\n    }\n";
  // The queue of a wide record holds blocks, and the next block can be stored as it is. Otherwise
  // the queue holds the records themselves and the link needs a cast to their type.
  out += Wide(f) ? "    " + Queue(f) + " = CMock_Guts_MemNext(" + Queue(f) + ");\n"
                 : "    " + Queue(f) + " = (" + rec + "*)CMock_Guts_MemNext(" + Queue(f) + ");\n";
  return out + "  }\n}\n";
}

std::string OptionVerifyStart(const Function& f) {
  if (!HasOptions(f)) return "";
  // This has to come before the test of the queue. A count that has already served its fewest
  // calls may still be at the head when the test ends, and would otherwise be reported as called
  // too few times.
  return "  " + f.name + "_CMockRetire(1);\n";
}

std::string OptionCallStart(const Function& f) {
  if (!HasOptions(f)) return "";
  // The post-increment gives the number of calls counted before this one: 0 for the first, 2 for
  // the third. The local must be there before any callback, since CallbackCall passes it on.
  return "  const uint32_t calls = Mock." + f.name + "_Calls++;\n" + SpyCallStart(f);
}

std::string OptionRetire(const Function& f) {
  if (!HasOptions(f)) return "";
  // Only a record with options can be a count: a call that finds none
  // waiting (any number, spy) or a plain record pays no more.
  std::string out = "  if (record != NULL && record->OptionsAt != 0u) {\n";
  out += "    " + f.name + "_CMockRetire(0);\n";
  // The helper may have moved the head, so the locals are read again; going on with the old record
  // would match the call against an expectation that is over. If the queue is now empty, the call
  // goes on as one without a record.
  out += Wide(f) ? "    block = " + Queue(f) + ";\n    record = " + RecordIn(f, "block") + ";\n"
                 : "    record = " + Queue(f) + ";\n";
  return out + "  }\n";
}

std::string OptionNoRecord(const Function& f) {
  if (!HasOptions(f)) return "";
  // The callback is tested ahead of the text from SpyNoRecord, which is what gives it precedence
  // over the any-number and spy modes.
  std::string out = "    if (Mock." + f.name + "_Callback != NULL) {\n";
  if (f.returns) {
    out += "      return " + CallbackCall(f) + ";\n";
  } else {
    // A void function may not return an expression in C, so the callback is called first and the
    // return stands alone. Without the return the call would run on into the other modes and the
    // report.
    out += "      " + CallbackCall(f) + ";\n      return;\n";
  }
  out += "    }\n";
  return out + SpyNoRecord(f);
}

std::string OptionTakeCall(const Function& f) {
  if (!HasOptions(f)) return "";
  const std::string type = OptionsType(f);
  std::string out = "  " + type + "* options =\n      (" + type +
                    "*)CMock_OptionsAt(record, record->OptionsAt);\n";
  // The expectation's own message follows every report of this call.
  out += "  const char* note =\n      options == NULL ? NULL : CMock_OptionsMessage(&options->Options);\n";
  // The note is set before the call is taken and checked, so that a report from either step
  // carries the message. OptionCallEnd clears it again.
  out += "  if (note != NULL) UnitySetFailureNote(note);\n";
  out += "  int usedUp;\n";
  out += "  const int32_t order = CMock_OptionsTakeCall(\n";
  out += "      options == NULL ? NULL : &options->Options, record->OrderNumber, &usedUp);\n";
  // The head moves on only when the record has served its last call. An expectation repeated 3
  // times stays at the head after its first and second call and leaves it at the third.
  out += "  if (usedUp) {\n";
  out += Wide(f) ? "    " + Queue(f) + " = CMock_Guts_MemNext(block);\n"
                 : "    " + Queue(f) + " = (" + RecordType(f) + "*)CMock_Guts_MemNext(record);\n";
  // A record used up takes no more options.
  out += "    if (Mock." + f.name + "_Last == record) Mock." + f.name + "_Last = NULL;\n";
  out += "  }\n";
  bool anyUnchecked = false;
  for (size_t i = 0; i < f.args.size() && i < kUncheckedArgs; ++i) anyUnchecked = true;
  // Without arguments no check reads the bits, and the declaration would leave an unused local in
  // the mock, which strict warning settings reject.
  if (anyUnchecked) {
    out += "  const uint32_t unchecked = options == NULL ? 0u : options->Options.Unchecked;\n";
  }
  return out;
}
std::string OrderOf(const Function& f) {
  // One record can stand for several calls, each with a number of its own, so its stored number is
  // not enough. The local order holds what CMock_OptionsTakeCall returned for this very call.
  return HasOptions(f) ? "order" : "record->OrderNumber";
}

std::string OptionArgumentCheck(const Function& f, size_t index, const std::string& plain) {
  if (!HasOptions(f)) return plain;
  const Argument& a = f.args[index];
  std::string check;
  // From the outside in, the choice is: unchecked bit, contents, output, plain check. With the bit
  // set, contents are not compared either. An argument without a pointee has only the plain check
  // to wrap.
  if (a.pointee.empty()) {
    check = plain;
  } else {
    const std::string contents = "options->Contents" + Cap(a.name);
    // A Count of 0 means that the option was not set. The block is shared by all options, so its
    // presence alone does not show that this argument has contents to compare.
    check += "  if (options != NULL && " + contents + ".Count != 0u) {\n";
    check += "    CMock_ContentsCompare(&" + contents + ", " + Actual(a, true) + ", " +
             ElementSize(a) + ", " + (Bytewise(a) ? "1" : "0") + ",\n";
    check += "                          " + ContentsCompareName(f, a) + ",\n";
    check += "                          " +
             Message(f, "called with unexpected contents", "for argument '" + a.name + "'.",
                     "                          ") +
             ", line);\n";
    // With an output set but no contents, neither branch is taken and the address goes unchecked.
    // A pointer to const elements can have no output, so a plain else does for it.
    check += a.writable ? "  } else if (options == NULL || options->Output" + Cap(a.name) +
                              ".Count == 0u) {\n"
                        : "  } else {\n";
    check += Indent(plain, "  ");
    check += "  }\n";
  }
  // An argument at index 32 or later has no bit in the word, so its check is returned without the
  // wrapping.
  if (index >= kUncheckedArgs) return check;
  std::string out = "  if ((unchecked & " + Bit(index) + ") == 0u) {\n" + Indent(check, "  ");
  if (HasMatch(a)) out += "  } else {\n" + Indent(MatcherChecks(f, index), "  ");
  return out + "  }\n";
}

std::string OptionCallEnd(const Function& f) {
  if (!HasOptions(f)) return "";
  std::string outputs;
  // Outputs are written after the checks, so the contents option has compared the caller's data
  // before it is overwritten, and before the callback, which therefore sees the new data.
  for (const Argument& a : f.args) {
    if (!a.writable) continue;
    outputs += "  CMock_ContentsWrite(&options->Output" + Cap(a.name) + ", " +
               Actual(a, false) + ", " + ElementSize(a) + ",\n";
    outputs += "                     " +
               Message(f, "called with a null pointer", "for output argument '" + a.name + "'.",
                       "                     ") +
               ", line);\n";
  }
  std::string out;
  if (!outputs.empty()) out = "  if (options != NULL) {\n" + Indent(outputs, "  ") + "  }\n";
  // The note is cleared after the outputs, whose null pointer report should still carry it, and
  // before the callback, so that failures raised inside the callback do not get the expectation's
  // message.
  out += "  if (note != NULL) UnitySetFailureNote(NULL);\n";
  out += "  if (Mock." + f.name + "_Callback != NULL)\n    ";
  // For a function with a result, returning here skips the recorded value, which is how the
  // callback's result replaces it. A void function just runs on to its end.
  return out + (f.returns ? "return " + CallbackCall(f) + ";\n" : CallbackCall(f) + ";\n");
}

std::string OptionExpectTail(const Function& f) {
  if (!HasOptions(f)) return "";
  // The offset is set explicitly so that the new record starts without options, and from here on
  // options apply to this record and no longer to the one before it.
  return "  record->OptionsAt = 0u;\n  Mock." + f.name + "_Last = record;\n";
}
std::string OptionFunctions(const Function& f) {
  if (!HasOptions(f)) return "";
  const std::string rec = RecordType(f);
  const std::string type = OptionsType(f);
  const std::string latest = f.name + "_CMockLatest";
  std::string out = "\n" + FillComment(
      "The options of the record an option applies to, made when the first is set, or null "
      "after failing at line.");
  out += "static " + type + "* " + latest + "(UnityLine line) {\n";
  out += "  " + rec + "* record = Mock." + f.name + "_Last;\n";
  out += "  " + type + "* options =\n";
  out += "      record == NULL ? NULL : (" + type +
         "*)CMock_OptionsAt(record, record->OptionsAt);\n";
  // Two cases are refused. A plain expectation that was served has cleared _Last, so record is
  // null. A repeated one that has served some of its calls is still in _Last, but its Used count
  // is no longer 0.
  out += "  if (record == NULL || (options != NULL && options->Options.Used != 0u)) {\n";
  out += "    UnityFail(" + Message(f, "has no expectation waiting for an option.") +
         ", line);\n";
  out += "    return NULL;\n  }\n";
  out += "  if (options != NULL) return options;\n";
  // The address of OptionsAt is passed so that the new block's place can be noted in the record,
  // and the size is that of the whole type, so the contents and output fields are covered too. The
  // result may be null, which the callers test.
  out += "  return (" + type + "*)CMock_OptionsMake(record, &record->OptionsAt,\n";
  out += "                                          sizeof(" + type + "), line);\n}\n\n";

  // An option function: the options of the latest record, then body.
  auto option = [&](const std::string& name, const std::vector<std::string>& params,
                    const std::string& body) {
    return WrapSignature("void " + f.name + name, params, " {") + "  " + type +
           "* options = " + latest + "(line);\n  if (options == NULL) return;\n" + body +
           "}\n";
  };
  // The body reads Mock's _Last without a test of its own. It may, because the helper returns
  // options only when that field is not null.
  out += option("_CMockRepeat", {"UnityLine line", "uint32_t n"},
                "  CMock_OptionsRepeat(&options->Options, Mock." + f.name +
                    "_Last->OrderNumber, n,\n                      " +
                    Message(f, "repeats only its latest", "expectation, 1 or more times.",
                            "                      ") +
                    ", line);\n");
  const std::string countMessage =
      Message(f, "takes one count of calls per expectation,", "1 or more, the most no fewer.",
              "                     ");
  // At least is the same count as between, with the largest 32-bit value as its upper end: fewest
  // 2 means 2 to 4294967295 calls.
  out += "\n" + option("_CMockAtLeast", {"UnityLine line", "uint32_t fewest"},
                       "  CMock_OptionsCount(&options->Options, fewest, 0xFFFFFFFFu,\n"
                       "                     " + countMessage + ", line);\n");
  out += "\n" + option("_CMockBetween", {"UnityLine line", "uint32_t fewest", "uint32_t most"},
                       "  CMock_OptionsCount(&options->Options, fewest, most,\n"
                       "                     " + countMessage + ", line);\n");
  out += "\n" + option("_CMockMessage", {"UnityLine line", "const char* message"},
                       "  CMock_OptionsMessageSet(&options->Options, message, line);\n");
  // Unlike _CMockRepeat, which passes the order number by value, this passes its address, so the
  // number in the record itself can be changed.
  out += "\n" + option("_CMockWithinNext", {"UnityLine line", "uint32_t span"},
                       "  CMock_OptionsStretch(&options->Options, &Mock." + f.name +
                           "_Last->OrderNumber, span,\n                       " +
                           Message(f, "spreads only its latest expectation,",
                                   "over 1 or more later ones.", "                       ") +
                           ", line);\n");

  for (size_t i = 0; i < f.args.size(); ++i) {
    const Argument& a = f.args[i];
    if (i < kUncheckedArgs) {
      out += "\nvoid " + f.name + "_CMockUnchecked_" + a.name + "(UnityLine line) {\n";
      out += "  " + type + "* options = " + latest + "(line);\n";
      // The bit is added with an or, so options set earlier for other arguments stay. Argument 0
      // uses 1u and argument 2 uses 4u, the same bits that OptionArgumentCheck tests.
      out += "  if (options != NULL) options->Options.Unchecked |= " + Bit(i) + ";\n}\n";
      const std::string arg = std::to_string(i) + "u";
      if (HasRange(a)) {
        const bool real = a.shape.kind == Kind::Float || a.shape.kind == Kind::Double;
        out += "\n" + option("_CMockRange_" + a.name,
                             {"UnityLine line", Declare(a.type, "low"), Declare(a.type, "high")},
                             real ? "  CMock_MatchRangeSetDouble(&options->Options, " + arg +
                                        ", (double)low, (double)high, line);\n"
                                  : "  CMock_MatchRangeSet(&options->Options, " + arg +
                                        ", (int64_t)low, (int64_t)high, line);\n");
      }
      if (HasMatch(a)) {
        // A null predicate is refused here, at the line of the test that gave it, since the mocked
        // function calls the stored pointer without a test. The address and size of the pointer
        // are passed so that its bytes are stored, the counterpart of the memcpy in MatcherChecks.
        out += "\n" + option("_CMockMatch_" + a.name,
                             {"UnityLine line", PredicateDecl(a, "predicate")},
                             "  if (predicate == NULL) {\n    UnityFail(" +
                                 Message(f, "given no matcher for argument '" + a.name + "'.") +
                                 ", line);\n    return;\n  }\n"
                                 "  CMock_MatchPredicateSet(&options->Options, " + arg +
                                 ", &predicate, sizeof predicate, line);\n");
      }
    }
    if (a.pointee.empty()) continue;
    struct Copy {
      const char* option;
      const char* param;
      const char* what;
    };
    // Both options store elements in the same way and differ in the field, the parameter name and
    // the word in the report. The first column must match the field prefixes in OptionsBlock, as
    // it is used to spell them.
    const Copy copies[] = {{"Contents", "expected", "contents"}, {"Output", "output", "output"}};
    for (const Copy& c : copies) {
      if (std::string(c.option) == "Output" && !a.writable) continue;
      out += "\n" + WrapSignature("void " + f.name + "_CMock" + c.option + "_" + a.name,
                                  {"UnityLine line", ConstPointer(a, c.param), "uint32_t count"},
                                  " {");
      out += "  " + type + "* options = " + latest + "(line);\n";
      out += "  if (options == NULL) return;\n";
      out += "  CMock_ContentsStore(&options->" + std::string(c.option) + Cap(a.name) + ", " +
             c.param + ", " + ElementSize(a) + ", " + ElementAlign(a) + ", count,\n";
      out += "                      " +
             Message(f, "given no " + std::string(c.what), "for argument '" + a.name + "'.",
                     "                      ") +
             ", line);\n}\n";
    }
  }

  out += "\n" + (f.returns ? WrapSignature("void " + f.name + "_CMockAnyNumber",
                                           {f.returnType + " toReturn"}, " {")
                           : "void " + f.name + "_CMockAnyNumber(void) {\n");
  // The modes take no line and do not go through the latest record, so they can be set without any
  // expectation having been recorded.
  out += "  Mock." + f.name + "_AnyNumber = 1;\n";
  if (f.returns) out += "  Mock." + f.name + "_AnyReturn = toReturn;\n";
  out += "}\n\n";
  out += WrapSignature("void " + f.name + "_CMockCallback", {CallbackType(f) + " callback"},
                       " {");
  out += "  Mock." + f.name + "_Callback = callback;\n}\n\n";
  // Only the modes are ended. Expectations still in the queue and the number of calls counted so
  // far are left as they are.
  out += "void " + f.name + "_CMockStrict(void) {\n";
  out += "  Mock." + f.name + "_AnyNumber = 0;\n";
  out += "  Mock." + f.name + "_Callback = NULL;\n";
  out += "  Mock." + f.name + "_Spying = 0u;\n}\n";
  return out + SpyFunctions(f);
}

std::string OptionVerifyQueue(const Function& f) {
  if (!HasOptions(f)) return "";
  const std::string rec = RecordType(f);
  // The head is read without a null test, so this text may stand only where the queue is known to
  // hold something. The report goes to the line where the pending expectation was recorded.
  std::string out = "    const " + rec + "* pending =" +
                    (Wide(f) ? "\n        " + RecordIn(f, Queue(f)) : " " + Queue(f)) + ";\n";
  return out + "    CMock_OptionsVerifyRepeat(\n" +
         "        (const CMock_ExpectOptions*)CMock_OptionsAt(pending, pending->OptionsAt),\n" +
         "        " + Message(f, "called less times than repeated.") + ",\n" +
         "        pending->SourceLine);\n";
}
}  // namespace emit
