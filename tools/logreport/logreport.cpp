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
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kTool = "logreport";

enum class Verdict { Pass, Fail, Ignore };

// One result line: path:line:name:VERDICT[detail].
struct Result {
  std::string file;
  std::string line;  // digits as printed
  std::string name;
  Verdict verdict = Verdict::Pass;
  std::string detail;  // after "FAIL:" or "IGNORE:", one blank dropped
  std::string text;    // the whole line
};

// Why a run cannot be trusted; none for a complete, consistent run.
enum class Problem { None, Truncated, Mismatch, Empty };

struct Run {
  std::vector<Result> results;
  std::vector<std::string> otherLines;  // the lines between results
  Problem problem = Problem::None;
  std::string problemText;
};

bool IsDigits(const std::string& text, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

bool StartsWith(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The verdict field from at on; false when it is no verdict.
bool ParseVerdict(const std::string& text, size_t at, Result* result) {
  const std::string rest = text.substr(at);
  for (const auto& [word, verdict] : {std::pair<const char*, Verdict>{"PASS", Verdict::Pass},
                                      {"FAIL", Verdict::Fail},
                                      {"IGNORE", Verdict::Ignore}}) {
    const std::string w = word;
    if (rest == w) {
      result->verdict = verdict;
      return true;
    }
    if (verdict != Verdict::Pass && StartsWith(rest, 0, (w + ":").c_str())) {
      result->verdict = verdict;
      result->detail = rest.substr(w.size() + 1);
      if (!result->detail.empty() && result->detail[0] == ' ') result->detail.erase(0, 1);
      return true;
    }
  }
  return false;
}

// A result line: the first colon that is followed by digits, a colon, a
// name without colons, a colon and a verdict ends the path, which may
// hold colons itself.
bool ParseResult(const std::string& text, Result* result) {
  for (size_t colon = text.find(':'); colon != std::string::npos;
       colon = text.find(':', colon + 1)) {
    const size_t lineEnd = text.find(':', colon + 1);
    if (lineEnd == std::string::npos) return false;
    if (!IsDigits(text, colon + 1, lineEnd)) continue;
    const size_t nameEnd = text.find(':', lineEnd + 1);
    if (nameEnd == std::string::npos || nameEnd == lineEnd + 1) continue;
    Result r;
    if (!ParseVerdict(text, nameEnd + 1, &r)) continue;
    r.file = text.substr(0, colon);
    r.line = text.substr(colon + 1, lineEnd - colon - 1);
    r.name = text.substr(lineEnd + 1, nameEnd - lineEnd - 1);
    r.text = text;
    *result = r;
    return true;
  }
  return false;
}

// "N Tests F Failures I Ignored"
bool ParseCounts(const std::string& text, unsigned long counts[3]) {
  std::istringstream in(text);
  std::string words[3];
  std::string extra;
  if (!(in >> counts[0] >> words[0] >> counts[1] >> words[1] >> counts[2] >> words[2]) ||
      (in >> extra)) {
    return false;
  }
  std::ostringstream again;
  again << counts[0] << " Tests " << counts[1] << " Failures " << counts[2] << " Ignored";
  return again.str() == text;
}

const std::string kRule(23, '-');

// Checks a closed run's summary against its result lines.
void CheckSummary(Run* run, const unsigned long counts[3], const std::string& verdict) {
  unsigned long failed = 0;
  unsigned long ignored = 0;
  for (const Result& r : run->results) {
    if (r.verdict == Verdict::Fail) ++failed;
    if (r.verdict == Verdict::Ignore) ++ignored;
  }
  // The runner's counters wrap at 65536.
  const unsigned long tests = run->results.size();
  const bool agree = counts[0] == tests % 65536 && counts[1] == failed % 65536 &&
                     counts[2] == ignored % 65536 && (verdict == "OK") == (counts[1] == 0);
  if (agree) return;
  run->problem = Problem::Mismatch;
  run->problemText = "the summary reads " + std::to_string(counts[0]) + " Tests " +
                     std::to_string(counts[1]) + " Failures " + std::to_string(counts[2]) +
                     " Ignored and " + verdict + ", but the log holds " +
                     std::to_string(tests) + " results, " + std::to_string(failed) +
                     " FAIL and " + std::to_string(ignored) + " IGNORE";
}

// Splits the log into runs. The summary is the rule line, the counts and
// OK or FAIL; a rule line not followed by the rest is an ordinary line.
std::vector<Run> ReadRuns(std::istream& in) {
  std::vector<Run> runs;
  Run current;
  bool open = false;  // current has a result line
  std::vector<std::string> held;  // summary lines read so far
  unsigned long counts[3] = {0, 0, 0};
  std::string text;
  while (std::getline(in, text)) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (held.size() == 1) {
      if (ParseCounts(text, counts)) {
        held.push_back(text);
        continue;
      }
    } else if (held.size() == 2 && (text == "OK" || text == "FAIL")) {
      CheckSummary(&current, counts, text);
      runs.push_back(current);
      current = Run();
      open = false;
      held.clear();
      continue;
    }
    for (const std::string& h : held) current.otherLines.push_back(h);
    held.clear();
    if (text == kRule) {
      held.push_back(text);
      continue;
    }
    Result result;
    if (ParseResult(text, &result)) {
      current.results.push_back(result);
      open = true;
    } else {
      current.otherLines.push_back(text);
    }
  }
  if (open || !held.empty()) {
    for (const std::string& h : held) current.otherLines.push_back(h);
    current.problem = Problem::Truncated;
    current.problemText =
        "the log ends before the run's summary: the program stopped, crashed or was reset "
        "after its last result line";
    runs.push_back(current);
  } else if (runs.empty()) {
    current.problem = Problem::Empty;
    current.problemText = "the log holds no result line";
    runs.push_back(current);
  }
  return runs;
}

// Report texts hold printable text only: a control byte or a byte that is
// no part of valid UTF-8 becomes \xHH, as the framework prints them.
std::string Printable(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  auto escape = [&](unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  };
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t length = 0;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    if (c >= 0xE0 && c <= 0xEF) length = 3;
    if (c >= 0xF0 && c <= 0xF4) length = 4;
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (valid && length >= 3) {
      // No overlong form, no surrogate, nothing above U+10FFFF.
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0) &&
              !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
    }
    if (valid) {
      out += text.substr(i, length);
      i += length;
    } else {
      escape(c);
      ++i;
    }
  }
  return out;
}

