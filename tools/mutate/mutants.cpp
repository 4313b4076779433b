// mutants: runs a mutation runner once per mutant of mutate's table,
// several at once, and decides each mutant's verdict.
//
//   mutants --table FILE [--json FILE] [--threshold PERCENT] [--timeout SECONDS]
//           [--jobs N] [--emulator WORD]... [--coverage FILE --name NAME]
//           -- RUNNER [ARGUMENT]...
//
// The arguments after RUNNER go to every run of it (a --filter, say).
//
// --coverage FILE names per-test coverage, lines "<source>:<line>: <test>..."
// with tests named <NAME>.<function> for the runner's own tests (--name
// NAME): a mutant then runs only the tests that reach its lines, and one
// that no test reaches is not reached without a run. The file is used only
// where it exists, is newer than RUNNER and names tests of NAME for the
// mutant's source; otherwise every test runs.
// A mutant is killed when a test fails (a crash, labelled, counts too),
// timed out when a test or the whole run passes its time limit, survived
// when every test passes with the mutant reached, and not reached when no
// test got to its mutation point. Each run stops at its first failure and
// runs first the tests that have killed mutants so far. Prints one line per
// survivor in compiler style and the score; exits 1 when the score is under
// the threshold, 2 on a wrong command line or a runner that fails without
// a mutant or refuses one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The longest --first argument a run gets; with the runner's path and the
// other arguments it stays within the 256 bytes that newlib's semihosting
// start-up takes for a whole command line.
const size_t kFirstArgumentMax = 100;

struct Mutant {
  unsigned id = 0;
  std::string path, mutator, replacement, description;
  unsigned line = 0, column = 0, endLine = 0, endColumn = 0;
  // The verdict.
  std::string status;  // Killed, Survived, NoCoverage, Timeout, RuntimeError
  std::string reason, killer;
  std::vector<std::string> coveredBy;  // from per-test coverage, where known
  bool covered = false;                // coveredBy holds what coverage says
  unsigned testsRun = 0;
  double milliseconds = 0;
};

struct SourceFile {
  std::string shown, path;  // as the report names it, and where to read it
};

struct Run {
  pid_t pid = -1;
  int fd = -1;
  std::string out;
  Clock::time_point start;
  bool killed = false;
  int status = 0;
  Mutant* mutant = nullptr;
};

struct Options {
  std::string table, json;
  double threshold = 0;
  unsigned timeout = 0;
  unsigned jobs = 0;
  std::vector<std::string> emulator;
  std::string runner;
  std::vector<std::string> runnerArgs;
  std::string coverage, name;
};

int Usage() {
  std::cerr << "usage: mutants --table FILE [--json FILE] [--threshold PERCENT] "
               "[--timeout SECONDS] [--jobs N] [--emulator WORD]... [--coverage FILE --name NAME] "
               "-- RUNNER [ARGUMENT]...\n";
  return 2;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) fields.push_back(field);
  if (!line.empty() && line.back() == separator) fields.push_back("");
  return fields;
}

bool ReadTable(const std::string& path, std::vector<SourceFile>* files, std::vector<Mutant>* mutants) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() == 3 && f[0] == "file") {
      files->push_back({f[1], f[2]});
    } else if (f.size() == 10 && f[0] == "mutant") {
      Mutant m;
      m.id = static_cast<unsigned>(std::stoul(f[1]));
      m.path = f[2];
      m.line = static_cast<unsigned>(std::stoul(f[3]));
      m.column = static_cast<unsigned>(std::stoul(f[4]));
      m.endLine = static_cast<unsigned>(std::stoul(f[5]));
      m.endColumn = static_cast<unsigned>(std::stoul(f[6]));
      m.mutator = f[7];
      m.replacement = f[8];
      m.description = f[9];
      mutants->push_back(m);
    } else {
      return false;
    }
  }
  return true;
}

