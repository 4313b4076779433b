// mutate: writes every mutant of a module's sources into mutant-schemata
// sources, one per source, and the table of their mutation points.
//
//   mutate -o DIR --table FILE [-p SHOWN]... [-I DIR]... [-D NAME[=VALUE]]...
//          SOURCE...
//
// DIR/<file name of SOURCE> is the source with each mutation point a
// choice on the run's mutant number (the framework's UnityMutantOn); the
// first of them defines UnityMutantCount. The n-th -p names the n-th source
// in the table and the reports (the path as given by default). FILE, the
// table, is relative to DIR unless absolute. A .c source
// is read as C11, any other as C++17. The table has one line per source,
//   file <TAB> shown path <TAB> path as given
// (the #line directives of the schemata sources name it too, so give it
// absolute when they are compiled elsewhere),
// then one line per mutant,
//   mutant <TAB> id <TAB> shown path <TAB> line <TAB> column <TAB> end line
//   <TAB> end column <TAB> mutator <TAB> replacement <TAB> description
// On any error one line goes to stderr, nothing is written and the exit
// status is 1; a wrong command line exits with 2.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Mutate.h"
#include "Source.h"

namespace {

const char* const kTool = "mutate";

int Usage() {
  std::cerr << "usage: mutate -o DIR --table FILE [-p SHOWN]... [-I DIR]... "
               "[-D NAME[=VALUE]]... SOURCE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir;
  std::string table;
  std::vector<std::string> shown, sources, compilerArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" || arg == "--table" || arg == "-p" || arg == "-I" || arg == "-D") {
      if (i + 1 >= argc) return Usage();
      const std::string value = argv[++i];
      if (arg == "-o") {
        outDir = value;
      } else if (arg == "--table") {
        table = value;
      } else if (arg == "-p") {
        shown.push_back(value);
      } else {
        compilerArgs.push_back(arg + value);
      }
    } else if (arg.rfind("-I", 0) == 0 || arg.rfind("-D", 0) == 0) {
      compilerArgs.push_back(arg);
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      sources.push_back(arg);
    }
  }
  if (outDir.empty() || table.empty() || sources.empty() ||
      (!shown.empty() && shown.size() != sources.size())) {
    return Usage();
  }

  std::vector<std::pair<std::string, std::string>> files;
  std::string tableText;
  std::vector<Mutant> mutants;
  std::vector<std::string> names;
  for (size_t i = 0; i < sources.size(); ++i) {
    const std::string& source = sources[i];
    const std::string name = std::filesystem::path(source).filename().string();
    for (const std::string& known : names) {
      if (known == name) {
        std::cerr << kTool << ": two sources named " << name << "; the schemata sources share one folder\n";
        return 1;
      }
    }
    names.push_back(name);
    std::ifstream in(source, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const SourceLanguage language =
        std::filesystem::path(source).extension() == ".c" ? kLanguageC : kLanguageCxx;
    ParsedSource parsed;
    if (!in || !ParseSourceAs(kTool, source, language, compilerArgs, true, &parsed)) {
      if (!in) std::cerr << kTool << ": cannot read " << source << "\n";
      return 1;
    }
    const std::string shownPath = shown.empty() ? source : shown[i];
    Schemata schemata = WriteSchemata(parsed.unit, content.str(), shownPath, source, language,
                                      static_cast<unsigned>(mutants.size() + 1));
    DisposeSource(&parsed);
    tableText += "file\t" + Flat(shownPath) + "\t" + Flat(source) + "\n";
    mutants.insert(mutants.end(), schemata.mutants.begin(), schemata.mutants.end());
    files.push_back({name, schemata.text});
  }

  // Every schemata source reads the framework's mutant number; the first
  // says how many mutants the runner has.
  for (size_t i = 0; i < files.size(); ++i) {
    std::string head = "/* Mutants of " + (shown.empty() ? sources[i] : shown[i]) +
                       ", written by mutate; each mutation point picks its text by "
                       "the run's mutant number. */\n#include <stdint.h>\n#include \"unity_run.h\"\n";
    if (i == 0) {
      head += "const uint32_t UnityMutantCount = " + std::to_string(mutants.size()) + "u;\n";
    }
    files[i].second = head + files[i].second;
  }
  for (const Mutant& m : mutants) {
    tableText += "mutant\t" + std::to_string(m.id) + "\t" + Flat(m.path) + "\t" +
                 std::to_string(m.line) + "\t" + std::to_string(m.column) + "\t" +
                 std::to_string(m.endLine) + "\t" + std::to_string(m.endColumn) + "\t" +
                 m.mutator + "\t" + Flat(m.replacement) + "\t" + Flat(m.description) + "\n";
  }
  files.push_back({table, tableText});
  return WriteFiles(kTool, outDir, files) ? 0 : 1;
}
