// The flexible expectations of a generated mock: what mockgen writes, with
// --options, besides the plain pattern. Each function here returns a piece
// of the mock's header or source; mockgen places the pieces.
#ifndef MOCKGEN_OPTIONS_H
#define MOCKGEN_OPTIONS_H

#include <string>
#include <vector>

namespace options {

struct Arg {
  std::string name;     // as declared, for the reports and option names
  std::string param;    // in generated code
  std::string decl;     // the parameter's declaration, param included
  // A pointer to data of a known size: its element type, const dropped,
  // or "void"; empty for every other argument.
  std::string pointee;
  bool writable = false;  // the data is not const: an output is possible
  // The plain check of this argument as mockgen writes it, indented by two
  // and ending with a newline; run unless the argument is unchecked, and
  // for a pointer unless contents or an output are set.
  std::string check;
};

struct Fn {
  std::string name;
  bool returns = false;
  std::string returnType;
  std::string returnStore;  // a type that holds the result
  // What a call that failed returns: indented statements ending the
  // function.
  std::string zeroReturn;
  // The record needs more than the arena's 4-byte alignment: the queue
  // holds blocks, and CMockAligned finds the record in its block.
  bool aligned = false;
  std::vector<Arg> args;
};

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

// The option and mode functions of f. Arguments from the 33rd on have no
// unchecked option: the unchecked ones are bits of a 32-bit word.
std::string Functions(const Fn& f);

// Statements of the verify step for a non-empty queue, ahead of its
// "less times" report.
std::string VerifyQueue(const Fn& f);

}  // namespace options

#endif  // MOCKGEN_OPTIONS_H
