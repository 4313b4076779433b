// logreport: turns the result lines of test runs, captured from a runner's
// standard output or a target's serial port, into JUnit XML or TAP 14 for
// a CI server.
//
//   logreport (--junit | --tap) [-o FILE] [LOG]
//
// LOG (standard input when left out or "-") may hold other lines around
// the results: a boot banner, a target's own messages, several runs one
// after the other. A run is its result lines up to its summary block; a
// run that the log ends before its summary (a crash or a reset mid-run),
// a summary that disagrees with the result lines, or a log without any
// result line is reported as an error, in the report and in the exit
// status:
//   0  every run complete, no test failed
//   1  every run complete, a test failed
//   2  the command line is wrong, or a file cannot be read or written
//   3  a run is incomplete or inconsistent, or the log holds no result
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "LogReport.h"

namespace {

const char* const kTool = "logreport";

int Usage() {
  std::cerr << kTool << ": usage: logreport (--junit | --tap) [-o FILE] [LOG]\n";
  return 2;
}

void Help() {
  std::cout
      << "usage: logreport (--junit | --tap) [-o FILE] [LOG]\n"
         "Reads the result lines of test runs from LOG (standard input when left out\n"
         "or -), other lines around them allowed, and writes JUnit XML or TAP 14 to\n"
         "FILE (standard output when left out).\n"
         "Exit status: 0 every run complete and passed; 1 a test failed; 2 a wrong\n"
         "command line or a file that cannot be read or written; 3 a run that ends\n"
         "before its summary, a summary that disagrees with the results, or no result.\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string format;
  std::string output;
  std::string input;
  bool haveInput = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      Help();
      return 0;
    }
    if (arg == "--junit" || arg == "--tap") {
      if (!format.empty()) return Usage();
      format = arg;
    } else if (arg == "-o") {
      if (i + 1 >= argc || !output.empty()) return Usage();
      output = argv[++i];
    } else if (!haveInput && (arg == "-" || (!arg.empty() && arg[0] != '-'))) {
      input = arg;
      haveInput = true;
    } else {
      return Usage();
    }
  }
  if (format.empty()) return Usage();

  // A read that fails part way (a directory opens, then fails its first
  // read) leaves the stream bad rather than at its end.
  std::vector<logreport::Run> runs;
  bool read = false;
  if (!haveInput || input == "-") {
    input = "standard input";
    runs = logreport::ReadRuns(std::cin);
    read = !std::cin.bad();
  } else {
    std::ifstream in(input, std::ios::binary);
    if (in.is_open()) {
      runs = logreport::ReadRuns(in);
      read = !in.bad();
    }
  }
  if (!read) {
    std::cerr << kTool << ": cannot read " << input << "\n";
    return 2;
  }
  const std::string report = format == "--junit" ? logreport::JUnit(runs) : logreport::Tap(runs);
  if (output.empty()) {
    std::cout << report << std::flush;
    if (!std::cout) return 2;
  } else {
    std::ofstream out(output, std::ios::binary);
    out << report;
    out.close();
    if (!out) {
      std::cerr << kTool << ": cannot write " << output << "\n";
      return 2;
    }
  }

  return logreport::ExitStatus(runs);
}
