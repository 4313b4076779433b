// The mutate tool's model: the mutation points of one source file and the
// mutant-schemata text that holds them all, each mutant picked at run time
// by the framework's mutant number.
#ifndef TOOLS_MUTATE_H
#define TOOLS_MUTATE_H

#include <string>
#include <vector>

#include "Source.h"

// One mutant: where it is, what it replaced and with what. Lines and
// columns count from 1; the end column is the one after the last
// character replaced.
struct Mutant {
  unsigned id = 0;
  std::string path;  // the source as the report names it
  unsigned line = 0, column = 0, endLine = 0, endColumn = 0;
  std::string mutator;      // RelationalOperator, IntegerConstant, ...
  std::string original;     // the text replaced, on one line
  std::string replacement;  // what takes its place, on one line
  std::string description;  // "replaced '<' with '<='", "removed call 'f(1)'"
};

// The schemata text of one source and its mutants.
struct Schemata {
  std::string text;
  std::vector<Mutant> mutants;
};

// text on one line: each tab, line feed and carriage return a blank.
std::string Flat(const std::string& text);

// The comment that leaves every mutation point of its line out.
extern const char* const kIgnoreMarker;

// Rewrites the parsed source (whose text is content) into schemata text:
// every mutation point becomes a choice on UnityMutantOn(id), ids counting
// from firstId. Only code inside function bodies mutates, never a constant
// expression, a macro's expansion or a line with the ignore marker.
// shownPath names the source in the mutants and in the #line directives
// of the text, which the compiler then reports against the original file.
Schemata WriteSchemata(CXTranslationUnit unit, const std::string& content,
                       const std::string& shownPath, const std::string& linePath,
                       SourceLanguage language, unsigned firstId);

#endif  // TOOLS_MUTATE_H
