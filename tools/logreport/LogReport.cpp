/*
 * Turns the text of a captured test log into Run records, then renders those records as one report
 * string or one exit status. ReadRuns drives the first half: it offers each line to the summary
 * check, then to ParseResult, and holds a closed run's counts against its results. JUnit, Tap and
 * ExitStatus form the second half; they take the finished vector by const reference and share no
 * changing state with the reader. Log text goes through Printable before the escaping of either
 * format, so neither writer has to deal with control bytes or broken UTF-8.
 */
#include "LogReport.h"

#include <cctype>
#include <cstdint>
#include <sstream>
#include <utility>

namespace logreport {
namespace {

// An empty range is no number, which is how "f.c::t:PASS" gets refused. The cast matters because
// isdigit is undefined for a negative char, and log bytes above 0x7F may be negative.
bool IsDigits(const std::string& text, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// A line as the framework prints a 16-bit line number: decimal, no
// leading zero.
bool IsLineNumber(const std::string& text, size_t from, size_t to) {
  // The limit of five digits comes before the conversion, so std::stoul never sees a number too
  // long for it and cannot throw. "0" passes, "00" and "012" do not.
  if (!IsDigits(text, from, to) || to - from > 5 || (text[from] == '0' && to - from > 1)) {
    return false;
  }
  // Five digits still reach 99999, so the value needs its own check: 65535 passes, 65536 fails.
  return std::stoul(text.substr(from, to - from)) <= 65535;
}

bool StartsWith(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The verdict field from at on; false when it is no verdict.
bool ParseVerdict(const std::string& text, size_t at, Result* result) {
  // The caller passes the position after a colon, which is at most text.size(); there substr gives
  // an empty string, which matches no verdict.
  const std::string rest = text.substr(at);
  for (const auto& [word, verdict] : {std::pair<const char*, Verdict>{"PASS", Verdict::Pass},
                                      {"FAIL", Verdict::Fail},
                                      {"IGNORE", Verdict::Ignore}}) {
    const std::string w = word;
    // The word must fill the whole field, so "PASSED" and "PASS " are no verdicts.
    if (rest == w) {
      result->verdict = verdict;
      return true;
    }
    // PASS carries no detail, so "PASS: x" is refused, while "FAIL:" alone is accepted with an
    // empty detail.
    if (verdict != Verdict::Pass && StartsWith(rest, 0, (w + ":").c_str())) {
      result->verdict = verdict;
      result->detail = rest.substr(w.size() + 1);
      // Just one blank belongs to the separator; "IGNORE:  two blanks" keeps " two blanks".
      if (!result->detail.empty() && result->detail[0] == ' ') result->detail.erase(0, 1);
      return true;
    }
  }
  return false;
}

}  // namespace

bool ParseResult(const std::string& text, Result* result) {
  for (size_t colon = text.find(':'); colon != std::string::npos;
       colon = text.find(':', colon + 1)) {
    const size_t lineEnd = text.find(':', colon + 1);
    // Without another colon no later start can succeed either, so the search ends here instead of
    // moving on.
    if (lineEnd == std::string::npos) return false;
    if (!IsLineNumber(text, colon + 1, lineEnd)) continue;
    const size_t nameEnd = text.find(':', lineEnd + 1);
    if (nameEnd == std::string::npos || nameEnd == lineEnd + 1) continue;
    // Fields are gathered in a local Result and copied out at the end, so a refused line leaves
    // the caller's object untouched.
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

namespace {

// "N Tests F Failures I Ignored"
bool ParseCounts(const std::string& text, unsigned long counts[3]) {
  // The stream only picks out the numbers; the form is checked by printing them again and
  // comparing with the input. That one comparison refuses other words, double blanks, signs and
  // leading zeros. On failure counts may already be overwritten, so it holds meaning only after
  // true.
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
  // A run of 65537 results is expected to print 1 test. The verdict is held against the printed
  // failure count, not against the failures found in the log.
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

}  // namespace

// A small state machine over the lines, in which the size of held is the state: 0 outside a
// summary, 1 after the rule, 2 after the counts. A line that does not continue the summary sends
// the held lines back to the ordinary ones and is then examined afresh, so it may itself be a
// result or a new rule.
std::vector<Run> ReadRuns(std::istream& in) {
  std::vector<Run> runs;
  Run current;
  bool open = false;  // current has a result line
  std::vector<std::string> held;  // summary lines read so far
  unsigned long counts[3] = {0, 0, 0};
  bool anyResult = false;
  std::vector<std::string> withoutResults;  // the lines of the runs without a result
  std::string text;
  while (std::getline(in, text)) {
    // getline leaves the '\r' of a CRLF log in place; it has to go before any comparison, since
    // the rule, the counts and the verdicts must match exactly.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (held.size() == 1) {
      if (ParseCounts(text, counts)) {
        held.push_back(text);
        continue;
      }
    } else if (held.size() == 2 && (text == "OK" || text == "FAIL")) {
      // counts was filled by the line before: held reaches two entries only after ParseCounts
      // succeeded.
      CheckSummary(&current, counts, text);
      anyResult = anyResult || open;
      // A closed run without results is still stored, as it may stand beside a full one. Its lines
      // are also copied, summary included and in log order, in case the whole log turns out to
      // hold no result.
      if (!open) {
        withoutResults.insert(withoutResults.end(), current.otherLines.begin(),
                              current.otherLines.end());
        withoutResults.insert(withoutResults.end(), held.begin(), held.end());
        withoutResults.push_back(text);
      }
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
  // The log ended inside a possible summary. held is copied but not cleared, because the choice
  // below still tests it.
  for (const std::string& h : held) current.otherLines.push_back(h);
  // anyResult speaks for the closed runs, open for the last one. When both this test and the next
  // fail, some closed run had a result, so runs is not empty and runs.back() in the last branch is
  // valid.
  if (!anyResult && !open) {
    // Summaries alone are no test run: the whole log is one run without results.
    withoutResults.insert(withoutResults.end(), current.otherLines.begin(),
                          current.otherLines.end());
    // Drops the stored empty runs too: a log of two "0 Tests" summaries becomes one run with the
    // problem Empty, not two without a problem.
    runs.clear();
    current = Run();
    current.otherLines = std::move(withoutResults);
    current.problem = Problem::Empty;
    current.problemText = "the log holds no result line";
    runs.push_back(current);
  } else if (open || !held.empty()) {
    current.problem = Problem::Truncated;
    current.problemText =
        "the log ends before the run's summary: the program stopped, crashed or was reset "
        "after its last result line";
    runs.push_back(current);
  } else {
    // What a board prints after its last summary ("halted") stays with
    // that run.
    for (std::string& l : current.otherLines) runs.back().otherLines.push_back(std::move(l));
  }
  return runs;
}

// Copies printable ASCII, and otherwise tries to decode one UTF-8 sequence at i. A valid sequence
// is copied whole; a bad one costs a single escaped byte, and the byte after it is judged anew, so
// 0xC3 followed by "(" gives "\0xC3(".
std::string Printable(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  auto escape = [&](unsigned char c) {
    out += "\\0x";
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
    // Length stays 0 for a stray continuation byte, for 0xC0 and 0xC1, which could only start
    // overlong forms, and for 0xF5 upwards; all of these are escaped.
    size_t length = 0;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    if (c >= 0xE0 && c <= 0xEF) length = 3;
    if (c >= 0xF0 && c <= 0xF4) length = 4;
    // The length check must come first, as it keeps the loop from reading past the end of a
    // sequence that is cut short.
    bool valid = length != 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (valid && length >= 3) {
      // No overlong form, no surrogate, nothing above U+10FFFF.
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      // The second byte alone decides these cases: E0 80 AF would spell U+002F in three bytes, ED
      // A0 80 is U+D800, and F4 90 80 80 is U+110000.
      valid = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0) &&
              !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
    }
    if (valid) {
      // Neither a C1 control nor a non-character (U+FDD0 to U+FDEF and the
      // last two code points of every plane), which XML leaves out or forbids.
      uint32_t code = c & (0x7F >> length);
      // The mask above leaves 5, 4 or 3 payload bits of the lead byte, and each further byte adds
      // six. E2 82 AC goes 0x2, 0x82, 0x20AC.
      for (size_t k = 1; k < length; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
      // The mask 0xFFFE ignores the plane and the lowest bit, so one test catches U+FFFE, U+FFFF,
      // U+1FFFE and their like.
      valid = code > 0x9F && !(code >= 0xFDD0 && code <= 0xFDEF) && (code & 0xFFFE) != 0xFFFE;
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

namespace {

// Entities are added after Printable has run. Working by char is fine for UTF-8, since no byte of
// a longer sequence equals an ASCII character. Quotes are replaced too, so the result fits
// attributes as well as element text.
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

// A run's problem counts as one more test and one error, because JUnit writes a testcase of its
// own for it. A lone FAIL line without a summary gives tests 2, failures 1, errors 1.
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
  // The position is needed only when there is no result to take a file from; index 0 reads "run
  // 1".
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

}  // namespace

// Adds up the totals in a pass of its own, since the root element carries them ahead of the
// suites.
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
      // The line number goes in without escaping: ParseResult lets nothing but digits into it.
      out += "    <testcase name=\"" + Xml(r.name) + "\" classname=\"" + Xml(r.file) +
             "\" file=\"" + Xml(r.file) + "\" line=\"" + r.line + "\"";
      if (r.verdict == Verdict::Pass) {
        out += "/>\n";
        continue;
      }
      out += ">\n";
      // An empty detail leaves the attribute out altogether.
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
      // The line break is added outside Xml, which would turn it into "\0x0A".
      for (const std::string& l : run.otherLines) out += Xml(l) + "\n";
      out += "</system-out>\n";
    }
    out += "  </testsuite>\n";
  }
  out += "</testsuites>\n";
  return out;
}

namespace {

// A TAP description: # and backslash escaped.
std::string TapText(const std::string& text) {
  std::string out;
  // An unescaped # in a test name could be read as a directive such as SKIP. Backslashes made by
  // Printable are doubled as well, so a tab ends up as "\\0x09" and reads back as "\0x09".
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

}  // namespace

// The plan line with the number of points comes first, so the points are collected before any
// output, with the letter N where their number will go.
std::string Tap(const std::vector<Run>& runs) {
  std::vector<std::string> points;
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    for (const Result& r : run.results) {
      const std::string title = TapText(r.file + ":" + r.line + ":" + r.name);
      if (r.verdict == Verdict::Pass) {
        points.push_back("ok N - " + title + "\n");
      } else if (r.verdict == Verdict::Ignore) {
        // The # of the directive is added after escaping; passed through TapText it would become
        // plain description.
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
      // The problem becomes a failing point after the run's own results, so a cut-off run whose
      // tests all passed still fails in the report.
      points.push_back("not ok N - " + TapText(SuiteName(run, i)) + " (" +
                       ProblemName(run.problem) + ")\n  ---\n  message: " +
                       Yaml(run.problemText) + "\n  severity: error\n  ...\n");
    }
  }
  std::string out = "TAP version 14\n1.." + std::to_string(points.size()) + "\n";
  for (size_t i = 0; i < points.size(); ++i) {
    std::string p = points[i];
    // The first match is the placeholder, because only "ok" or "not ok" stands before it; a title
    // holding " N - " itself comes later and stays as it is. The second point "not ok N - f:1:a"
    // becomes "not ok 2 - f:1:a".
    const size_t at = p.find(" N - ");
    p.replace(at + 1, 1, std::to_string(i + 1));
    out += p;
  }
  return out;
}

// A problem in any run outranks failures, so a failure only sets status and the loop goes on: a
// later run may still turn 1 into 3.
int ExitStatus(const std::vector<Run>& runs) {
  int status = 0;
  for (const Run& run : runs) {
    if (run.problem != Problem::None) return 3;
    for (const Result& r : run.results) {
      if (r.verdict == Verdict::Fail) status = 1;
    }
  }
  return status;
}

}  // namespace logreport