// Starts the runner (through the emulator) with args; its standard output
// and standard error go to one pipe. The child leads a process group of
// its own, so that a time limit ends an emulator and all it started.
bool Start(const Options& options, const std::vector<std::string>& args, Run* run) {
  std::vector<std::string> words = options.emulator;
  words.push_back(options.runner);
  words.insert(words.end(), options.runnerArgs.begin(), options.runnerArgs.end());
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const int error = posix_spawnp(&run->pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipeFds[1]);
  if (error != 0) {
    close(pipeFds[0]);
    std::cerr << "mutants: cannot run " << argv[0] << ": " << std::strerror(error) << "\n";
    return false;
  }
  run->fd = pipeFds[0];
  run->start = Clock::now();
  run->out.clear();
  run->killed = false;
  return true;
}

// Reads what the runs print until each has closed its output and ended;
// a run past limit seconds is ended. Calls done for each finished run.
template <typename Next, typename Done>
void RunAll(unsigned jobs, double limit, Next next, Done done) {
  std::vector<Run> running;
  for (;;) {
    while (running.size() < jobs) {
      Run run;
      if (!next(&run)) break;
      running.push_back(run);
    }
    if (running.empty()) return;
    std::vector<pollfd> fds;
    for (const Run& run : running) fds.push_back({run.fd, POLLIN, 0});
    (void)poll(fds.data(), fds.size(), 50);
    for (size_t i = 0; i < running.size(); ++i) {
      Run& run = running[i];
      if (run.fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
        char chunk[4096];
        const ssize_t n = read(run.fd, chunk, sizeof chunk);
        if (n > 0) {
          run.out.append(chunk, static_cast<size_t>(n));
        } else {
          close(run.fd);
          run.fd = -1;
        }
      }
      const double seconds = std::chrono::duration<double>(Clock::now() - run.start).count();
      if (!run.killed && limit > 0 && seconds > limit) {
        run.killed = true;
        (void)kill(-run.pid, SIGKILL);
      }
    }
    for (size_t i = 0; i < running.size();) {
      Run& run = running[i];
      if (run.fd < 0 && waitpid(run.pid, &run.status, 0) == run.pid) {
        done(run);
        running.erase(running.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
}

// The result line of the first failing test: its name and its detail.
bool FirstFailure(const std::string& out, std::string* name, std::string* detail) {
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const size_t fail = line.find(":FAIL");
    if (fail == std::string::npos) continue;
    const size_t before = line.rfind(':', fail - 1);
    if (before == std::string::npos) continue;
    *name = line.substr(before + 1, fail - before - 1);
    *detail = line.size() > fail + 7 ? line.substr(fail + 7) : "";
    return true;
  }
  return false;
}

unsigned TestsRun(const std::string& out) {
  std::istringstream in(out);
  std::string line;
  unsigned count = 0;
  while (std::getline(in, line)) {
    if (line.find(":PASS") != std::string::npos || line.find(":FAIL") != std::string::npos ||
        line.find(":IGNORE") != std::string::npos) {
      ++count;
    }
  }
  return count;
}

// The line that a board prints for a fault outside the run's containment.
std::string FaultLine(const std::string& out) {
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("CPU fault:", 0) == 0) return line;
  }
  return "";
}

void Decide(const Run& run, Mutant* m) {
  std::string name, detail;
  const bool failed = FirstFailure(run.out, &name, &detail);
  m->testsRun = TestsRun(run.out);
  if (run.killed) {
    m->status = "Timeout";
    m->reason = "the run passed its time limit";
    if (failed) m->killer = name;
    return;
  }
  if (failed) {
    m->killer = name;
    m->reason = name + ": " + detail;
    m->status = detail.find("Timed Out") != std::string::npos ? "Timeout" : "Killed";
    return;
  }
  if (WIFSIGNALED(run.status)) {
    m->status = "Killed";
    m->reason = "crashed: signal " + std::to_string(WTERMSIG(run.status));
    return;
  }
  const int code = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
  if (code == 0) {
    // The runner says after its summary whether the mutant was reached; a
    // run without that line never got --mutant (a target's command line
    // cut short would do that) and proves nothing.
    const std::string line = "mutant " + std::to_string(m->id);
    if (run.out.find(line + " reached\n") != std::string::npos) {
      m->status = "Survived";
    } else if (run.out.find(line + " not reached\n") != std::string::npos) {
      m->status = "NoCoverage";
    } else {
      m->status = "RuntimeError";
      m->reason = "the runner did not say whether it reached mutant " + std::to_string(m->id);
    }
    return;
  }
  if (code == 2 && run.out.find("mutant that this runner does not have") != std::string::npos) {
    m->status = "RuntimeError";
    m->reason = "the runner has no mutant " + std::to_string(m->id);
    return;
  }
  const std::string fault = FaultLine(run.out);
  m->status = "Killed";
  m->reason = fault.empty() ? "crashed: exit status " + std::to_string(code) : "crashed: " + fault;
}

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Listed {
  std::string path, name;
  unsigned line = 0;
};

std::vector<Listed> ParseList(const std::string& out) {
  std::vector<Listed> tests;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    const size_t last = line.rfind(':');
    if (last == std::string::npos || last == 0) continue;
    const size_t middle = line.rfind(':', last - 1);
    if (middle == std::string::npos) continue;
    Listed t;
    t.path = line.substr(0, middle);
    t.name = line.substr(last + 1);
    t.line = static_cast<unsigned>(std::strtoul(line.c_str() + middle + 1, nullptr, 10));
    tests.push_back(t);
  }
  return tests;
}

