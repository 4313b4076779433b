// The model of a mock module that mockgen writes: each mocked function
// with its arguments and result, for each value how it is compared, and
// whether the function has options. Read.cpp builds it from the driver
// header, the emitter (Emit.h) writes the module.
#ifndef MOCKGEN_MODEL_H
#define MOCKGEN_MODEL_H

#include <cctype>
#include <string>
#include <utility>
#include <vector>

// How a value is compared. Integer is the shipped pattern: 1, 2 or 4
// bytes, compared as 32 bits and printed in hex at its own width.
enum class Kind { Integer, Integer64, Float, Double, Pointer, Text, Record, Array };

// The comparison of one argument, result or member.
struct Shape {
  Kind kind = Kind::Integer;
  long long width = 0;  // Integer and Integer64: bytes
  long long count = 0;  // Array: elements, the element in members[0]
  std::vector<std::pair<std::string, Shape>> members;  // Record, Array
  // Record: a union. Its members overlap, and reading one that is not the
  // active one reads bytes of another or follows a pointer that is none,
  // so a union is compared as its bytes; members only say how it aligns.
  bool isUnion = false;
  // Integer and Integer64: the type is signed (reported in signed decimal,
  // else in hex and unsigned decimal).
  bool isSigned = false;
  bool plainChar = false;  // char: its sign is the target compiler's
  // Integer and Integer64: the type's size may differ between the
  // generating host and the target (long, size_t, wchar_t, an enum), so
  // the generated code takes its width from sizeof; width is the host's.
  bool widthVaries = false;
  // Integer and Integer64 of an enum type: the enum's declaration (its
  // USR, one per enum) and its named values, reported by name.
  std::string enumKey;
  std::vector<std::pair<std::string, long long>> enumerators;
};

struct Argument {
  std::string type;   // as the function type has it, top-level const dropped
  std::string store;  // the record field's type: type, without const
  std::string name;   // as declared, for the reports
  std::string param;  // in generated code: name, or renamed where it
                      // would hide a name the mock uses
  std::string field;  // Expected<Name> in the expectation record
  Shape shape;
  // A pointer to data of a known size: the element type without const
  // ("void" for void), for the options' contents and outputs; else empty.
  std::string pointee;
  bool writable = false;  // the elements are not const
  bool isVolatile = false;  // the elements are volatile: the options cast
  // With pointee: how one element compares, for the contents option's
  // report; comparable is false where no kind describes the element, which
  // is then compared as bytes.
  Shape element;
  bool comparable = false;
};

struct Function {
  std::string name;
  unsigned line = 0;
  std::vector<Argument> args;
  bool returns = false;
  bool noReturn = false;
  // Declared noexcept (or throw()), which in C++ is part of its type: the
  // definition says so too.
  bool noThrow = false;
  std::string returnType;
  std::string returnStore;
  std::string toReturn = "toReturn";
  Shape result;
  bool returnsEnum = false;
  // The flexible expectations (options, modes) are written for it; never
  // for a function that does not return, which ends the test at its call.
  bool options = false;
  // Written in the form of the shipped MockLed and MockTimer: the queue
  // keeps its head only, and recording appends by walking it
  // (CMock_Guts_MemChain). Otherwise a tail beside the head makes every
  // append take constant time (CMock_Guts_MemAppend).
  bool shippedForm = false;
};

// What the driver header is: C++ (or C read as C++), C with a linkage of
// its own, C without one (the mock gives its functions C linkage), or C
// that C++ cannot read (the mock compiles only as C).
enum class Language { Cxx, C, CWithoutLinkage, COnly };

inline bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

inline bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

inline bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Replaces every whole word from in text by to.
inline std::string ReplaceWord(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    const bool starts = at == 0 || !IsWordChar(text[at - 1]);
    const bool ends = at + from.size() == text.size() || !IsWordChar(text[at + from.size()]);
    if (starts && ends) {
      text.replace(at, from.size(), to);
      at += to.size();
    } else {
      at += from.size();
    }
  }
  return text;
}

#endif  // MOCKGEN_MODEL_H
