// Reading a source file with libclang and writing generated files, shared
// by the generators. Every failure is reported as one line on stderr.
#ifndef TOOLS_SOURCE_H
#define TOOLS_SOURCE_H

#include <clang-c/Index.h>

#include <string>
#include <utility>
#include <vector>

struct ParsedSource {
  CXIndex index = nullptr;
  CXTranslationUnit unit = nullptr;
};

enum SourceLanguage { kLanguageC, kLanguageCxx };

// Parses path as C11 or C++17 with the extra compiler arguments (-I, -D).
// On a missing file or any error diagnostic returns false, and when report
// is set first prints one line, tool: cannot read or cannot parse, with
// the first error.
bool ParseSourceAs(const std::string& tool, const std::string& path,
                   SourceLanguage language,
                   const std::vector<std::string>& compilerArgs, bool report,
                   ParsedSource* parsed);

// ParseSourceAs for C++, reporting.
bool ParseSource(const std::string& tool, const std::string& path,
                 const std::vector<std::string>& compilerArgs,
                 ParsedSource* parsed);
void DisposeSource(ParsedSource* parsed);

// The text of a libclang string; disposes of it.
std::string Text(CXString text);

// True when the cursor comes from the parsed file itself, not from a
// header it includes; a declaration made by a macro counts where the
// macro is used.
bool InMainFile(CXCursor cursor);

// The line of the cursor in the file that the cursor comes from; a
// declaration made by a macro gets the line of the macro's use.
unsigned LineOf(CXCursor cursor);

// Every file that the parse read: the parsed file and all it includes,
// each once, in the order first read.
std::vector<std::string> FilesRead(CXTranslationUnit unit);

// Writes every (path, content) pair, path relative to the existing or new
// directory dir (or absolute), as a whole: each goes to a temporary file
// next to its place (its name and .tmp), and only when all are complete
// are they renamed into place. On a failure prints tool: cannot write, the path and the
// system's reason, removes the temporary files, leaves the old files as
// they were and returns false.
bool WriteFiles(const std::string& tool, const std::string& dir,
                const std::vector<std::pair<std::string, std::string>>& files);

#endif  // TOOLS_SOURCE_H