std::string Report(const std::vector<SourceFile>& files, const std::vector<Mutant>& mutants,
                   const std::vector<Listed>& tests, double threshold) {
  const int low = static_cast<int>(threshold);
  std::string out = "{\n  \"schemaVersion\": \"2\",\n  \"thresholds\": {\"high\": " +
                    std::to_string(std::max(low, 80)) + ", \"low\": " + std::to_string(low) +
                    "},\n  \"framework\": {\"name\": \"BlinkyTest mutate\"},\n  \"files\": {";
  for (size_t f = 0; f < files.size(); ++f) {
    const std::string& shown = files[f].shown;
    const std::string extension = shown.substr(shown.find_last_of('.') + 1);
    out += std::string(f == 0 ? "" : ",") + "\n    " + Json(shown) + ": {\n      \"language\": " +
           Json(extension == "c" || extension == "h" ? "c" : "cpp") + ",\n      \"source\": " +
           Json(ReadWhole(files[f].path)) + ",\n      \"mutants\": [";
    bool first = true;
    for (const Mutant& m : mutants) {
      if (m.path != shown) continue;
      out += std::string(first ? "" : ",") + "\n        {\"id\": " + Json(std::to_string(m.id)) +
             ", \"mutatorName\": " + Json(m.mutator) + ", \"replacement\": " + Json(m.replacement) +
             ", \"description\": " + Json(m.description) + ", \"location\": {\"start\": {\"line\": " +
             std::to_string(m.line) + ", \"column\": " + std::to_string(m.column) +
             "}, \"end\": {\"line\": " + std::to_string(m.endLine) + ", \"column\": " +
             std::to_string(m.endColumn) + "}}, \"status\": " + Json(m.status);
      if (!m.reason.empty()) out += ", \"statusReason\": " + Json(m.reason);
      if (!m.killer.empty()) out += ", \"killedBy\": [" + Json(m.killer) + "]";
      if (m.covered) {
        out += ", \"coveredBy\": [";
        for (size_t t = 0; t < m.coveredBy.size(); ++t) out += (t == 0 ? "" : ", ") + Json(m.coveredBy[t]);
        out += "]";
      }
      out += ", \"testsCompleted\": " + std::to_string(m.testsRun) + ", \"duration\": " +
             std::to_string(static_cast<long>(m.milliseconds)) + "}";
      first = false;
    }
    out += "\n      ]\n    }";
  }
  out += "\n  },\n  \"testFiles\": {";
  std::map<std::string, std::vector<const Listed*>> byFile;
  for (const Listed& t : tests) byFile[t.path].push_back(&t);
  bool firstFile = true;
  for (const auto& entry : byFile) {
    out += std::string(firstFile ? "" : ",") + "\n    " + Json(entry.first) + ": {\"tests\": [";
    for (size_t i = 0; i < entry.second.size(); ++i) {
      const Listed& t = *entry.second[i];
      out += std::string(i == 0 ? "" : ",") + "\n      {\"id\": " + Json(t.name) + ", \"name\": " +
             Json(t.name) + ", \"location\": {\"start\": {\"line\": " + std::to_string(t.line) +
             ", \"column\": 1}}}";
    }
    out += "\n    ]}";
    firstFile = false;
  }
  return out + "\n  }\n}\n";
}