std::string Xml(const std::string& text) {
  std::string out;
  for (char c : Printable(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

struct Totals {
  unsigned long tests = 0, failures = 0, errors = 0, skipped = 0;
};

Totals Count(const Run& run) {
  Totals t;
  for (const Result& r : run.results) {
    ++t.tests;
    if (r.verdict == Verdict::Fail) ++t.failures;
    if (r.verdict == Verdict::Ignore) ++t.skipped;
  }
  if (run.problem != Problem::None) {
    ++t.tests;
    ++t.errors;
  }
  return t;
}

std::string Attributes(const Totals& t) {
  return " tests=\"" + std::to_string(t.tests) + "\" failures=\"" + std::to_string(t.failures) +
         "\" errors=\"" + std::to_string(t.errors) + "\" skipped=\"" +
         std::to_string(t.skipped) + "\"";
}

// A run is named after the file of its results.
std::string SuiteName(const Run& run, size_t index) {
  return run.results.empty() ? "run " + std::to_string(index + 1) : run.results[0].file;
}

const char* ProblemName(Problem p) {
  switch (p) {
    case Problem::Truncated: return "truncated";
    case Problem::Mismatch: return "summary mismatch";
    case Problem::Empty: return "no results";
    case Problem::None: break;
  }
  return "";
}

std::string JUnit(const std::vector<Run>& runs) {
  Totals all;
  for (const Run& run : runs) {
    const Totals t = Count(run);
    all.tests += t.tests;
    all.failures += t.failures;
    all.errors += t.errors;
    all.skipped += t.skipped;
  }
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<testsuites" + Attributes(all) + ">\n";
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    const std::string suite = Xml(SuiteName(run, i));
    out += "  <testsuite name=\"" + suite + "\"" + Attributes(Count(run)) + ">\n";
    for (const Result& r : run.results) {
      out += "    <testcase name=\"" + Xml(r.name) + "\" classname=\"" + Xml(r.file) +
             "\" file=\"" + Xml(r.file) + "\" line=\"" + r.line + "\"";
      if (r.verdict == Verdict::Pass) {
        out += "/>\n";
        continue;
      }
      out += ">\n";
      const std::string message =
          r.detail.empty() ? "" : " message=\"" + Xml(r.detail) + "\"";
      if (r.verdict == Verdict::Fail) {
        out += "      <failure" + message + " type=\"FAIL\">" + Xml(r.text) + "</failure>\n";
      } else {
        out += "      <skipped" + message + "/>\n";
      }
      out += "    </testcase>\n";
    }
    if (run.problem != Problem::None) {
      out += "    <testcase name=\"(" + std::string(ProblemName(run.problem)) +
             ")\" classname=\"" + suite + "\">\n";
      out += "      <error message=\"" + Xml(run.problemText) + "\" type=\"" +
             ProblemName(run.problem) + "\"/>\n";
      out += "    </testcase>\n";
    }
    if (!run.otherLines.empty()) {
      out += "    <system-out>";
      for (const std::string& l : run.otherLines) out += Xml(l) + "\n";
      out += "</system-out>\n";
    }
    out += "  </testsuite>\n";
  }
  out += "</testsuites>\n";
  return out;
}

// A TAP description: # and backslash escaped.
std::string TapText(const std::string& text) {
  std::string out;
  for (char c : Printable(text)) {
    if (c == '#' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A YAML double-quoted scalar.
std::string Yaml(const std::string& text) {
  std::string out = "\"";
  for (char c : Printable(text)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Tap(const std::vector<Run>& runs) {
  std::vector<std::string> points;
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    for (const Result& r : run.results) {
      const std::string title = TapText(r.file + ":" + r.line + ":" + r.name);
      if (r.verdict == Verdict::Pass) {
        points.push_back("ok N - " + title + "\n");
      } else if (r.verdict == Verdict::Ignore) {
        points.push_back("ok N - " + title + " # SKIP" +
                         (r.detail.empty() ? "" : " " + TapText(r.detail)) + "\n");
      } else {
        std::string p = "not ok N - " + title + "\n  ---\n";
        if (!r.detail.empty()) p += "  message: " + Yaml(r.detail) + "\n";
        p += "  severity: fail\n  at:\n    file: " + Yaml(r.file) + "\n    line: " + r.line +
             "\n  ...\n";
        points.push_back(p);
      }
    }
    if (run.problem != Problem::None) {
      points.push_back("not ok N - " + TapText(SuiteName(run, i)) + " (" +
                       ProblemName(run.problem) + ")\n  ---\n  message: " +
                       Yaml(run.problemText) + "\n  severity: error\n  ...\n");
    }
  }
  std::string out = "TAP version 14\n1.." + std::to_string(points.size()) + "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    std::string p = points[i];
    const size_t at = p.find(" N - ");
    p.replace(at + 1, 1, std::to_string(i + 1));
    out += p;
  }
  return out;
}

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

  std::vector<Run> runs;
  if (!haveInput || input == "-") {
    runs = ReadRuns(std::cin);
  } else {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      std::cerr << kTool << ": cannot read " << input << "\n";
      return 2;
    }
    runs = ReadRuns(in);
  }
  const std::string report = format == "--junit" ? JUnit(runs) : Tap(runs);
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

  int status = 0;
  for (const Run& run : runs) {
    if (run.problem != Problem::None) return 3;
    for (const Result& r : run.results) {
      if (r.verdict == Verdict::Fail) status = 1;
    }
  }
  return status;
}
