// mockgen: writes the mock module Mock<Name>.h and Mock<Name>.cpp of the
// driver header <Name>.h, in the pattern of the hand-written mocks.
//
//   mockgen [--options | --options=GLOB...] [--shipped-form] [-o DIR]
//           [-I DIR]... [-D NAME[=VALUE]]... [--only GLOB]...
//           [--depfile FILE] HEADER
//
// Every function declared in HEADER itself (not in what it includes) is
// mocked, in header order, or only those whose names match a --only glob
// (* any run, ? one character); functions defined in the header are left
// out. A .h header is read as C, and as C++ only when it is not valid C.
// A function that cannot be mocked refuses the whole header with one line
// on stderr, and nothing is written. --depfile writes the headers that
// HEADER includes, for the build to regenerate when any of them changes.
// --options adds the flexible expectations (Options.cpp) to every function
// that returns, --options=GLOB (repeatable) to those whose names match.
// Every queue keeps its last record beside its head, so that recording
// takes the same time however long the queue is; --shipped-form writes the
// form of the shipped MockLed and MockTimer instead, whose queues keep
// their heads only and whose appends walk the queue.
#include <clang-c/Index.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Layout.h"
#include "Read.h"
#include "Source.h"
#include "Write.h"

namespace {

const char* const kTool = "mockgen";

int Usage() {
  std::cerr << kTool
            << ": usage: mockgen [--options | --options=GLOB...] [--shipped-form] [-o DIR] [-I DIR]... "
               "[-D NAME[=VALUE]]... [--only GLOB]... [--depfile FILE] HEADER\n";
  return 2;
}

// The depfile that names every file the header's parse read, for the
// build to remake target when any of them changes.
std::string DepFile(const std::string& target, const std::vector<std::string>& inputs) {
  auto escape = [](const std::string& path) {
    std::string out;
    for (char c : path) {
      if (c == ' ' || c == '#') out += '\\';
      if (c == '$') out += '$';
      out += c;
    }
    return out;
  };
  std::string out = escape(target) + ":";
  for (const std::string& input : inputs) out += " \\\n  " + escape(input);
  return out + "\n";
}

int Run(int argc, char** argv) {
  std::string outDir = ".";
  std::string header;
  std::string depfile;
  std::vector<std::string> compilerArgs;
  std::vector<std::string> only;
  bool withOptions = false;  // every function has options
  std::vector<std::string> optionGlobs;
  bool shippedForm = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--options") {
      withOptions = true;
    } else if (StartsWith(arg, "--options=") && arg.size() > 10) {
      optionGlobs.push_back(arg.substr(10));
    } else if (arg == "--shipped-form") {
      shippedForm = true;
    } else if (arg == "-o" || arg == "-I" || arg == "-D" || arg == "--only" || arg == "--depfile") {
      if (i + 1 >= argc) return Usage();
      const std::string value = argv[++i];
      if (arg == "-o") {
        outDir = value;
      } else if (arg == "--only") {
        only.push_back(value);
      } else if (arg == "--depfile") {
        depfile = value;
      } else {
        compilerArgs.push_back(arg + value);
      }
    } else if (arg.rfind("-I", 0) == 0 || arg.rfind("-D", 0) == 0) {
      compilerArgs.push_back(arg);
    } else if (!arg.empty() && arg[0] != '-' && header.empty()) {
      header = arg;
    } else {
      return Usage();
    }
  }
  if (header.empty()) return Usage();

  const std::filesystem::path headerPath(header);
  const std::string name = headerPath.stem().string();
  if (!IsIdentifier(name)) {
    std::cerr << kTool << ": " << header << ": the file name '" << name
              << "' must be an identifier, since it names the mock module\n";
    return 1;
  }

  // A .h header is a C header unless only C++ reads it.
  ParsedSource parsed;
  const bool cHeader = headerPath.extension() == ".h" &&
                       ParseSourceAs(kTool, header, kLanguageC, compilerArgs, false, &parsed);
  if (!cHeader && !ParseSource(kTool, header, compilerArgs, &parsed)) return 1;
  Scan scan;
  scan.path = header;
  scan.only = only;
  scan.readAsC = cHeader;
  ReadFunctions(parsed.unit, &scan);
  const std::vector<std::string> inputs = FilesRead(parsed.unit);
  DisposeSource(&parsed);

  // A C header that C++ reads too may lack a linkage of its own; one that
  // only C reads gets a mock that only C compiles. C11's keywords
  // (_Noreturn, _Atomic, _Alignas...) and variable-length array arguments
  // are extensions to libclang's C++ but errors to other C++ compilers, so
  // C++ reads a header only without them.
  Language language = Language::Cxx;
  if (cHeader) {
    ParsedSource cxx;
    std::vector<std::string> cxxArgs = compilerArgs;
    cxxArgs.push_back("-Werror=c11-extensions");
    cxxArgs.push_back("-Werror=vla-extension");
    if (!ParseSourceAs(kTool, header, kLanguageCxx, cxxArgs, false, &cxx)) {
      language = Language::COnly;
    } else {
      language = DeclaredAsOverloads(cxx.unit, scan.functions) ? Language::COnly
                 : HasCxxLinkage(cxx.unit, scan.functions)     ? Language::CWithoutLinkage
                                                               : Language::C;
      DisposeSource(&cxx);
    }
  }

  if (scan.refusal.empty()) CheckNames("Mock" + name, &scan);
  if (!scan.refusal.empty()) {
    std::cerr << kTool << ": " << scan.refusal << "\n";
    return 1;
  }
  if (scan.functions.empty()) {
    std::cerr << kTool << ": " << header
              << (only.empty() ? ": declares no function to mock\n"
                               : ": declares no function to mock that --only names\n");
    return 1;
  }
  for (const std::string& glob : optionGlobs) {
    bool named = false;
    for (const Function& f : scan.functions) named = named || GlobMatch(glob, f.name);
    if (!named) {
      std::cerr << kTool << ": " << header << ": --options=" << glob
                << " names no function that the mock defines\n";
      return 1;
    }
  }
  for (Function& f : scan.functions) {
    bool named = withOptions;
    for (const std::string& glob : optionGlobs) named = named || GlobMatch(glob, f.name);
    f.options = named && !f.noReturn;
    f.shippedForm = shippedForm;
  }
  const std::string headerName = "Mock" + name + ".h";
  std::vector<std::pair<std::string, std::string>> files = {
      {headerName,
       Header(name, headerPath.filename().string(), language, scan.functions)},
      {"Mock" + name + ".cpp",
       Source(name, headerPath.filename().string(), language, scan.functions)},
  };
  if (!depfile.empty()) {
    const std::string target =
        std::filesystem::absolute(std::filesystem::path(outDir) / headerName).string();
    files.emplace_back(std::filesystem::absolute(depfile).string(), DepFile(target, inputs));
  }
  return WriteFiles(kTool, outDir, files) ? 0 : 1;
}

}  // namespace

// A fault of mockgen's own is one line and no file, never an abort.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << kTool << ": internal error, no file written: " << e.what() << "\n";
    return 1;
  }
}
