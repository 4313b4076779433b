// Which lines logreport takes as results, how it splits a log into runs,
// and which bytes it escapes; the whole reports are golden files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LogReport.h"

namespace {

using logreport::Problem;
using logreport::Result;
using logreport::Verdict;

// One input line and the fields expected from it. The fields after isResult are compared only when
// it is true; rows for refused lines fill them with empty strings and P.
struct Line {
  const char* text;
  bool isResult;
  const char* file;
  const char* line;
  const char* name;
  Verdict verdict;
  const char* detail;
};

// Calls ParseResult directly, without ReadRuns, which is why the row ending in '\r' is refused
// here although CRLF logs are read: the reader strips that byte first. In "a:012:b:3:t:PASS" the
// leading zero rules out 012 as a line number, so the path grows to "a:012:b". "12:00:01 uptime"
// fails because 00 is no line number and no colon follows 01.
TEST(LogReportParse, ResultLinesAndLinesThatOnlyLookLikeThem) {
  const Verdict P = Verdict::Pass, F = Verdict::Fail, I = Verdict::Ignore;
  const Line rows[] = {
      {"f.c:12:t:PASS", true, "f.c", "12", "t", P, ""},
      {"f.c:12:t:FAIL", true, "f.c", "12", "t", F, ""},
      {"f.c:12:t:FAIL: Expected 1 Was 0", true, "f.c", "12", "t", F, "Expected 1 Was 0"},
      {"f.c:12:t:FAIL:x", true, "f.c", "12", "t", F, "x"},
      {"f.c:12:t:FAIL: a: b:c", true, "f.c", "12", "t", F, "a: b:c"},
      {"f.c:12:t:IGNORE", true, "f.c", "12", "t", I, ""},
      {"f.c:12:t:IGNORE: no lamp", true, "f.c", "12", "t", I, "no lamp"},
      {"f.c:12:t:IGNORE:  two blanks", true, "f.c", "12", "t", I, " two blanks"},
      // The path may be empty (no source file set) or hold colons.
      {":12:t:PASS", true, "", "12", "t", P, ""},
      {"C:\\src\\f.c:7:t:PASS", true, "C:\\src\\f.c", "7", "t", P, ""},
      {"a:1:b:2:t:PASS", true, "a:1:b", "2", "t", P, ""},
      // The line is a 16-bit number as the framework prints it.
      {"f.c:0:t:PASS", true, "f.c", "0", "t", P, ""},
      {"f.c:65535:t:PASS", true, "f.c", "65535", "t", P, ""},
      {"a:012:b:3:t:PASS", true, "a:012:b", "3", "t", P, ""},
      // Not results: other verdict words, a --list line, a broken field.
      {"f.c:12:t:PASSED", false, "", "", "", P, ""},
      {"f.c:12:t:PASS ", false, "", "", "", P, ""},
      {"f.c:12:t:pass", false, "", "", "", P, ""},
      {"f.c:12:t:IGNORED", false, "", "", "", P, ""},
      {"f.c:12:t:FAIL\r", false, "", "", "", P, ""},
      {"f.c:12:t", false, "", "", "", P, ""},
      {"f.c:1x:t:PASS", false, "", "", "", P, ""},
      {"f.c::t:PASS", false, "", "", "", P, ""},
      {"f.c:012:t:PASS", false, "", "", "", P, ""},
      {"f.c:00:t:PASS", false, "", "", "", P, ""},
      {"f.c:65536:t:PASS", false, "", "", "", P, ""},
      {"f.c:18446744073709551617:t:FAIL", false, "", "", "", P, ""},
      {"f.c:12::PASS", false, "", "", "", P, ""},
      {"12:00:01 uptime", false, "", "", "", P, ""},
      {"-----------------------", false, "", "", "", P, ""},
      {"", false, "", "", "", P, ""},
  };
  for (const Line& row : rows) {
    // A fresh Result for each row, so no field can match through what an earlier row left behind.
    Result r;
    // ASSERT rather than EXPECT: after a wrong answer here the field comparisons would mean
    // nothing, so the test stops and prints the line.
    ASSERT_EQ(row.isResult, logreport::ParseResult(row.text, &r)) << row.text;
    if (!row.isResult) continue;
    // The expected side is a C string and the actual one a std::string, so the contents are
    // compared, not the addresses.
    EXPECT_EQ(row.file, r.file) << row.text;
    EXPECT_EQ(row.line, r.line) << row.text;
    EXPECT_EQ(row.name, r.name) << row.text;
    EXPECT_EQ(row.verdict, r.verdict) << row.text;
    EXPECT_EQ(row.detail, r.detail) << row.text;
    // The whole line has to survive as well, since the JUnit report prints it inside the failure
    // element.
    EXPECT_EQ(row.text, r.text);
  }
}

// A log and the runs it should give. resultsPerRun and problems run in parallel with one entry for
// each expected run, so a new row must give both the same length.
struct Log {
  const char* name;
  std::string text;
  std::vector<size_t> resultsPerRun;
  std::vector<Problem> problems;
};

// Holds its line end, unlike the constant of the same name in LogReport.cpp. The crlf row
// therefore cuts it to 23 characters with substr before it adds "\r\n".
const std::string kRule = "-----------------------\n";

// Covers the ways a summary can close a run, disagree with it or fail to be one. A summary without
// results gives Empty when the log holds nothing else, but no problem when another run has a
// result. Where noise follows the rule, the counts and OK after it are ordinary lines, so the run
// stays open and ends as Truncated, not Mismatch; the doubled blank in the counts has the same
// effect.
TEST(LogReportRuns, SummariesEndRunsAndWhatIsLeftOpenIsAnError) {
  const Problem N = Problem::None;
  const std::vector<Log> rows = {
      {"empty", "", {0}, {Problem::Empty}},
      {"noise only", "boot\nready\n", {0}, {Problem::Empty}},
      {"complete", "f:1:a:PASS\n" + kRule + "1 Tests 0 Failures 0 Ignored\nOK\n", {1}, {N}},
      {"no results, complete summary", kRule + "0 Tests 0 Failures 0 Ignored\nOK\n", {0},
       {Problem::Empty}},
      {"two summaries, no results",
       kRule + "0 Tests 0 Failures 0 Ignored\nOK\n" + kRule + "0 Tests 0 Failures 0 Ignored\nOK\n",
       {0}, {Problem::Empty}},
      {"an empty run beside a full one",
       kRule + "0 Tests 0 Failures 0 Ignored\nOK\nf:1:a:PASS\n" + kRule +
           "1 Tests 0 Failures 0 Ignored\nOK\n",
       {0, 1}, {N, N}},
      {"crlf", "f:1:a:PASS\r\n" + kRule.substr(0, 23) + "\r\n1 Tests 0 Failures 0 Ignored\r\nOK\r\n",
       {1}, {N}},
      {"two runs and trailing noise",
       "f:1:a:PASS\n" + kRule + "1 Tests 0 Failures 0 Ignored\nOK\n" + "g:2:b:FAIL\n" + kRule +
           "1 Tests 1 Failures 0 Ignored\nFAIL\nhalted\n",
       {1, 1}, {N, N}},
      {"no summary", "f:1:a:PASS\nf:2:b:PASS\n", {2}, {Problem::Truncated}},
      {"summary without verdict", "f:1:a:PASS\n" + kRule + "1 Tests 0 Failures 0 Ignored\n",
       {1}, {Problem::Truncated}},
      {"summary broken by a line", "f:1:a:PASS\n" + kRule + "noise\n1 Tests 0 Failures 0 Ignored\nOK\n",
       {1}, {Problem::Truncated}},
      {"counts not as printed", "f:1:a:PASS\n" + kRule + "1 Tests 0 Failures 0  Ignored\nOK\n",
       {1}, {Problem::Truncated}},
      {"complete then cut short",
       "f:1:a:PASS\n" + kRule + "1 Tests 0 Failures 0 Ignored\nOK\ng:2:b:PASS\n", {1, 1},
       {N, Problem::Truncated}},
      {"a test count too high", "f:1:a:PASS\n" + kRule + "2 Tests 0 Failures 0 Ignored\nOK\n",
       {1}, {Problem::Mismatch}},
      {"a failure not in the count", "f:1:a:FAIL\n" + kRule + "1 Tests 0 Failures 0 Ignored\nOK\n",
       {1}, {Problem::Mismatch}},
      {"an ignore not in the count", "f:1:a:IGNORE\n" + kRule + "1 Tests 0 Failures 0 Ignored\nOK\n",
       {1}, {Problem::Mismatch}},
      {"OK despite a failure", "f:1:a:FAIL\n" + kRule + "1 Tests 1 Failures 0 Ignored\nOK\n",
       {1}, {Problem::Mismatch}},
      {"FAIL without a failure", "f:1:a:PASS\n" + kRule + "1 Tests 0 Failures 0 Ignored\nFAIL\n",
       {1}, {Problem::Mismatch}},
  };
  for (const Log& row : rows) {
    std::istringstream in(row.text);
    const std::vector<logreport::Run> runs = logreport::ReadRuns(in);
    // Must stop the test on a difference, because the loop below indexes both expectation vectors
    // by the number of runs actually read.
    ASSERT_EQ(row.problems.size(), runs.size()) << row.name;
    for (size_t i = 0; i < runs.size(); ++i) {
      // The run's index goes into the message, as a row may expect more than one run.
      EXPECT_EQ(row.resultsPerRun[i], runs[i].results.size()) << row.name << ", run " << i;
      EXPECT_EQ(row.problems[i], runs[i].problem) << row.name << ", run " << i;
    }
  }
}

// Goes from log text to exit status through ReadRuns, so a change in how problems are found shows
// up here too. The fourth row pins the precedence: its first run is complete with a failure, which
// alone gives 1, but the open run after it raises the status to 3. The last row shows that a
// well-formed summary reading OK is still 3 when no result line came with it.
TEST(LogReportRuns, ExitStatusTellsAProblemFromAFailure) {
  const struct {
    std::string text;
    int status;
  } rows[] = {
      {"f:1:a:PASS\nf:2:b:IGNORE\n" + kRule + "2 Tests 0 Failures 1 Ignored\nOK\n", 0},
      {"f:1:a:FAIL\n" + kRule + "1 Tests 1 Failures 0 Ignored\nFAIL\n", 1},
      {"f:1:a:FAIL\n", 3},
      {"f:1:a:FAIL\n" + kRule + "1 Tests 1 Failures 0 Ignored\nFAIL\nf:2:b:PASS\n", 3},
      {"", 3},
      {kRule + "0 Tests 0 Failures 0 Ignored\nOK\n", 3},
  };
  for (const auto& row : rows) {
    std::istringstream in(row.text);
    EXPECT_EQ(row.status, logreport::ExitStatus(logreport::ReadRuns(in))) << row.text;
  }
}

// Pairs raw bytes with the expected text; in the out column "\\0x01" stands for five visible
// characters. Rows that must be escaped sit next to neighbours that must pass, such as U+FDEF and
// U+FDF0, or U+009F and U+00A0, so a limit that is off by one fails. F4 8F BF BF is well-formed
// UTF-8 and is escaped only because U+10FFFF is a non-character.
TEST(LogReportText, ControlBytesAndBrokenUtf8BecomeEscapes) {
  const struct {
    // std::string rather than a C string, since one row holds a zero byte: it is built with an
    // explicit length of 3, as otherwise the text would end after "a".
    std::string in;
    std::string out;
  } rows[] = {
      {"plain text: 1 < 2 & \"q\"", "plain text: 1 < 2 & \"q\""},
      {"\x01", "\\0x01"},
      {"\t", "\\0x09"},
      {"\x7f", "\\0x7F"},
      {std::string("a\0b", 3), "a\\0x00b"},
      {"\xC3\xA9", "\xC3\xA9"},                         // e acute
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},                 // euro sign
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},         // four bytes
      {"\xC3", "\\0xC3"},                               // cut short at the end
      {"\xC3(", "\\0xC3("},                             // cut short before ASCII
      {"\xE2\x82", "\\0xE2\\0x82"},
      {"\xC0\xAF", "\\0xC0\\0xAF"},                     // overlong
      {"\xE0\x80\xAF", "\\0xE0\\0x80\\0xAF"},           // overlong
      {"\xED\xA0\x80", "\\0xED\\0xA0\\0x80"},           // surrogate
      {"\xF4\x90\x80\x80", "\\0xF4\\0x90\\0x80\\0x80"}, // above U+10FFFF
      {"\xFF", "\\0xFF"},
      {"\x80", "\\0x80"},
      // Characters that XML does not allow, or that are no characters at all:
      // the non-characters and the C1 controls.
      {"\xEF\xBF\xBE", "\\0xEF\\0xBF\\0xBE"},          // U+FFFE
      {"\xEF\xBF\xBF", "\\0xEF\\0xBF\\0xBF"},          // U+FFFF
      {"\xEF\xB7\x90", "\\0xEF\\0xB7\\0x90"},          // U+FDD0
      {"\xEF\xB7\xAF", "\\0xEF\\0xB7\\0xAF"},          // U+FDEF
      {"\xF0\x9F\xBF\xBE", "\\0xF0\\0x9F\\0xBF\\0xBE"},  // U+1FFFE
      {"\xF4\x8F\xBF\xBF", "\\0xF4\\0x8F\\0xBF\\0xBF"},  // U+10FFFF
      {"\xC2\x80", "\\0xC2\\0x80"},                    // U+0080
      {"\xC2\x9F", "\\0xC2\\0x9F"},                    // U+009F
      // Their neighbours are characters.
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                 // U+FFFD
      {"\xEF\xB7\x8F", "\xEF\xB7\x8F"},                 // U+FDCF
      {"\xEF\xB7\xB0", "\xEF\xB7\xB0"},                 // U+FDF0
      {"\xF0\x9F\xBF\xBD", "\xF0\x9F\xBF\xBD"},         // U+1FFFD
      {"\xF4\x8F\xBF\xBD", "\xF4\x8F\xBF\xBD"},         // U+10FFFD
      {"\xC2\xA0", "\xC2\xA0"},                         // U+00A0
  };
  for (const auto& row : rows) {
    // Compares the complete output, so a sequence that is escaped only in part or loses a byte
    // fails too: a cut-off E2 82 has to give two escapes, one for each byte.
    EXPECT_EQ(row.out, logreport::Printable(row.in)) << row.in;
  }
}

}  // namespace
