// Spy mode and sequences, written for a function with options: a log of
// its calls in the arena with the bytes behind pointer arguments where
// asked, the queries over that log, and values handed out one per call to
// the calls that spy or any-number mode answers. Every piece of state
// lives in one arena block per function, made on first use, so a test
// that uses none of it spends nothing on it.
#include "Emit.h"
#include "Layout.h"

namespace emit {
namespace {

std::string CallType(const Function& f) { return f.name + "_CMockCall"; }
std::string StateType(const Function& f) { return f.name + "_CMockSpyState"; }
std::string Spy(const Function& f) { return "Mock." + f.name + "_Spy"; }
// Set while spy mode is on, beside the state, so that a call tests it at
// once: 1, or 2 where the call captures contents.
std::string Spying(const Function& f) { return "Mock." + f.name + "_Spying"; }

// Spy mode, when on, from now on captures contents.
std::string SpyingWithContents(const Function& f) {
  // A request for contents must not start spy mode by itself, so a flag of 0 stays 0 here; a later
  // _CMockSpy then finds Captures set and picks 2. A flag of 1 or 2 becomes 2 at once, and the
  // next call is logged with contents.
  return "  if (" + Spying(f) + " != 0u) " + Spying(f) + " = 2u;\n";
}

// A count of elements can come from an integer argument of the same call.
bool GivesCount(const Argument& a) {
  // CaptureCount, SpyNames, SpyHeader and SpyFunctions filter with this same test, so each
  // _By_<other> function that is declared also has a definition and a branch in the count
  // expression. Kinds other than the two integer ones do not qualify, since the value is cast to
  // uint32_t.
  return a.pointee.empty() && (a.shape.kind == Kind::Integer || a.shape.kind == Kind::Integer64);
}

// A spy or answer with outputs needs the state's output sequences.
bool AnyWritable(const Function& f) {
  for (const Argument& a : f.args) {
    if (a.writable) return true;
  }
  return false;
}

// False only for a function that returns nothing and has no writable argument. Such a function
// gets no _CMockAnswer at all, so each place that would call it, or declare a spy local for its
// sake, has to ask here first.
bool HasAnswer(const Function& f) { return f.returns || AnyWritable(f); }

// Statements, at an indent of six, that answer a call of f as spy or
// any-number mode does and return.
std::string AnswerAndReturn(const Function& f) {
  const std::string answer = f.name + "_CMockAnswer(" + CallArgs(f, true) + ")";
  if (f.returns) return "      return " + answer + ";\n";
  if (HasAnswer(f)) return "      " + answer + ";\n      return;\n";
  return "      return;\n";
}

// The state made on first use, as an option function starts with it.
std::string StateStart(const Function& f) {
  // The null test ends the option function without a second report, since _CMockSpyOf has already
  // failed the test when it gives null. Text written after this may use spy unchecked. The bare
  // return fits only generated functions of type void.
  return "  " + StateType(f) + "* spy = " + f.name + "_CMockSpyOf();\n" +
         "  if (spy == NULL) return;\n";
}

// The count of elements of pointer argument a that a spied call captures,
// as an expression over the call's arguments and the spy state spy.
std::string CaptureCount(const Function& f, const Argument& a) {
  // Builds a chain of conditionals on the By field, where 0 means the fixed count and j + 1 means
  // argument j, counted over all arguments and not just the integer ones. For f(const uint8_t*
  // data, uint32_t len) the count of data becomes spy->SpyDataBy == 2u ? (uint32_t)len :
  // spy->SpyData. SpyFunctions stores the same j + 1, so both must number alike.
  const std::string by = "spy->Spy" + Cap(a.name) + "By";
  std::string count;
  for (size_t j = 0; j < f.args.size(); ++j) {
    if (!GivesCount(f.args[j])) continue;
    count += by + " == " + std::to_string(j + 1) + "u ? (uint32_t)" + f.args[j].param + "\n      : ";
  }
  return count + "spy->Spy" + Cap(a.name);
}

std::string LogBody(const Function& f);

// The logging of a call in one block: the record, then each capture at
// its elements' alignment. The record's end lies on a 4-byte boundary, so
// a capture of wider elements takes at most their alignment less 4 more.
std::string LogFunction(const Function& f) {
  // Three functions come out, in the order C needs: the one that captures contents, present only
  // with a pointer argument, the one that makes the bare record, and _CMockLog, which chooses
  // between them. The first falls back on _CMockLogParts, which SpyHelpers has written before it
  // calls this.
  const std::string call = CallType(f);
  bool anyPointer = false;
  for (const Argument& a : f.args) anyPointer = anyPointer || !a.pointee.empty();
  std::string out;
  if (anyPointer) {
    out += FillComment("Logs a call of " + f.name +
                       " in spy mode in one block of the arena: its record and after it the "
                       "contents asked for.");
    out += WrapSignature("static void " + f.name + "_CMockLogContents",
                         CallParams(f), " {");
    out += LogBody(f);
  }
  out += FillComment("Logs a call of " + f.name + " in spy mode" +
                     (anyPointer ? " that captures no contents" : "") +
                     ": its record, in one block of the arena.");
  out += WrapSignature("static void " + f.name + "_CMockLogRecord", CallParams(f), " {");
  const std::string align = "CMOCK_GUTS_ALIGNOF(" + call + ")";
  out += "  " + call + "* call = (" + call + "*)CMock_LogTry(\n      &" + Spy(f) +
         "->Log, CMOCK_GUTS_RECORD_BYTES(" + call + "),\n      " + align + ");\n";
  // Only the record is made, so it is the part that does not fit.
  out += "  if (call == NULL) {\n    CMock_FailOutOfMemory(CMOCK_GUTS_RECORD_BYTES(" + call +
         ") + 4u,\n                          (UnityLine)Unity.TestLine);\n    return;\n  }\n";
  for (const Argument& a : f.args) out += Copy(a.shape, "call->" + a.param, a.param);
  for (const Argument& a : f.args) {
    if (!a.pointee.empty()) out += "  call->" + a.param + "_CMockContents = NULL;\n";
  }
  out += "}\n\n";
  out += FillComment("Logs a call of " + f.name + " in spy mode.");
  out += WrapSignature("static CMOCK_NOINLINE void " + f.name + "_CMockLog", CallParams(f),
                       " {");
  if (anyPointer) {
    out += "  if (" + Spying(f) + " == 2u) {\n    " + f.name + "_CMockLogContents(" +
           CallArgs(f) + ");\n    return;\n  }\n";
  }
  return out + "  " + f.name + "_CMockLogRecord(" + CallArgs(f) + ");\n}\n\n";
}

// The body of the log of a call of f with the contents its spy state asks
// for, all in one block.
std::string LogBody(const Function& f) {
  // Gathers counts, sizes and copies as three texts in one pass over the pointer arguments,
  // because the generated code needs every count before it can ask for the block, and the block
  // before it can copy. An argument without a pointee adds nothing to them.
  const std::string call = CallType(f);
  std::string out;
  std::string sizes = "(uint64_t)CMOCK_GUTS_RECORD_BYTES(" + call + ")";
  std::string counts;
  std::string copies;
  for (size_t k = 0; k < f.args.size(); ++k) {
    const Argument& a = f.args[k];
    if (a.pointee.empty()) continue;
    const std::string number = "cmock_count_" + std::to_string(k);
    const std::string bytes = "cmock_bytes_" + std::to_string(k);
    const std::string align = ElementAlign(a);
    // A null pointer counts as 0 elements whatever the spy state asks, so its size adds nothing,
    // its copy is skipped and its contents pointer stays null.
    counts += "  const uint32_t " + number + " =\n      " + Actual(a, true) +
              " == NULL ? 0u\n      : " + CaptureCount(f, a) + ";\n";
    // The product is taken in 64 bits: 0x40000000 elements of 4 bytes are 0x100000000 bytes, which
    // 32 bits would turn into 0 and so into a block far too small for the copy.
    counts += "  const uint64_t " + bytes + " = (uint64_t)" + number + " * " + ElementSize(a) +
              ";\n";
    // Room for moving the capture up to its alignment is added only when something is captured.
    // Contents behind a void pointer have no element type to align for, so they need none.
    const std::string slack =
        a.pointee == "void" ? "0u" : "CMOCK_GUTS_ALIGN_SLACK(" + a.pointee + ")";
    sizes += " +\n      (" + number + " == 0u ? 0u : " + bytes + " + " + slack + ")";
    std::string cast = ConstPointer(a, "");
    while (cast.back() == ' ') cast.pop_back();
    copies += "  call->" + a.param + "_CMockContents = NULL;\n";
    copies += "  if (" + number + " != 0u) {\n";
    copies += "    cmock_at = (unsigned char*)CMock_Guts_AlignInline(cmock_at, " + align + ");\n";
    copies += "    CMock_CopyInline(cmock_at, " + Actual(a, true) + ", (size_t)" + bytes + ");\n";
    copies += "    call->" + a.param + "_CMockContents = (" + cast + ")cmock_at;\n";
    copies += "    cmock_at += " + bytes + ";\n  }\n";
  }
  // The last capture's end is not needed.
  const size_t end = copies.rfind("    cmock_at += ");
  // Cuts from the last advance of cmock_at through its newline, as no capture reads the value
  // after it. With two pointer arguments the first keeps its advance, which the second starts
  // from.
  if (end != std::string::npos) copies.erase(end, copies.find('\n', end) + 1 - end);
  // The state is read without a null test because the flag reaches 2 only in functions that first
  // got the state from _CMockSpyOf.
  if (!counts.empty()) out += "  " + StateType(f) + "* spy = " + Spy(f) + ";\n" + counts;
  // A total above 0x7FFFFFFF never reaches the log, so the cast to uint32_t loses nothing. It is
  // treated like a block that does not fit: call is null and the work goes to _CMockLogParts,
  // which tries again part by part with a line to report at.
  out += "  const uint64_t cmock_size =\n      " + sizes + ";\n";
  out += "  " + call + "* call =\n      cmock_size > 0x7FFFFFFFu ? NULL\n      : (" + call +
         "*)CMock_LogTry(&" + Spy(f) + "->Log, (uint32_t)cmock_size,\n";
  out += "                       CMOCK_GUTS_ALIGNOF(" + call + "));\n";
  out += "  if (call == NULL) {\n    " + f.name + "_CMockLogParts(" + CallArgs(f) +
         ");\n    return;\n  }\n";
  for (const Argument& a : f.args) out += Copy(a.shape, "call->" + a.param, a.param);
  out += "  unsigned char* cmock_at = (unsigned char*)(call + 1);\n" + copies;
  return out + "}\n\n";
}

std::string AnswerBody(const Function& f, bool spying);

// Serves calls that find no record, where either mode may be on; the short paths of spy mode take
// the same statements from AnswerBody directly. Only the writable arguments are parameters, to
// match the call that AnswerAndReturn writes.
std::string AnswerFunction(const Function& f) {
  const std::string state = StateType(f);
  std::string out = FillComment(
      "What spy or any-number mode answers a call of " + f.name + " with: " +
      (AnyWritable(f) && f.returns ? "the next output blocks written, then " : "") +
      (f.returns ? "the next value of the return sequence, else toReturn."
                 : "the next output blocks written."));
  out += WrapSignature("static " + (f.returns ? f.returnType : std::string("void")) + " " +
                           f.name + "_CMockAnswer",
                       CallParams(f, true), " {");
  out += "  " + state + "* spy = " + Spy(f) + ";\n";
  // Any-number mode can be on with no spy state made; then there are no sequences to read, and the
  // plain any-number value is the answer.
  out += "  if (spy == NULL) return" + std::string(f.returns ? " Mock." + f.name + "_AnyReturn" : "") +
         ";\n";
  return out + AnswerBody(f, false) + "}\n\n";
}

// What answers a call of f once its spy state spy is known, in spy mode
// (spying) or in either.
std::string AnswerBody(const Function& f, bool spying) {
  std::string out;
  for (const Argument& a : f.args) {
    if (!a.writable) continue;
    out += "  CMock_SequenceWrite(&spy->Outputs" + Cap(a.name) + ", " + Actual(a, false) + ",\n";
    out += "                      " +
           Message(f, "called with a null pointer", "for output argument '" + a.name + "'.",
                   "                      ") +
           ",\n                      (UnityLine)Unity.TestLine);\n";
  }
  if (f.returns) {
    // A return sequence wins over toReturn while its count is not 0. The pointer cast comes from
    // Declare with const* in place of a name: uint8_t gives uint8_t const*, and int (*)(int) gives
    // int (*const*)(int), so function pointers need no case of their own.
    out += "  if (spy->Returns.Count != 0u) {\n";
    out += "    return *(" + Declare(f.returnStore, "const*") +
           ")CMock_SequenceNext(&spy->Returns);\n  }\n";
    // In the short paths spy mode is known to be on, so no test is needed. Elsewhere the state may
    // exist only because a sequence was set; then the flag is 0 and the any-number value is
    // returned.
    out += spying ? "  return spy->ToReturn;\n"
                  : "  return " + Spying(f) + " ? spy->ToReturn : Mock." + f.name + "_AnyReturn;\n";
  }
  return out;
}

}  // namespace

// Mirrors the declarations that SpyHeader writes, one name for each, the _CMockCall type included.
// The static helpers are not listed. A declaration added there needs its name here too.
std::vector<std::string> SpyNames(const Function& f) {
  std::vector<std::string> names;
  for (const char* suffix : {"_CMockSpy", "_CMockCallCount", "_CMockCallAt", "_CMockOrderAt",
                             "_CMockCall"}) {
    names.push_back(f.name + suffix);
  }
  if (f.returns) names.push_back(f.name + "_CMockReturnSequence");
  for (const Argument& a : f.args) {
    if (a.pointee.empty()) continue;
    names.push_back(f.name + "_CMockSpyContents_" + a.name);
    for (const Argument& by : f.args) {
      if (GivesCount(by)) names.push_back(f.name + "_CMockSpyContents_" + a.name + "_By_" + by.name);
    }
    if (a.writable) names.push_back(f.name + "_CMockOutputSequence_" + a.name);
  }
  return names;
}

std::string SpyHeader(const std::vector<Function>& all) {
  std::string out = "\n" + FillComment(
      "Spy mode and sequences. _CMockSpy: calls that find no expectation waiting pass "
      "outside the order, returning toReturn, until _CMockStrict or the end of the test; "
      "every call from now on is logged in the arena, those that expectations answer "
      "included: each argument by value (a pointer by its address) and, where "
      "_CMockSpyContents_<arg> asks, the elements behind a pointer argument, a fixed count "
      "of them or (_By_<other>) as many as another argument of the call says. "
      "_CMockCallCount: the calls of the test, every mode's. _CMockCallAt: the i-th logged "
      "call (from 0), null past the last; CMockOrder is its number among the calls that "
      "every mock logged in the test, <arg>_CMockContents the captured elements (null "
      "where none were taken). _CMockReturnSequence and _CMockOutputSequence_<arg>: the "
      "calls that spy or any-number mode answers return the n values, or have the n "
      "blocks of count elements written through the argument, one per call, the last "
      "again once they run out; n 0 ends the sequence. A log or copy that does not fit "
      "fails the test.");
  bool first = true;
  for (const Function& f : all) {
    if (!HasOptions(f)) continue;
    if (!first) out += "\n";
    first = false;
    out += "typedef struct {\n  uint32_t CMockOrder;\n";
    for (const Argument& a : f.args) out += "  " + Declare(a.store, a.param) + ";\n";
    for (const Argument& a : f.args) {
      if (!a.pointee.empty()) out += "  " + ConstPointer(a, a.param + "_CMockContents") + ";\n";
    }
    out += "} " + CallType(f) + ";\n";
    out += f.returns ? WrapSignature("void " + f.name + "_CMockSpy", {f.returnType + " toReturn"},
                                     ";")
                     : "void " + f.name + "_CMockSpy(void);\n";
    for (const Argument& a : f.args) {
      if (a.pointee.empty()) continue;
      out += "void " + f.name + "_CMockSpyContents_" + a.name + "(uint32_t count);\n";
      for (const Argument& by : f.args) {
        if (GivesCount(by)) {
          out += "void " + f.name + "_CMockSpyContents_" + a.name + "_By_" + by.name + "(void);\n";
        }
      }
      if (a.writable) {
        out += WrapSignature("void " + f.name + "_CMockOutputSequence_" + a.name,
                             {ConstPointer(a, "blocks"), "uint32_t count", "uint32_t n"}, ";");
      }
    }
    if (f.returns) {
      out += WrapSignature("void " + f.name + "_CMockReturnSequence",
                           {Declare(f.returnStore, "const* values"), "uint32_t n"}, ";");
    }
    out += "uint32_t " + f.name + "_CMockCallCount(void);\n";
    out += "const " + CallType(f) + "* " + f.name + "_CMockCallAt(uint32_t i);\n";
    out += "const uint32_t* " + f.name + "_CMockOrderAt(uint32_t i);\n";
  }
  return out;
}

// For each pointer argument the state keeps a fixed count, Spy<Arg>, and in Spy<Arg>By the
// position of the argument that gives the count, or 0 for the fixed one. Captures records that
// contents were asked for and is written once, before the first such group; without a pointer
// argument it does not exist, which is why SpyFunctions reads it only when there is one.
std::string SpyStateBlock(const Function& f) {
  std::string out = "typedef struct {\n  CMock_Log Log;\n";
  if (f.returns) {
    out += "  " + Declare(f.returnStore, "ToReturn") + ";\n  CMock_Sequence Returns;\n";
  }
  bool first = true;
  for (const Argument& a : f.args) {
    if (a.pointee.empty()) continue;
    if (first) out += "  uint8_t Captures;\n";
    first = false;
    out += "  uint32_t Spy" + Cap(a.name) + ";\n";
    out += "  uint8_t Spy" + Cap(a.name) + "By;\n";
    if (a.writable) out += "  CMock_Sequence Outputs" + Cap(a.name) + ";\n";
  }
  return out + "} " + StateType(f) + ";\n\n";
}

// Both fields start at zero and are zeroed again when Destroy clears Mock: a null pointer means
// that no state has been made, a zero flag that spy mode is off. They must be cleared together,
// since the logging code follows the pointer whenever the flag is set.
std::string SpyMockField(const Function& f) {
  return "  " + StateType(f) + "* " + f.name + "_Spy;\n  uint8_t " + f.name + "_Spying;\n";
}

std::string SpyHelpers(const Function& f) {
  // The static functions come out so that each is defined before it is called: the state,
  // _CMockLogParts, the log functions, the answer, then the two spied paths.
  const std::string state = StateType(f);
  const std::string call = CallType(f);
  std::string out = FillComment("The spy state of " + f.name +
                                ", made on first use, or null after failing at the test's line.");
  out += "static " + state + "* " + f.name + "_CMockSpyOf(void) {\n";
  out += "  if (" + Spy(f) + " == NULL) {\n";
  out += "    void* block = CMock_BlockMake(CMOCK_GUTS_RECORD_BYTES(" + state + "),\n";
  out += "                                  (UnityLine)Unity.TestLine);\n";
  out += "    " + Spy(f) + " = CMOCK_GUTS_RECORD(" + state + ", block);\n";
  out += "  }\n  return " + Spy(f) + ";\n}\n\n";

  bool anyPointer = false;
  for (const Argument& a : f.args) anyPointer = anyPointer || !a.pointee.empty();
  if (anyPointer) {
    out += FillComment("Logs a call of " + f.name +
                       " that does not fit in one block part by part, so that the part that does "
                       "not fit fails the test: the contents asked for, then the record.");
    out += WrapSignature("static CMOCK_NOINLINE void " + f.name + "_CMockLogParts", CallParams(f),
                         " {");
    out += "  " + state + "* spy = " + Spy(f) + ";\n";
    out += "  const UnityLine line = (UnityLine)Unity.TestLine;\n";
    // The contents are copied first: a call whose copy does not fit is not
    // logged at all.
    std::string contents;
    // The captures go straight to out, while the assignments into the record collect in contents
    // and are added at the end, since call does not exist until every capture has been made.
    for (size_t k = 0; k < f.args.size(); ++k) {
      const Argument& a = f.args[k];
      if (a.pointee.empty()) continue;
      const std::string count = CaptureCount(f, a);
      std::string cast = ConstPointer(a, "");
      while (cast.back() == ' ') cast.pop_back();
      const std::string local = "cmock_contents_" + std::to_string(k);
      const std::string number = "cmock_count_" + std::to_string(k);
      out += "  const uint32_t " + number + " =\n      " + count + ";\n";
      out += "  " + ConstPointer(a, local) + " =\n      " + number + " == 0u ? NULL\n      : (" +
             cast + ")CMock_Capture(" + Actual(a, true) + ", " + ElementSize(a) + ", " + number +
             ",\n";
      out += "                       " + ElementAlign(a) + ", line);\n";
      contents += "  call->" + a.param + "_CMockContents = " + local + ";\n";
    }
    out += "  " + call + "* call = (" + call + "*)CMock_LogNew(\n";
    out += "      &" + Spy(f) + "->Log, CMOCK_GUTS_RECORD_BYTES(" + call + "),\n";
    out += "      CMOCK_GUTS_ALIGNOF(" + call + "), line);\n";
    out += "  if (call == NULL) return;\n";
    for (const Argument& a : f.args) out += Copy(a.shape, "call->" + a.param, a.param);
    out += contents + "}\n\n";
  }
  out += LogFunction(f);
  if (HasAnswer(f)) out += AnswerFunction(f);
  const std::string result = f.returns ? f.returnType : "void";
  const std::string answer =
      HasAnswer(f) ? "  " + StateType(f) + "* spy = " + Spy(f) + ";\n" + AnswerBody(f, true) : "";
  if (anyPointer) {
    out += FillComment("A call of " + f.name +
                       " in spy mode that nothing else waits for and that captures contents: "
                       "counted, logged and answered.");
    out += WrapSignature("static CMOCK_NOINLINE " + result + " " + f.name + "_CMockSpiedContents",
                         CallParams(f), " {");
    // The short path counts the call itself, because SpyCallFirst returns from the mocked function
    // before its usual start is reached.
    out += "  Mock." + f.name + "_Calls++;\n";
    out += "  " + f.name + "_CMockLogContents(" + CallArgs(f) + ");\n" + answer + "}\n\n";
  }
  out += FillComment("A call of " + f.name +
                     " in spy mode that nothing else waits for: counted, logged and answered, "
                     "on a path of its own, clear of the frame that an expectation's checks "
                     "need.");
  out += WrapSignature("static CMOCK_NOINLINE " + result + " " + f.name + "_CMockSpied",
                       CallParams(f), " {");
  out += "  Mock." + f.name + "_Calls++;\n";
  out += "  " + f.name + "_CMockLogRecord(" + CallArgs(f) + ");\n" + answer;
  return out + "}\n\n";
}

std::string SpyCallFirst(const Function& f) {
  // With no expectation and no callback waiting, spy mode answers at
  // once, as the no-record path below would, before the function does
  // anything else.
  const std::string args = "(" + CallArgs(f) + ")";
  // A waiting expectation or callback must get the call first, so both have to be absent before
  // the short path is taken; otherwise control goes on to _CMockTake, or to the rest of the body
  // in a function that does not return.
  const std::string idle = " && " + Queue(f) + " == NULL && Mock." + f.name + "_Callback == NULL";
  bool anyPointer = false;
  for (const Argument& a : f.args) anyPointer = anyPointer || !a.pointee.empty();
  std::string out;
  // One test for each flag value: 1 leads to _CMockSpied and 2 to _CMockSpiedContents, so the
  // chosen function need not look at the flag again. Without a pointer argument only the first is
  // written, as _CMockSpiedContents was not generated.
  for (const char* form : {"", "Contents"}) {
    if (*form != '\0' && !anyPointer) break;
    out += "  if (" + Spying(f) + (*form == '\0' ? " == 1u" : " == 2u") + idle + ") {\n";
    out += f.returns ? "    return " + f.name + "_CMockSpied" + form + args + ";\n"
                     : "    " + f.name + "_CMockSpied" + form + args + ";\n    return;\n";
    out += "  }\n";
  }
  return out;
}

std::string SpyCallStart(const Function& f) {
  return "  if (" + Spying(f) + ") " + f.name + "_CMockLog(" +
         CallArgs(f) + ");\n";
}

std::string SpyNoRecord(const Function& f) {
  // Any-number mode without spy state (no spy, no sequence) answers at
  // once, as it did before spies.
  std::string out;
  if (f.returns || HasAnswer(f)) {
    out = "    if (Mock." + f.name + "_AnyNumber && " + Spy(f) + " == NULL) return" +
          (f.returns ? " Mock." + f.name + "_AnyReturn" : "") + ";\n";
  }
  out += "    if (Mock." + f.name + "_AnyNumber || " + Spying(f) + ") {\n";
  out += AnswerAndReturn(f);
  return out + "    }\n";
}

std::string SpyFunctions(const Function& f) {
  const std::string call = CallType(f);
  std::string out = "\n";
  out += f.returns ? WrapSignature("void " + f.name + "_CMockSpy", {f.returnType + " toReturn"},
                                   " {")
                   : "void " + f.name + "_CMockSpy(void) {\n";
  bool captures = false;
  for (const Argument& a : f.args) captures = captures || !a.pointee.empty();
  // The flag is set only after the state was obtained, which is what lets the logging code use spy
  // unchecked. Contents asked for before spy mode began are remembered in Captures: the flag then
  // starts at 2 instead of 1.
  out += StateStart(f) + "  " + Spying(f) +
         (captures ? " = spy->Captures != 0u ? 2u : 1u;\n" : " = 1u;\n");
  if (f.returns) out += Copy(f.result, "spy->ToReturn", "toReturn");
  out += "}\n";
  for (size_t k = 0; k < f.args.size(); ++k) {
    const Argument& a = f.args[k];
    if (a.pointee.empty()) continue;
    const std::string field = "spy->Spy" + Cap(a.name);
    out += "\nvoid " + f.name + "_CMockSpyContents_" + a.name + "(uint32_t count) {\n";
    // A fixed count clears the By field, since CaptureCount looks at By first and an earlier _By_
    // choice would otherwise still win.
    out += StateStart(f) + "  " + field + " = count;\n  " + field + "By = 0u;\n" +
           "  spy->Captures = 1u;\n" + SpyingWithContents(f) + "}\n";
    for (size_t j = 0; j < f.args.size(); ++j) {
      if (!GivesCount(f.args[j])) continue;
      out += "\nvoid " + f.name + "_CMockSpyContents_" + a.name + "_By_" + f.args[j].name +
             "(void) {\n";
      // The fixed count may keep its old value, because a By that names an argument is taken
      // before it. With f(data, len), choosing len stores 2.
      out += StateStart(f) + "  " + field + "By = " + std::to_string(j + 1) + "u;\n" +
             "  spy->Captures = 1u;\n" + SpyingWithContents(f) + "}\n";
    }
    if (!a.writable) continue;
    out += "\n" + WrapSignature("void " + f.name + "_CMockOutputSequence_" + a.name,
                                {ConstPointer(a, "blocks"), "uint32_t count", "uint32_t n"},
                                " {");
    out += StateStart(f);
    // The blocks lie one after another: with count 4 and n 3 the test passes 12 elements, and the
    // first answered call gets elements 0 to 3, the second 4 to 7, the third 8 to 11.
    out += "  CMock_SequenceStore(&spy->Outputs" + Cap(a.name) + ", blocks, " + ElementSize(a) +
           ", count, n,\n";
    out += "                      " + ElementAlign(a) + ",\n";
    out += "                      " +
           Message(f, "given no output blocks", "for argument '" + a.name + "'.",
                   "                      ") +
           ",\n                      (UnityLine)Unity.TestLine);\n}\n";
  }
  if (f.returns) {
    out += "\n" + WrapSignature("void " + f.name + "_CMockReturnSequence",
                                {Declare(f.returnStore, "const* values"), "uint32_t n"}, " {");
    out += StateStart(f);
    // A returned value goes through the same store as an output block, as a block of one element:
    // the size of one value and a count of 1.
    out += "  CMock_SequenceStore(&spy->Returns, values, sizeof(" + f.returnStore + "), 1u, n,\n";
    out += "                      CMOCK_GUTS_ALIGNOF(" + f.returnStore + "),\n";
    out += "                      " + Message(f, "given no return values.") + ",\n";
    out += "                      (UnityLine)Unity.TestLine);\n}\n";
  }
  out += "\nuint32_t " + f.name + "_CMockCallCount(void) { return Mock." + f.name + "_Calls; }\n";
  out += "\nconst " + call + "* " + f.name + "_CMockCallAt(uint32_t i) {\n";
  // A query never makes the state: with none, nothing was logged and the answer is null.
  out += "  if (" + Spy(f) + " == NULL) return NULL;\n";
  out += "  return (const " + call + "*)CMock_LogAt(\n";
  out += "      &" + Spy(f) + "->Log, i, CMOCK_GUTS_ALIGNOF(" + call + "));\n}\n";
  out += "\nconst uint32_t* " + f.name + "_CMockOrderAt(uint32_t i) {\n";
  out += "  const " + call + "* call = " + f.name + "_CMockCallAt(i);\n";
  out += "  return call == NULL ? NULL : &call->CMockOrder;\n}\n";
  return out;
}

}  // namespace emit
