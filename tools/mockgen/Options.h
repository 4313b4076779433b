// The flexible expectations of a generated mock: what mockgen writes, with
// --options, besides the plain pattern. Each function here returns a piece
// of the mock's header or source; mockgen places the pieces.
#ifndef MOCKGEN_OPTIONS_H
#define MOCKGEN_OPTIONS_H

#include <string>
#include <vector>

namespace options {

struct Arg {
  std::string name;
  std::string type;     // as in the call's parameter list
  std::string field;    // the record field of the expected value
  bool pointer = false;
  std::string pointee;  // element type of a pointer, const dropped; "void"
  bool writable = false;  // a pointer to non-const: an output is possible
  // The plain check of this argument as mockgen writes it, indented by two
  // and ending with a newline; run unless the argument is unchecked, and
  // for a pointer unless contents or an output are set.
  std::string check;
};

struct Fn {
  std::string name;
  bool returns = false;
  std::string returnType;
  std::string zeroReturn;  // what a failed call returns: "return ...;"
  std::vector<Arg> args;
};

// Why the function cannot have options (an argument named like a local
// of the generated code, too many arguments), or empty.
std::string Refusal(const Fn& f);

// Declarations appended to the header: callback types, options and modes.
std::string Header(const std::vector<Fn>& functions);

// Fields appended to the function's expectation record.
std::string RecordFields(const Fn& f);

// Fields appended to the module's Mock record.
std::string MockFields(const Fn& f);

// The whole mocked function.
std::string MockedFunction(const Fn& f);

// Statements that end the function's expectation function.
std::string ExpectTail(const Fn& f);

// The option and mode functions of f.
std::string Functions(const Fn& f);

// Statements of the verify step for a non-empty queue, ahead of its
// "less times" report.
std::string VerifyQueue(const Fn& f);

}  // namespace options

#endif  // MOCKGEN_OPTIONS_H