// Writes the file whole through a temporary beside it, making its folder.
bool WriteWhole(const std::string& path, const std::string& text) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Per-test coverage: for each source, by its normal absolute path, the
// runner's tests that reach each line.
using LineTests = std::map<unsigned, std::vector<std::string>>;

std::string NormalPath(const std::string& path) {
  return std::filesystem::absolute(path).lexically_normal().string();
}

// Reads the lines "<path>:<line>: <test> <test>..." of file, keeping the
// tests named "<name>.<function>" as their function.
std::map<std::string, LineTests> ReadCoverage(const std::string& file, const std::string& name) {
  std::map<std::string, LineTests> coverage;
  std::ifstream in(file);
  std::string text;
  const std::string prefix = name + ".";
  while (std::getline(in, text)) {
    const size_t colon = text.find(": ");
    if (colon == std::string::npos) continue;
    const size_t lineAt = text.rfind(':', colon - 1);
    if (lineAt == std::string::npos) continue;
    const unsigned line = static_cast<unsigned>(std::strtoul(text.c_str() + lineAt + 1, nullptr, 10));
    std::istringstream tests(text.substr(colon + 2));
    std::string test;
    while (tests >> test) {
      if (test.rfind(prefix, 0) != 0) continue;
      coverage[NormalPath(text.substr(0, lineAt))][line].push_back(test.substr(prefix.size()));
    }
  }
  return coverage;
}

// Marks each mutant of a source that the coverage knows with the tests
// that reach its lines.
void ApplyCoverage(const std::map<std::string, LineTests>& coverage,
                   const std::vector<SourceFile>& files, std::vector<Mutant>* mutants) {
  for (Mutant& m : *mutants) {
    for (const SourceFile& file : files) {
      if (file.shown != m.path) continue;
      const auto known = coverage.find(NormalPath(file.path));
      if (known == coverage.end()) continue;
      m.covered = true;
      for (unsigned line = m.line; line <= m.endLine; ++line) {
        const auto tests = known->second.find(line);
        if (tests == known->second.end()) continue;
        for (const std::string& test : tests->second) {
          if (std::find(m.coveredBy.begin(), m.coveredBy.end(), test) == m.coveredBy.end()) {
            m.coveredBy.push_back(test);
          }
        }
      }
    }
  }
}

