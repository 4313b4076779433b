// The pieces of mockgen's one emitter, shared by its files. One model
// (Model.h) goes in; Write.cpp lays out the module and writes each mocked
// function, its expectation function and the life cycle; Compare.cpp
// writes how each kind of value is compared and described; Options.cpp
// writes what a function with options adds at the hooks below. A plain
// function is a function with its options off: every option hook writes
// nothing for it, so the plain pattern and the options pattern are one.
#ifndef MOCKGEN_EMIT_H
#define MOCKGEN_EMIT_H

#include <string>
#include <vector>

#include "Model.h"

namespace emit {

// ---- Shared text helpers (Write.cpp) ----

// The declaration of name with the type spelling: "T name", or the name
// put inside a function pointer's or array pointer's parentheses.
std::string Declare(const std::string& type, const std::string& name);

// A report of f as a C string literal: "Function '<f>' <rest>".
std::string Message(const Function& f, const std::string& rest);

// The same in two literals, the second on its own line at indent.
std::string Message(const Function& f, const std::string& first, const std::string& second,
                    const std::string& indent);

// names as prose: "a, b and c", with last in place of " and ".
std::string Join(const std::vector<std::string>& names, const std::string& last = " and ");

// text with by put ahead of every line.
std::string Indent(const std::string& text, const std::string& by);

// The name with its first letter upper-case, as record fields spell it.
std::string Cap(const std::string& name);

// f's expectation record type and its queue head in the module's record.
std::string RecordType(const Function& f);
std::string Queue(const Function& f);

// True when f's record may need more than the arena's 4-byte alignment on
// some target: it holds a pointer or an 8-byte value (the options' fields
// are 32-bit words). Such a record is placed by the alignment that the
// target's compiler gives it (CMOCK_GUTS_ALIGNOF), and its queue holds
// blocks.
bool Wide(const Function& f);

// The last record (or block) of f's queue, beside its head.
std::string Tail(const Function& f);

// The record of f in the block expression block, as the function's code
// names it.
std::string RecordIn(const Function& f, const std::string& block);

// The parameters of f's mocked function as declared, "void" for none;
// with writableOnly, only those a call writes through.
std::vector<std::string> CallParams(const Function& f, bool writableOnly = false);

// The same arguments as a call passes them on: "a, b".
std::string CallArgs(const Function& f, bool writableOnly = false);

// The statement that copies value, of shape, into the lvalue into: memcpy
// for a struct or union, an assignment otherwise.
std::string Copy(const Shape& shape, const std::string& into, const std::string& value);

// What a mocked function returns when no expectation is pending, after the
// report that the framework's guard may let return.
std::string NoRecordReturn(const Function& f);

// ---- Comparing a value (Compare.cpp): one hook per kind of value ----

// How the header comment names the comparison of a value of shape, in
// the shipped form or the generated one.
std::string Phrase(const Shape& shape, bool shipped);

// The tables of named values of the enums that f's reports print, each
// once per module, and the names the checks give them.
std::string EnumNameTables(const std::vector<Function>& functions);

// The width in bytes of value, of an integer shape, as a uint32_t
// expression: the host's where every target agrees, else sizeof value.
std::string WidthOf(const Shape& shape, const std::string& value);

// value, of an enum of shape, as its reports read it: its width's bits,
// signed, so that a value without a name prints in signed decimal.
std::string EnumValue(const Shape& shape, const std::string& value);

// The name of the table of shape's enum, or empty where it has none.
std::string EnumTableName(const Shape& shape);

// Adds the framework checks that compare a value of shape to names, each
// once.
void AddChecks(const Shape& shape, std::vector<std::string>* names);

// The checks of argument a of a call of f against its recorded value,
// indented by two and ending with a newline: the one place that decides
// how an argument is compared and reported.
std::string ArgumentCheck(const Function& f, const Argument& a);

// The contents option's compare of argument a of f (a function with
// options, a with a pointee): a walk over the stored elements and those
// behind the call's pointer, each compared as its type compares by value,
// the first difference reported with its element and member. Its name.
std::string ContentsCompareFunction(const Function& f, const Argument& a);
std::string ContentsCompareName(const Function& f, const Argument& a);

// True when equal bytes of a's elements mean equal elements: integers and
// pointers, without padding or floating values (or elements compared as
// bytes anyway).
bool Bytewise(const Argument& a);

// ---- Options (Options.cpp): each writes nothing for a plain function ----

// The byte size of one element behind pointer argument a, as C spells it,
// and its alignment.
std::string ElementSize(const Argument& a);
std::string ElementAlign(const Argument& a);

// The declaration of name as a pointer to a's elements, made const.
std::string ConstPointer(const Argument& a, const std::string& name);

// The call's pointer a as the options' runtime reads (read) or writes it.
std::string Actual(const Argument& a, bool read);

// True when f has options.
inline bool HasOptions(const Function& f) { return f.options; }

// The header comment's sentence on the options, for a module where some
// function has them: which functions, and what they are.
std::string OptionsSummary(const std::vector<Function>& functions);

// Declarations appended to the header: callback types, options and modes
// of the functions that have options.
std::string OptionsHeader(const std::vector<Function>& functions);

// The field of f's expectation record, after its line, that names the
// record's options block.
std::string OptionRecordFields(const Function& f);

// The type of f's options block (what its options keep, made when the
// first is set), and its definition.
std::string OptionsType(const Function& f);
std::string OptionsBlock(const Function& f);

// Every name of an option or mode that f has with options.
std::vector<std::string> OptionNames(const Function& f);

// For the functions without options (but those in the shipped form and
// those that do not return), each of their option names defined as a name
// that says OPTIONS, so that using one fails the build with that word.
std::string WithoutOptionsHeader(const std::vector<Function>& functions);

// Fields appended to the module's record for f.
std::string OptionMockFields(const Function& f);

// Static helpers of f's options, ahead of its mocked function.
std::string OptionHelpers(const Function& f);

// Statements of the verify step for f ahead of the test of its queue.
std::string OptionVerifyStart(const Function& f);

// Statements of f's mocked function once its record is taken: a count
// whose turn has passed gives way to the next record.
std::string OptionRetire(const Function& f);

// Statements of f's mocked function before its record is taken.
std::string OptionCallStart(const Function& f);

// Statements of f's mocked function for a call that finds no record,
// ahead of the "more times" report: the modes that answer it.
std::string OptionNoRecord(const Function& f);

// How f's mocked function consumes its record, once it is known to be
// there, and the order number the call must have: plain functions consume
// the record at once and compare record->OrderNumber. With options it also
// finds the record's options block (options, null while none is set).
std::string OptionTakeCall(const Function& f);
std::string OrderOf(const Function& f);

// The check of argument index of f as the call makes it: check (the
// plain one) wrapped in the options that replace or skip it.
std::string OptionArgumentCheck(const Function& f, size_t index, const std::string& check);

// Statements of f's mocked function after every check: outputs written,
// the callback.
std::string OptionCallEnd(const Function& f);

// Statements that end f's expectation function.
std::string OptionExpectTail(const Function& f);

// The option and mode functions of f.
std::string OptionFunctions(const Function& f);

// Statements of the verify step for f's non-empty queue, ahead of its
// "less times" report.
std::string OptionVerifyQueue(const Function& f);

// ---- Spy mode and sequences (Spy.cpp), parts of the options ----

// The call record type and the spy and sequence functions of the header.
std::string SpyHeader(const std::vector<Function>& functions);

// The names that spy mode and the sequences add for f.
std::vector<std::string> SpyNames(const Function& f);

// The type of f's spy state, an arena block made on first use.
std::string SpyStateBlock(const Function& f);

// The field of the module's record that points to f's spy state.
std::string SpyMockField(const Function& f);

// The static functions that f's mocked function calls: the state made on
// first use, the log of a call and the answer of spy and any-number mode.
std::string SpyHelpers(const Function& f);

// The first statements of f's mocked function: a spied call that nothing
// else waits for is answered on a short path of its own.
std::string SpyCallFirst(const Function& f);

// Statements of f's mocked function once the call is counted: the call
// logged.
std::string SpyCallStart(const Function& f);

// Statements for a call that finds no record and no callback: spy or
// any-number mode answers it.
std::string SpyNoRecord(const Function& f);

// The spy, query and sequence functions of f.
std::string SpyFunctions(const Function& f);

}  // namespace emit

#endif  // MOCKGEN_EMIT_H
