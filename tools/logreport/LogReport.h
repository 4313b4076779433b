// The reading and writing of logreport: result lines and summaries of
// test runs into runs, and runs into JUnit XML or TAP 14.
#ifndef TOOLS_LOGREPORT_H
#define TOOLS_LOGREPORT_H

#include <istream>
#include <string>
#include <vector>

namespace logreport {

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

// A result line, path:line:name:VERDICT[detail]: the first colon that is
// followed by a line number, a colon, a name without colons, a colon and a
// verdict ends the path, which may hold colons itself. The line number is
// one the framework prints: 0 to 65535 in decimal without a leading zero.
// False for any other line.
bool ParseResult(const std::string& text, Result* result);

// Splits a log into its runs; every line is read, none is refused. A run
// ends with its summary: the rule of 23 hyphens, "N Tests F Failures I
// Ignored" and OK or FAIL; a summary whose counts or verdict disagree with
// the run's results gives the problem Mismatch. A rule that the rest of a
// summary does not follow is an ordinary line. Results that the log ends
// before their summary make a last run with the problem Truncated; a log
// without any result line, summaries or not, gives one run with the
// problem Empty that holds all its lines. Lines after the last summary
// belong to the last run.
std::vector<Run> ReadRuns(std::istream& in);

// text with a control byte, or a byte that is no part of valid UTF-8, as
// a backslash, 0x and two upper-case hexadecimal digits, as the
// framework prints them. The bytes of a C1 control (U+0080 to U+009F) and
// of a non-character (U+FDD0 to U+FDEF, U+FFFE, U+FFFF and the last two of
// every plane) are escaped the same way, so that the text is always made of
// characters that XML allows.
std::string Printable(const std::string& text);

std::string JUnit(const std::vector<Run>& runs);
std::string Tap(const std::vector<Run>& runs);

// 3 when a run has a problem, else 1 when a test failed, else 0.
int ExitStatus(const std::vector<Run>& runs);

}  // namespace logreport

#endif  // TOOLS_LOGREPORT_H