bool ParseNumber(const std::string& text, double max, double* value) {
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && *value >= 0 && *value <= max;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    double number = 0;
    if (arg == "--table") {
      options.table = value;
    } else if (arg == "--json") {
      options.json = value;
    } else if (arg == "--emulator") {
      options.emulator.push_back(value);
    } else if (arg == "--coverage") {
      options.coverage = value;
    } else if (arg == "--name") {
      options.name = value;
    } else if (arg == "--threshold" && ParseNumber(value, 100, &number)) {
      options.threshold = number;
    } else if (arg == "--timeout" && ParseNumber(value, 86400, &number) && number >= 1) {
      options.timeout = static_cast<unsigned>(number);
    } else if (arg == "--jobs" && ParseNumber(value, 1024, &number) && number >= 1) {
      options.jobs = static_cast<unsigned>(number);
    } else {
      return Usage();
    }
  }
  if (i >= argc || options.table.empty() || options.coverage.empty() != options.name.empty()) {
    return Usage();
  }
  options.runner = argv[i];
  options.runnerArgs.assign(argv + i + 1, argv + argc);
  // CTest's job count where the caller gave one, else every core.
  const char* level = std::getenv("CTEST_PARALLEL_LEVEL");
  double parallel = 0;
  if (options.jobs == 0 && level != nullptr && ParseNumber(level, 1024, &parallel) && parallel >= 1) {
    options.jobs = static_cast<unsigned>(parallel);
  }
  if (options.jobs == 0) options.jobs = std::max(1u, std::thread::hardware_concurrency());

  std::vector<SourceFile> files;
  std::vector<Mutant> mutants;
  if (!ReadTable(options.table, &files, &mutants)) {
    std::cerr << "mutants: cannot read the mutant table " << options.table << "\n";
    return 2;
  }

  // The runs start in the runner's folder and name it by its file name
  // alone, which keeps a target's short semihosting command line for the
  // arguments; the folder the tool started in comes back for the report.
  const std::filesystem::path startFolder = std::filesystem::current_path();
  for (std::string& word : options.emulator) {
    if (word.find('/') != std::string::npos) word = std::filesystem::absolute(word).string();
  }
  if (!options.coverage.empty()) options.coverage = std::filesystem::absolute(options.coverage).string();
  const std::filesystem::path runner = std::filesystem::absolute(options.runner);
  std::error_code moved;
  std::filesystem::current_path(runner.parent_path(), moved);
  if (moved) {
    std::cerr << "mutants: cannot run in " << runner.parent_path().string() << ": " << moved.message() << "\n";
    return 2;
  }
  options.runner = "./" + runner.filename().string();

  // Per-test coverage, where there is some as new as the runner.
  std::error_code unknown;
  if (!options.coverage.empty() && std::filesystem::exists(options.coverage, unknown) &&
      std::filesystem::last_write_time(options.coverage, unknown) >=
          std::filesystem::last_write_time(runner, unknown)) {
    ApplyCoverage(ReadCoverage(options.coverage, options.name), files, &mutants);
  }

  // The tests must pass as written; their time sets the limit of a run.
  std::vector<std::string> baseArgs = {"--mutant=0"};
  Run baseline;
  bool started = false;
  const Clock::time_point begin = Clock::now();
  RunAll(1, 0, [&](Run* run) { return !started && (started = Start(options, baseArgs, run)); },
         [&](const Run& run) { baseline = run; });
  const double baseSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
  if (!started || !WIFEXITED(baseline.status) || WEXITSTATUS(baseline.status) != 0) {
    std::cerr << "mutants: the tests of " << runner.string()
              << " do not pass without a mutant; mutation testing needs passing tests:\n"
              << baseline.out;
    return 2;
  }
  std::vector<Listed> tests;
  started = false;
  RunAll(1, 0, [&](Run* run) { return !started && (started = Start(options, {"--list"}, run)); },
         [&](const Run& run) { tests = ParseList(run.out); });

  // A test's own limit ends a hang inside it where the port keeps one; the
  // run's limit ends the rest.
  const unsigned testLimit =
      options.timeout != 0 ? options.timeout : std::max(1u, static_cast<unsigned>(baseSeconds * 10 + 1));
  const double runLimit = 2.0 * testLimit + baseSeconds * 4 + 5;

  std::vector<std::string> killers;  // most kills first
  std::map<std::string, unsigned> kills;
  size_t nextMutant = 0;
  RunAll(
      options.jobs, runLimit,
      [&](Run* run) {
        // A mutant that no test reaches, by the coverage, needs no run.
        while (nextMutant < mutants.size() && mutants[nextMutant].covered &&
               mutants[nextMutant].coveredBy.empty()) {
          Mutant& unreached = mutants[nextMutant++];
          unreached.status = "NoCoverage";
          unreached.reason = "no test reaches line " + std::to_string(unreached.line) + " by the coverage data";
        }
        if (nextMutant == mutants.size()) return false;
        Mutant* m = &mutants[nextMutant++];
        std::vector<std::string> args = {"--mutant=" + std::to_string(m->id), "--stop-at-failure",
                                         "--timeout=" + std::to_string(testLimit)};
        // Only the tests that reach the mutant, where the list is short
        // enough for a target's command line.
        std::string filter;
        for (const std::string& test : m->coveredBy) filter += (filter.empty() ? "--filter=" : ":") + test;
        if (!filter.empty() && (options.emulator.empty() || filter.size() <= kFirstArgumentMax)) {
          args.push_back(filter);
        }
        // The tests that killed most so far, as many as fit in a short
        // argument: a target's semihosting command line holds little.
        std::string first;
        for (const std::string& killer : killers) {
          if (first.size() + killer.size() + 1 > kFirstArgumentMax) break;
          first += (first.empty() ? "--first=" : ":") + killer;
        }
        if (!first.empty()) args.push_back(first);
        if (!Start(options, args, run)) return false;
        run->mutant = m;
        return true;
      },
      [&](const Run& run) {
        Mutant* m = run.mutant;
        Decide(run, m);
        m->milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - run.start).count();
        if (!m->killer.empty()) {
          if (kills[m->killer]++ == 0) killers.push_back(m->killer);
          std::stable_sort(killers.begin(), killers.end(), [&](const std::string& a, const std::string& b) {
            return kills[a] > kills[b];
          });
        }
      });

  std::filesystem::current_path(startFolder, moved);

  // Survivors in the order of their places, as a compiler lists errors.
  std::vector<const Mutant*> byPlace;
  for (const Mutant& m : mutants) byPlace.push_back(&m);
  std::stable_sort(byPlace.begin(), byPlace.end(), [](const Mutant* a, const Mutant* b) {
    return std::tie(a->path, a->line, a->column) < std::tie(b->path, b->line, b->column);
  });
  unsigned killed = 0, survived = 0, timedOut = 0, unreached = 0, errors = 0;
  for (const Mutant* place : byPlace) {
    const Mutant& m = *place;
    if (m.status == "Killed") ++killed;
    if (m.status == "Timeout") ++timedOut;
    if (m.status == "NoCoverage") ++unreached;
    if (m.status == "RuntimeError" || m.status.empty()) ++errors;
    if (m.status == "Survived") {
      ++survived;
      std::cout << m.path << ":" << m.line << ":" << m.column << ": survived: " << m.description << "\n";
    }
  }
  if (errors != 0) {
    for (const Mutant& m : mutants) {
      if (m.status == "RuntimeError") std::cerr << "mutants: mutant " << m.id << ": " << m.reason << "\n";
    }
    std::cerr << "mutants: " << errors << " mutants did not run; was the runner built with "
              << options.table << "?\n";
    return 2;
  }
  const unsigned decided = killed + timedOut + survived;
  const double score = decided == 0 ? 0.0 : 100.0 * (killed + timedOut) / decided;
  char summary[160];
  std::snprintf(summary, sizeof summary,
                "mutation score: %.1f%% (%u killed, %u survived, %u timed out, %u not reached)", score,
                killed, survived, timedOut, unreached);
  std::cout << summary << "\n";
  if (!options.json.empty() && !WriteWhole(options.json, Report(files, mutants, tests, options.threshold))) {
    std::cerr << "mutants: cannot write " << options.json << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  // Compared at the printed precision, so that a score shown as the
  // threshold meets it.
  if (std::stod(summary + 16) < options.threshold) {
    std::cout << "mutation score under the threshold of " << options.threshold << "%\n";
    return 1;
  }
  return 0;
}
