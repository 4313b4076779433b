/*
 * Parses a C or C++ source with libclang, answers questions about its cursors and included files,
 * and writes generated files to disk. A successful parse hands the caller a unit and an index, to
 * be released with DisposeSource after the last use of any cursor; a failed parse leaves nothing
 * to release. Failures come back as false, with the message on stderr unless the caller turned
 * reporting off.
 */
#include "Source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

// Takes over the libclang string: the characters are copied before it is disposed, since the
// pointer dies with it. A null string becomes an empty one.
std::string Text(CXString text) {
  const char* chars = clang_getCString(text);
  std::string out = chars != nullptr ? chars : "";
  clang_disposeString(text);
  return out;
}

// For a cursor that comes from a macro, this is the line where the macro is used, not where it is
// defined.
unsigned LineOf(CXCursor cursor) {
  unsigned line = 0;
  clang_getExpansionLocation(clang_getCursorLocation(cursor), nullptr, &line,
                             nullptr, nullptr);
  return line;
}

bool InMainFile(CXCursor cursor) {
  CXFile file = nullptr;
  clang_getExpansionLocation(clang_getCursorLocation(cursor), &file, nullptr,
                             nullptr, nullptr);
  // A location outside every file, such as that of a built-in declaration, has no file handle.
  if (file == nullptr) return false;
  CXTranslationUnit unit = clang_Cursor_getTranslationUnit(cursor);
  const std::string path = Text(clang_getTranslationUnitSpelling(unit));
  return clang_File_isEqual(file, clang_getFile(unit, path.c_str())) != 0;
}

bool ParseSource(const std::string& tool, const std::string& path,
                 const std::vector<std::string>& compilerArgs,
                 ParsedSource* parsed) {
  return ParseSourceAs(tool, path, kLanguageCxx, compilerArgs, true, parsed);
}

bool ParseSourceAs(const std::string& tool, const std::string& path,
                   SourceLanguage language,
                   const std::vector<std::string>& compilerArgs, bool report,
                   ParsedSource* parsed) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    if (report) std::cerr << tool << ": cannot read " << path << "\n";
    return false;
  }
  // The caller's arguments follow these defaults, so a later -std wins. The array only borrows
  // their characters, which compilerArgs keeps alive during the parse.
  std::vector<const char*> args = {"-x", "c++", "-std=c++17"};
  if (language == kLanguageC) args = {"-x", "c", "-std=c11"};
  for (const std::string& arg : compilerArgs) args.push_back(arg.c_str());

  // The second zero stops libclang from printing diagnostics itself, so that report alone decides
  // what is shown.
  parsed->index = clang_createIndex(0, 0);
  const CXErrorCode code = clang_parseTranslationUnit2(
      parsed->index, path.c_str(), args.data(), static_cast<int>(args.size()),
      nullptr, 0, CXTranslationUnit_None, &parsed->unit);
  if (code != CXError_Success || parsed->unit == nullptr) {
    if (report) std::cerr << tool << ": cannot parse " << path << ": libclang error "
              << static_cast<int>(code) << "\n";
    DisposeSource(parsed);
    return false;
  }
  // libclang can deliver a unit even for source with errors, so success above is not enough. The
  // first error or fatal error rejects the source; warnings pass.
  const unsigned count = clang_getNumDiagnostics(parsed->unit);
  for (unsigned i = 0; i < count; ++i) {
    CXDiagnostic diag = clang_getDiagnostic(parsed->unit, i);
    const CXDiagnosticSeverity severity = clang_getDiagnosticSeverity(diag);
    if (severity >= CXDiagnostic_Error) {
      if (report) {
        std::cerr << tool << ": cannot parse " << path << ": "
                  << Text(clang_formatDiagnostic(
                         diag, CXDiagnostic_DisplaySourceLocation |
                                   CXDiagnostic_DisplayColumn))
                  << "\n";
      }
      clang_disposeDiagnostic(diag);
      DisposeSource(parsed);
      return false;
    }
    clang_disposeDiagnostic(diag);
  }
  return true;
}

// The unit goes before the index it was created in. Clearing both pointers makes a second call do
// nothing.
void DisposeSource(ParsedSource* parsed) {
  if (parsed->unit != nullptr) clang_disposeTranslationUnit(parsed->unit);
  if (parsed->index != nullptr) clang_disposeIndex(parsed->index);
  parsed->unit = nullptr;
  parsed->index = nullptr;
}

// Called by libclang for each inclusion; data is the vector from FilesRead. A name already listed
// is skipped, so the list keeps the order of first appearance.
static void CollectInclusion(CXFile file, CXSourceLocation*, unsigned,
                             CXClientData data) {
  std::vector<std::string>* files = static_cast<std::vector<std::string>*>(data);
  const std::string name = Text(clang_getFileName(file));
  for (const std::string& known : *files) {
    if (known == name) return;
  }
  files->push_back(name);
}

std::vector<std::string> FilesRead(CXTranslationUnit unit) {
  std::vector<std::string> files;
  clang_getInclusions(unit, CollectInclusion, &files);
  return files;
}

// Writes content to path through the C library, so that a failure leaves
// its reason in errno.
static bool WriteWhole(const std::string& path, const std::string& content) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  // fclose may overwrite errno, so the reason of a failed write is saved first and put back below.
  // The file is closed in either case, and a failing close counts as a failure too, since buffered
  // data may reach the disk only then.
  const int writeError = errno;
  if (std::fclose(out) != 0 || !written) {
    if (!written) errno = writeError;
    return false;
  }
  return true;
}

// Works in three passes: check every target, write every temporary file, then rename them all. A
// failure in the first two passes leaves the old targets untouched; one during the renames can
// leave a mix of new and old files.
bool WriteFiles(const std::string& tool, const std::string& dir,
                const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<std::string> temporaries;
  // Captures the list by reference, so it removes the temporaries that are listed when it is
  // called.
  auto fail = [&](const std::string& path, const std::string& reason) {
    std::cerr << tool << ": cannot write " << path << ": " << reason << "\n";
    for (const std::string& temporary : temporaries) std::remove(temporary.c_str());
    return false;
  };
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return fail(dir, error.message());
  std::vector<std::string> places;
  for (const auto& file : files) {
    const std::string place = (std::filesystem::path(dir) / file.first).string();
    // A folder in the way would fail the rename after others were done.
    if (std::filesystem::is_directory(place, error)) {
      return fail(place, std::strerror(EISDIR));
    }
    places.push_back(place);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string temporary = places[i] + ".tmp";
    if (!WriteWhole(temporary, files[i].second)) {
      // The reason is read before remove can change errno. This temporary is not in the list yet,
      // so fail would not delete it.
      const std::string reason = std::strerror(errno);
      std::remove(temporary.c_str());
      return fail(temporary, reason);
    }
    temporaries.push_back(temporary);
  }
  // temporaries and places run in parallel, so index i names the same file in both. If i = 1 of
  // three fails, entry 0 is dropped from the list and the temporaries of 1 and 2 are removed.
  for (size_t i = 0; i < places.size(); ++i) {
    if (std::rename(temporaries[i].c_str(), places[i].c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      // Those renamed already hold their new content; the rest stay old.
      temporaries.erase(temporaries.begin(), temporaries.begin() + static_cast<long>(i));
      return fail(places[i], reason);
    }
  }
  return true;
}
