// covlog: rebuilds the .gcda files of a bare-metal test run from the
// coverage frames in its captured output (a serial port, QEMU's
// semihosting, CTest's verbose output), so that gcov and gcovr read them
// as if the target had a file system.
//
//   covlog [--gcov GCOV] LOG... [-- GCOVR-ARGUMENT...]
//
// Every .gcda goes to the path the compiler gave it, in the build tree.
// With --gcov, the gcov that is to read the files must be of the compiler
// version that wrote them. After --, the files written, covlog runs gcovr
// with that gcov and the arguments that follow (-r ROOT BUILD --html ...)
// and ends with gcovr's exit status. Otherwise:
//   0  the files are written (a log cut short keeps the last complete dump
//      of its run, and says so on standard error)
//   2  a wrong command line, a log that cannot be read, a file that cannot
//      be written, a gcov of another version, or no gcovr to run
//   3  no log holds a complete dump
#include <sys/wait.h>
#include <unistd.h>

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
  std::cerr << kTool << ": usage: covlog [--gcov GCOV] LOG... [-- GCOVR-ARGUMENT...]\n";
  return 2;
}

// Runs gcovr --gcov-executable gcov arguments... and answers its exit
// status, 2 when it cannot be started.
int RunGcovr(const std::string& gcov, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"gcovr", "--gcov-executable", gcov};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    execvp("gcovr", argv.data());
    std::fprintf(stderr, "%s: cannot run gcovr: %s\n", kTool, std::strerror(errno));
    _exit(2);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    std::cerr << kTool << ": cannot run gcovr: " << std::strerror(errno) << "\n";
    return 2;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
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
  std::vector<std::string> gcovrArguments;
  bool runGcovr = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      runGcovr = true;
      gcovrArguments.assign(argv + i + 1, argv + argc);
      break;
    }
    if (arg == "--gcov") {
      if (i + 1 >= argc) return Usage();
      gcov = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      logs.push_back(arg);
    }
  }
  if (logs.empty() || (runGcovr && gcov.empty())) return Usage();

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
  return runGcovr ? RunGcovr(gcov, gcovrArguments) : 0;
}
