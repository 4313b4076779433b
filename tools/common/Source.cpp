#include "Source.h"

#include <filesystem>
#include <fstream>
#include <iostream>

std::string Text(CXString text) {
  const char* chars = clang_getCString(text);
  std::string out = chars != nullptr ? chars : "";
  clang_disposeString(text);
  return out;
}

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
  if (file == nullptr) return false;
  CXTranslationUnit unit = clang_Cursor_getTranslationUnit(cursor);
  const std::string path = Text(clang_getTranslationUnitSpelling(unit));
  return clang_File_isEqual(file, clang_getFile(unit, path.c_str())) != 0;
}

bool ParseSource(const std::string& tool, const std::string& path,
                 const std::vector<std::string>& compilerArgs,
                 ParsedSource* parsed) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    std::cerr << tool << ": cannot read " << path << "\n";
    return false;
  }
  std::vector<const char*> args = {"-x", "c++", "-std=c++17"};
  for (const std::string& arg : compilerArgs) args.push_back(arg.c_str());

  parsed->index = clang_createIndex(0, 0);
  const CXErrorCode code = clang_parseTranslationUnit2(
      parsed->index, path.c_str(), args.data(), static_cast<int>(args.size()),
      nullptr, 0, CXTranslationUnit_None, &parsed->unit);
  if (code != CXError_Success || parsed->unit == nullptr) {
    std::cerr << tool << ": cannot parse " << path << ": libclang error "
              << static_cast<int>(code) << "\n";
    DisposeSource(parsed);
    return false;
  }
  const unsigned count = clang_getNumDiagnostics(parsed->unit);
  for (unsigned i = 0; i < count; ++i) {
    CXDiagnostic diag = clang_getDiagnostic(parsed->unit, i);
    const CXDiagnosticSeverity severity = clang_getDiagnosticSeverity(diag);
    if (severity >= CXDiagnostic_Error) {
      std::cerr << tool << ": cannot parse " << path << ": "
                << Text(clang_formatDiagnostic(
                       diag, CXDiagnostic_DisplaySourceLocation |
                                 CXDiagnostic_DisplayColumn))
                << "\n";
      clang_disposeDiagnostic(diag);
      DisposeSource(parsed);
      return false;
    }
    clang_disposeDiagnostic(diag);
  }
  return true;
}

void DisposeSource(ParsedSource* parsed) {
  if (parsed->unit != nullptr) clang_disposeTranslationUnit(parsed->unit);
  if (parsed->index != nullptr) clang_disposeIndex(parsed->index);
  parsed->unit = nullptr;
  parsed->index = nullptr;
}

bool WriteFiles(const std::string& tool, const std::string& dir,
                const std::vector<std::pair<std::string, std::string>>& files) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  for (const auto& file : files) {
    const std::filesystem::path path = std::filesystem::path(dir) / file.first;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.second;
    out.close();
    if (!out) {
      std::cerr << tool << ": cannot write " << path.string() << "\n";
      return false;
    }
  }
  return true;
}
