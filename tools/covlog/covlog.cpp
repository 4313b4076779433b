// covlog: rebuilds the .gcda files of a bare-metal test run from the
// coverage frames in its captured output (a serial port, QEMU's
// semihosting, CTest's verbose output), so that gcov and gcovr read them
// as if the target had a file system.
//
//   covlog [--gcov GCOV] LOG...
//
// Every .gcda goes to the path the compiler gave it, in the build tree.
// With --gcov, the gcov that is to read the files must be of the compiler
// version that wrote them. Exit status:
//   0  the files are written (a log cut short keeps the last complete dump
//      of its run, and says so on standard error)
//   2  a wrong command line, a log that cannot be read, a file that cannot
//      be written, or a gcov of another version
//   3  no log holds a complete dump
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CovLog.h"

namespace {

const char* const kTool = "covlog";

int Usage() {
  std::cerr << kTool << ": usage: covlog [--gcov GCOV] LOG...\n";
  return 2;
}

// What `gcov --version` prints, empty when it cannot run.
std::string GcovVersionText(const std::string& gcov) {
  const std::string command = "'" + gcov + "' --version 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string text;
  char buffer[256];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  const int status = pclose(pipe);
  return status == 0 ? text : "";
}

// The whole file or nothing: a temporary beside it, renamed into place.
bool WriteWhole(const std::string& path, const covlog::Bytes& data) {
  const std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    std::cerr << kTool << ": cannot write " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  const int savedErrno = errno;
  if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::cerr << kTool << ": cannot write " << path << ": "
              << std::strerror(written ? errno : savedErrno) << "\n";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string gcov;
  std::vector<std::string> logs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--gcov") {
      if (i + 1 >= argc) return Usage();
      gcov = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      logs.push_back(arg);
    }
  }
  if (logs.empty()) return Usage();

  // The logs in order: each run in them adds its counters.
  std::stringstream all;
  for (const std::string& log : logs) {
    std::ifstream in(log, std::ios::binary);
    if (!in) {
      std::cerr << kTool << ": cannot read " << log << ": " << std::strerror(errno) << "\n";
      return 2;
    }
    all << in.rdbuf() << "\n";
  }
  const covlog::Decoded decoded = covlog::Decode(all);
  for (const std::string& note : decoded.notes) std::cerr << kTool << ": " << note << "\n";
  if (decoded.files.empty()) {
    std::cerr << kTool << ": no complete coverage dump in " << logs.front()
              << (logs.size() > 1 ? " and the rest" : "") << "\n";
    return 3;
  }

  if (!gcov.empty()) {
    const std::string data = covlog::GcdaVersion(decoded.files.begin()->second);
    const std::string reader = covlog::GcovVersion(GcovVersionText(gcov));
    if (reader.empty() || data != reader) {
      std::cerr << kTool << ": " << gcov << " is gcov "
                << (reader.empty() ? "of no known version" : reader)
                << ", the data comes from GCC " << (data.empty() ? "?" : data)
                << "; give the gcov of the compiler that built the program\n";
      return 2;
    }
  }

  for (const auto& [path, data] : decoded.files) {
    if (!WriteWhole(path, data)) return 2;
  }
  std::cout << kTool << ": " << decoded.files.size() << " .gcda files from " << decoded.dumps
            << " dumps in " << decoded.runs << " runs\n";
  return 0;
}
