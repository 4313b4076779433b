// Arbitrary logs through logreport's reading and both reports, against a
// reading of the log of this file's own. The model splits the log into
// lines, finds the result lines by their colon-separated fields and the
// summaries by looking three lines ahead, and from that predicts the runs,
// their results, their other lines, their problems and the exit status.
// Both reports are then parsed back: the JUnit report as XML (well-formed,
// every character one that XML allows, the five entities only) whose
// suites, cases, verdicts, counts, texts and lines must be the model's;
// the TAP report as its plan, its numbered test points, their
// descriptions, directives and YAML blocks, likewise.
#include <stddef.h>
#include <stdint.h>

#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "LogReport.h"

namespace {

// ---- The model's reading of the log ----

enum class Verdict { Pass, Fail, Ignore };
// The order of the enumerators counts here and in Verdict: the entry point at the end compares
// both with logreport's values as plain numbers, so the two sides must list them alike.
enum class Problem { None, Truncated, Mismatch, Empty };

// All fields are text, so the line number is compared digit for digit as it was printed. detail is
// what follows the verdict without its one leading blank, and text is the whole log line, which
// the JUnit failure element must repeat.
struct Result {
  std::string file, line, name, detail, text;
  Verdict verdict = Verdict::Pass;
};

// What one summary closes, or what is left at the end of the log. Results and other lines each
// keep their log order, but how the two were interleaved is not kept.
struct Run {
  std::vector<Result> results;
  std::vector<std::string> other;
  Problem problem = Problem::None;
};

// Lines end at '\n', one '\r' before it dropped; no line after a last '\n'.
std::vector<std::string> SplitLines(const std::string& log) {
  std::vector<std::string> lines;
  size_t start = 0;
  // An empty log gives no lines, while "a\n\nb" gives "a", "" and "b". A last line without '\n'
  // counts too, and it also loses one trailing '\r'.
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(start, end - start);
    if (!line.empty() && line[line.size() - 1] == '\r') line.resize(line.size() - 1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Starts with one empty field, so n separators always give n + 1 fields: "" gives one empty field
// and "a::b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// A number as the framework prints a 16-bit line.
bool IsLine(const std::string& f) {
  // Five digits at most keep value far from overflow before the range test. "0" and "65535" pass;
  // "007" and "65536" do not.
  if (f.empty() || f.size() > 5 || (f[0] == '0' && f.size() > 1)) return false;
  unsigned long value = 0;
  for (char c : f) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (unsigned long)(c - '0');
  }
  return value < 65536;
}

// Puts back the colons that Split took out, so a path such as "C:/a.c" or a detail with colons in
// it comes out unchanged. An empty range gives "".
std::string Join(const std::vector<std::string>& f, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? ":" : "") + f[i];
  return out;
}

// path:line:name:VERDICT[detail], the path ending at the first place
// where the rest reads as a result.
bool ReadResult(const std::string& line, Result* r) {
  const std::vector<std::string> f = Split(line, ':');
  // Field i is the last one of the path. For "C:/a.c:12:test_x:FAIL: Expected 1", i = 0 fails
  // because "/a.c" is no line number; i = 1 fits and gives file "C:/a.c", line "12", name "test_x"
  // and detail "Expected 1".
  for (size_t i = 0; i + 3 < f.size(); ++i) {
    if (!IsLine(f[i + 1]) || f[i + 2].empty()) continue;
    const std::string& word = f[i + 3];
    const bool more = i + 4 < f.size();
    // A PASS with anything after it, even a lone colon, is no result at this place; the search
    // goes on to the right, and the line may end up among the other lines.
    if (word == "PASS" && more) continue;
    if (word != "PASS" && word != "FAIL" && word != "IGNORE") continue;
    r->file = Join(f, 0, i + 1);
    r->line = f[i + 1];
    r->name = f[i + 2];
    r->verdict = word == "PASS" ? Verdict::Pass : word == "FAIL" ? Verdict::Fail : Verdict::Ignore;
    r->detail = more ? Join(f, i + 4, f.size()) : "";
    // Only one blank goes: a detail of two blanks and "x" keeps one of them. "FAIL" and "FAIL:"
    // both end with an empty detail.
    if (!r->detail.empty() && r->detail[0] == ' ') r->detail.erase(0, 1);
    r->text = line;
    return true;
  }
  return false;
}

// A decimal number as printed: no sign, no leading zero, no overflow.
bool IsCount(const std::string& word, unsigned long* value) {
  if (word.empty() || (word[0] == '0' && word.size() > 1)) return false;
  unsigned long v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    // Tests for overflow before the multiplication. With a 32-bit long and v = 429496729, the
    // digit 5 still fits (4294967295), but for 6 the bound falls to 429496728 and the word is
    // refused.
    if (v > (~0ul - (unsigned long)(c - '0')) / 10) return false;
    v = v * 10 + (unsigned long)(c - '0');
  }
  *value = v;
  return true;
}

// "N Tests F Failures I Ignored", single blanks.
bool IsCounts(const std::string& line, unsigned long counts[3]) {
  // Two blanks in a row make an empty seventh word, so the size test alone refuses them. counts
  // may be partly written when the answer is false, so callers read it only after true.
  const std::vector<std::string> words = Split(line, ' ');
  return words.size() == 6 && words[1] == "Tests" && words[3] == "Failures" &&
         words[5] == "Ignored" && IsCount(words[0], &counts[0]) &&
         IsCount(words[2], &counts[1]) && IsCount(words[4], &counts[2]);
}

const std::string kRule(23, '-');

// Walks the lines once, gathering them into current until a complete summary closes it. What
// remains after the last summary is judged at the end, and a log without a single result gives one
// Empty run instead of the runs gathered.
std::vector<Run> ModelRuns(const std::string& log) {
  const std::vector<std::string> lines = SplitLines(log);
  std::vector<Run> runs;
  Run current;
  bool any = false;
  std::vector<std::string> all;  // every line but the results' and summaries' own
  for (size_t i = 0; i < lines.size(); ++i) {
    unsigned long counts[3];
    // All three lines must be there and fit. Otherwise the rule is an ordinary other line, and the
    // next line is looked at afresh.
    if (lines[i] == kRule && i + 2 < lines.size() && IsCounts(lines[i + 1], counts) &&
        (lines[i + 2] == "OK" || lines[i + 2] == "FAIL")) {
      unsigned long failed = 0, ignored = 0;
      for (const Result& r : current.results) {
        failed += r.verdict == Verdict::Fail;
        ignored += r.verdict == Verdict::Ignore;
      }
      // The counts are compared modulo 65536, so 65537 results agree with "1 Tests". The closing
      // word is held against the full number of failures: 65536 of them agree with "0 Failures"
      // only together with "FAIL".
      const bool agree = counts[0] == current.results.size() % 65536 &&
                         counts[1] == failed % 65536 && counts[2] == ignored % 65536 &&
                         (lines[i + 2] == "OK") == (failed == 0);
      if (!agree) current.problem = Problem::Mismatch;
      // Summary lines belong to no run's other lines. They are kept in all just for the case that
      // the whole log holds no result.
      for (size_t k = i; k < i + 3; ++k) all.push_back(lines[k]);
      runs.push_back(current);
      current = Run();
      // Together with the loop's own ++i this steps over the three lines of the summary.
      i += 2;
      continue;
    }
    Result r;
    if (ReadResult(lines[i], &r)) {
      current.results.push_back(r);
      any = true;
    } else {
      current.other.push_back(lines[i]);
      all.push_back(lines[i]);
    }
  }
  // Complete summaries do not help here: a log with nothing but "0 Tests" summaries is still one
  // Empty run, which holds every line, the summaries' included. So even an empty log gives one
  // run.
  if (!any) {
    Run empty;
    empty.other = all;
    empty.problem = Problem::Empty;
    return {empty};
  }
  // A summary cut short at the end: a rule, or a rule and its counts.
  const size_t n = lines.size();
  unsigned long counts[3];
  // A complete summary ends in "OK" or "FAIL", so it can't match either form. The lines of a cut
  // one were already put into current.other by the loop and stay there.
  const bool cutSummary =
      (n >= 1 && lines[n - 1] == kRule) ||
      (n >= 2 && lines[n - 2] == kRule && IsCounts(lines[n - 1], counts));
  // A cut summary makes a run of its own even without results before it; the reports then have no
  // file to name it by and call it by its number.
  if (!current.results.empty() || cutSummary) {
    current.problem = Problem::Truncated;
    runs.push_back(current);
  } else {
    // runs is not empty here: the log has a result and current has none, so a summary has closed a
    // run. Lines that trail after the last summary go to that run.
    for (const std::string& l : current.other) runs.back().other.push_back(l);
  }
  return runs;
}

// ---- The model's rules for the texts ----

// The code point of the valid UTF-8 sequence at text[at], with its
// length, or 0 for a byte that starts none.
size_t Sequence(const std::string& text, size_t at, uint32_t* code) {
  const unsigned char c = (unsigned char)text[at];
  // The lead byte gives the length, the first bits of the code and the smallest code that needs
  // this length. E2 82 AC starts with 2, becomes 0x82 and then 0x20AC, which is above 0x800 and so
  // valid.
  size_t length;
  uint32_t min;
  if (c < 0x80) {
    *code = c;
    return 1;
  } else if ((c >> 5) == 6) {
    length = 2, min = 0x80, *code = c & 0x1F;
  } else if ((c >> 4) == 14) {
    length = 3, min = 0x800, *code = c & 0x0F;
  } else if ((c >> 3) == 30) {
    length = 4, min = 0x10000, *code = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid, and this test keeps the loop
  // below within the text.
  if (at + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char d = (unsigned char)text[at + k];
    if ((d >> 6) != 2) return 0;
    *code = *code << 6 | (d & 0x3F);
  }
  // min refuses overlong forms: C0 AF decodes to 0x2F, which one byte can hold. Surrogates and
  // codes past the end of Unicode go as well. code may hold a value even then, so callers look at
  // the length first.
  if (*code < min || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) return 0;
  return length;
}

// What the reports may hold: no control character (C0, DEL, C1) and no
// non-character; XML allows all the rest.
bool Allowed(uint32_t code) {
  // Newline and tab are refused too, so a tab within a log line appears as \0x09. AllAllowed lets
  // newlines through by itself, since the reports are made of lines.
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return false;
  if (code >= 0xFDD0 && code <= 0xFDEF) return false;
  // Refuses the last two codes of every plane, such as 0xFFFE and 0x1FFFF.
  return (code & 0xFFFF) < 0xFFFE;
}

// A text as the reports show it: each byte that starts no allowed
// character as \0x and two hex digits.
std::string Shown(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size();) {
    uint32_t code;
    const size_t length = Sequence(text, i, &code);
    if (length != 0 && Allowed(code)) {
      out.append(text, i, length);
      i += length;
    } else {
      // Only one byte is taken, and the next one is tried afresh. U+0085, the bytes C2 85, is
      // valid but not allowed: C2 is written out first, then 85, which starts no sequence, giving
      // \0xC2\0x85.
      const unsigned char c = (unsigned char)text[i++];
      out += "\\0x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Every byte of text is part of an allowed character, or a newline.
bool AllAllowed(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    uint32_t code;
    const size_t length = Sequence(text, i, &code);
    if (length == 0 || (code != '\n' && !Allowed(code))) return false;
    i += length;
  }
  return true;
}

// ---- Checks ----

std::string s_log;  // the input, shown with a failed property

// Callers count on a failed check not coming back: they index children and lines right after
// checking how many there are, and XmlReader goes on as if the markup had fitted.
void Check(bool holds, const char* what, const std::string& expected, const std::string& actual) {
  if (!holds) {
    FuzzPropertyFailed(what, expected, actual + "\nlog: " + s_log);
  }
}

void CheckEqual(const char* what, const std::string& expected, const std::string& actual) {
  Check(expected == actual, what, expected, actual);
}

std::string Num(size_t n) { return std::to_string(n); }

// ---- The JUnit report, parsed back ----

struct Element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // values unescaped
  std::string text;                                             // unescaped
  std::vector<Element> children;

  // The answer points into attributes, so it holds only while the element lives unchanged. Null
  // means that the attribute is missing.
  const std::string* Attribute(const std::string& key) const {
    for (const auto& a : attributes) {
      if (a.first == key) return &a.second;
    }
    return nullptr;
  }
};

// A recursive reader for the plain XML that the report uses. Its methods share the position at,
// which moves only past accepted text. Comments, CDATA and further declarations are refused, since
// a name must follow '<'. xml is a reference, so the string must outlive the reader.
struct XmlReader {
  const std::string& xml;
  size_t at;

  void Fail(const char* what) { Check(false, what, "well-formed XML", xml.substr(at)); }
  bool Eat(const std::string& s) {
    // On a mismatch the position stays, so callers can try one token after another.
    if (xml.compare(at, s.size(), s) != 0) return false;
    at += s.size();
    return true;
  }
  bool IsNameChar(char c) {
    // Narrower than XML: a digit, '.' or ':' ends the name, and the token expected next then
    // fails.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
  }
  std::string Name() {
    const size_t start = at;
    while (at < xml.size() && IsNameChar(xml[at])) ++at;
    if (at == start) Fail("an XML name");
    return xml.substr(start, at - start);
  }
  // Character data up to stop, entities resolved; '<' and a bare '&' are
  // errors inside it, and so is '>' inside an attribute.
  std::string Data(char stop) {
    std::string out;
    // Stops on the stop character without taking it: Read steps over a closing quote itself and
    // still needs the '<' to tell an end tag from a child.
    while (at < xml.size() && xml[at] != stop) {
      const char c = xml[at];
      if (c == '<' || (stop == '"' && c == '>')) Fail("a markup character in text");
      if (c != '&') {
        out += c;
        ++at;
        continue;
      }
      static const std::pair<const char*, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool known = false;
      // Each entity is resolved once and its result not read again, so "&amp;lt;" becomes the text
      // "&lt;" and not '<'.
      for (const auto& e : kEntities) {
        if (Eat(e.first)) {
          out += e.second;
          known = true;
          break;
        }
      }
      if (!known) Fail("an entity other than the five of XML");
    }
    if (at >= xml.size()) Fail("text that never ends");
    return out;
  }
  Element Read() {
    Element e;
    if (!Eat("<")) Fail("an element");
    e.name = Name();
    for (;;) {
      if (Eat("/>")) return e;
      if (Eat(">")) break;
      if (!Eat(" ")) Fail("a blank before an attribute");
      const std::string key = Name();
      if (e.Attribute(key) != nullptr) Fail("an attribute given twice");
      if (!Eat("=\"")) Fail("an attribute's value");
      e.attributes.emplace_back(key, Data('"'));
      // Steps over the closing quote, at which Data stopped.
      ++at;
    }
    for (;;) {
      e.text += Data('<');
      // Tried before a child, because both begin with '<'. Text before, between and after the
      // children all runs together in e.text.
      if (Eat("</")) {
        if (Name() != e.name || !Eat(">")) Fail("the end of the element that is open");
        return e;
      }
      e.children.push_back(Read());
    }
  }
};

// For runs with a problem only; None would come out as "no results".
const char* ProblemName(Problem p) {
  return p == Problem::Truncated ? "truncated"
         : p == Problem::Mismatch ? "summary mismatch"
                                  : "no results";
}

// tests, failures, errors, skipped of a run, as the report counts them.
std::vector<size_t> Totals(const Run& run) {
  std::vector<size_t> t = {run.results.size(), 0, 0, 0};
  for (const Result& r : run.results) {
    t[1] += r.verdict == Verdict::Fail;
    t[3] += r.verdict == Verdict::Ignore;
  }
  // A problem is reported as one more test with an error. Three results with one failure in a
  // truncated run give 4, 1, 1, 0.
  if (run.problem != Problem::None) ++t[0], ++t[2];
  return t;
}

void CheckTotals(const Element& e, const std::vector<size_t>& t) {
  static const char* const kKeys[] = {"tests", "failures", "errors", "skipped"};
  for (size_t k = 0; k < 4; ++k) {
    const std::string* v = e.Attribute(kKeys[k]);
    CheckEqual(kKeys[k], Num(t[k]), v != nullptr ? *v : "(none)");
  }
}

// A missing attribute gives a text that says so, which then shows up as the actual value of the
// failed comparison.
std::string AttributeOf(const Element& e, const char* key) {
  const std::string* v = e.Attribute(key);
  return v != nullptr ? *v : "(no " + std::string(key) + ")";
}

void CheckJUnit(const std::string& xml, const std::vector<Run>& runs) {
  Check(AllAllowed(xml), "JUnit holds only characters that XML allows", "", xml);
  XmlReader reader{xml, 0};
  if (!reader.Eat("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) reader.Fail("the prolog");
  const Element top = reader.Read();
  // Exactly one newline may follow the root element, so a second root or stray text fails here.
  CheckEqual("JUnit ends after its root", "\n", xml.substr(reader.at));
  CheckEqual("root", "testsuites", top.name);
  std::vector<size_t> all(4, 0);
  for (const Run& run : runs) {
    const std::vector<size_t> t = Totals(run);
    for (size_t k = 0; k < 4; ++k) all[k] += t[k];
  }
  CheckTotals(top, all);
  CheckEqual("suites", Num(runs.size()), Num(top.children.size()));
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    const Element& suite = top.children[i];
    CheckEqual("suite", "testsuite", suite.name);
    // A suite is named after the file of its first result; a run without results gets its number,
    // counted from 1.
    const std::string suiteName =
        run.results.empty() ? "run " + Num(i + 1) : Shown(run.results[0].file);
    CheckEqual("suite name", suiteName, AttributeOf(suite, "name"));
    CheckTotals(suite, Totals(run));
    const size_t cases = run.results.size() + (run.problem != Problem::None);
    const size_t outs = run.other.empty() ? 0 : 1;
    // The order of the children is fixed: the results, then the problem's case, then system-out.
    // Checking their number first makes the indexing below valid.
    CheckEqual("children of a suite", Num(cases + outs), Num(suite.children.size()));
    for (size_t k = 0; k < run.results.size(); ++k) {
      const Result& r = run.results[k];
      const Element& c = suite.children[k];
      CheckEqual("case", "testcase", c.name);
      CheckEqual("case name", Shown(r.name), AttributeOf(c, "name"));
      CheckEqual("classname", Shown(r.file), AttributeOf(c, "classname"));
      CheckEqual("file", Shown(r.file), AttributeOf(c, "file"));
      CheckEqual("line", r.line, AttributeOf(c, "line"));
      if (r.verdict == Verdict::Pass) {
        CheckEqual("a passed case holds nothing", "0", Num(c.children.size()));
        continue;
      }
      CheckEqual("a failed or skipped case holds one element", "1", Num(c.children.size()));
      const Element& v = c.children[0];
      CheckEqual("verdict element", r.verdict == Verdict::Fail ? "failure" : "skipped", v.name);
      // An empty detail must still give a message, the fixed text "(no message)"; the TAP report
      // leaves the message out instead.
      CheckEqual("message", r.detail.empty() ? "(no message)" : Shown(r.detail),
                 AttributeOf(v, "message"));
      if (r.verdict == Verdict::Fail) CheckEqual("failure text", Shown(r.text), v.text);
    }
    if (run.problem != Problem::None) {
      const Element& c = suite.children[run.results.size()];
      CheckEqual("problem case", "(" + std::string(ProblemName(run.problem)) + ")",
                 AttributeOf(c, "name"));
      Check(c.children.size() == 1 && c.children[0].name == "error", "problem case error",
            "error", c.children.empty() ? "" : c.children[0].name);
      CheckEqual("error type", ProblemName(run.problem), AttributeOf(c.children[0], "type"));
    }
    if (outs != 0) {
      const Element& out = suite.children.back();
      CheckEqual("system-out", "system-out", out.name);
      std::string expected;
      // Shown is applied line by line, as it would turn the newlines between them into \0x0A.
      for (const std::string& l : run.other) expected += Shown(l) + "\n";
      CheckEqual("system-out text", expected, out.text);
    }
  }
}

// ---- The TAP report, parsed back ----

// A description with \\ and \# read back; false for a bare '#' or a
// backslash before anything else.
bool Unescaped(const std::string& text, std::string* out) {
  out->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#') return false;
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    // The backslash must have a partner, which the line below takes over unread: \# gives '#', and
    // a backslash at the very end is refused.
    if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '#')) return false;
    *out += text[++i];
  }
  return true;
}

// A YAML double-quoted scalar with \" and \\ read back.
bool Unquoted(const std::string& text, std::string* out) {
  out->clear();
  // The size test comes first because a single quote mark would count as both the opening and the
  // closing one.
  if (text.size() < 2 || text[0] != '"' || text.back() != '"') return false;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '"') return false;
    if (text[i] != '\\') {
      *out += text[i];
      continue;
    }
    // The character after the backslash must lie before the closing quote. In the four characters
    // "a\" the backslash would escape the closing quote itself, so the text is refused.
    if (i + 2 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return false;
    *out += text[++i];
  }
  return true;
}

void CheckTap(const std::string& tap, const std::vector<Run>& runs) {
  Check(AllAllowed(tap), "TAP holds only allowed characters", "", tap);
  const std::vector<std::string> lines = SplitLines(tap);
  // SplitLines drops the difference between a last line with and without its newline, so this is
  // checked on the raw report. The '\r' that it would also drop has been refused by AllAllowed
  // above.
  Check(!tap.empty() && tap.back() == '\n', "TAP ends with a newline", "", tap);
  size_t points = 0;
  for (const Run& run : runs) points += run.results.size() + (run.problem != Problem::None);
  Check(lines.size() >= 2, "TAP header", "two lines", tap);
  CheckEqual("TAP version", "TAP version 14", lines[0]);
  CheckEqual("TAP plan", "1.." + Num(points), lines[1]);
  // Reading starts after the version and the plan. number is not reset between runs, since the
  // plan covers the points of all of them.
  size_t at = 2, number = 0;
  auto next = [&](const char* what) -> const std::string& {
    Check(at < lines.size(), what, "a line", "the end of the report");
    return lines[at++];
  };
  // A failure's YAML block: its message when it has one, its location; a
  // problem's: a message of the report's own.
  auto yaml = [&](const std::string* message, const Result* r) {
    CheckEqual("YAML start", "  ---", next("YAML start"));
    // message is null whenever r is, so the test of r must come first. A failure with an empty
    // detail must have no message line at all.
    if (r == nullptr || !message->empty()) {
      const std::string& l = next("message");
      std::string text;
      Check(l.compare(0, 11, "  message: ") == 0 && Unquoted(l.substr(11), &text),
            "a quoted message", r != nullptr ? *message : "", l);
      // The wording of a problem's message is left open; it only has to be a well-formed quoted
      // scalar.
      if (r != nullptr) CheckEqual("message", *message, text);
    }
    if (r != nullptr) {
      CheckEqual("severity", "  severity: fail", next("severity"));
      CheckEqual("at", "  at:", next("at"));
      const std::string& f = next("file");
      std::string file;
      Check(f.compare(0, 10, "    file: ") == 0 && Unquoted(f.substr(10), &file), "a quoted file",
            Shown(r->file), f);
      CheckEqual("file", Shown(r->file), file);
      CheckEqual("line", "    line: " + r->line, next("line"));
    } else {
      CheckEqual("severity", "  severity: error", next("severity"));
    }
    CheckEqual("YAML end", "  ...", next("YAML end"));
  };
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    for (const Result& r : run.results) {
      const std::string& l = next("a test point");
      // An ignored test is an "ok" point, told from a passed one by its SKIP directive.
      const std::string head = (r.verdict == Verdict::Fail ? "not ok " : "ok ") + Num(++number) + " - ";
      Check(l.compare(0, head.size(), head) == 0, "test point", head, l);
      std::string description = l.substr(head.size());
      if (r.verdict == Verdict::Ignore) {
        // Searched before unescaping, while a '#' from a name still has its backslash: a name with
        // " # SKIP" in it reads " \# SKIP" here and is not taken for the directive.
        const size_t skip = description.find(" # SKIP");
        Check(skip != std::string::npos, "SKIP directive", " # SKIP", l);
        std::string reason;
        // The directive is 7 characters long, so a reason starts at skip + 8, after one blank.
        // With nothing behind the directive reason stays empty, which is right only for an empty
        // detail.
        if (skip + 7 < description.size()) {
          Check(description[skip + 7] == ' ' && Unescaped(description.substr(skip + 8), &reason),
                "skip reason", Shown(r.detail), l);
        }
        CheckEqual("skip reason", Shown(r.detail), reason);
        description.resize(skip);
      }
      std::string title;
      Check(Unescaped(description, &title), "an escaped description", "", l);
      CheckEqual("description", Shown(r.file + ":" + r.line + ":" + r.name), title);
      const std::string message = Shown(r.detail);
      if (r.verdict == Verdict::Fail) yaml(&message, &r);
    }
    if (run.problem != Problem::None) {
      const std::string& l = next("a problem's test point");
      const std::string name = run.results.empty() ? "run " + Num(i + 1) : run.results[0].file;
      const std::string head = "not ok " + Num(++number) + " - ";
      const std::string tail = " (" + std::string(ProblemName(run.problem)) + ")";
      std::string title;
      // The length test comes before the subtractions, which would wrap on a short line, and it
      // keeps head and tail from sharing characters.
      Check(l.compare(0, head.size(), head) == 0 && l.size() >= head.size() + tail.size() &&
                l.compare(l.size() - tail.size(), tail.size(), tail) == 0 &&
                Unescaped(l.substr(head.size(), l.size() - head.size() - tail.size()), &title),
            "problem point", head + "..." + tail, l);
      CheckEqual("problem point's name", Shown(name), title);
      yaml(nullptr, nullptr);
    }
  }
  // Every expected line has been taken by now, so any left over, such as a YAML block under a
  // passed test, shows up as a difference.
  CheckEqual("TAP ends after its points", Num(lines.size()), Num(at));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Set before anything else, since every failed check prints it.
  s_log.assign(reinterpret_cast<const char*>(data), size);
  const std::vector<Run> model = ModelRuns(s_log);

  std::istringstream in(s_log);
  const std::vector<logreport::Run> runs = logreport::ReadRuns(in);
  // Reading is compared field by field before the reports are looked at, so a later difference
  // comes from the writing of a report. This count also has to agree before runs is indexed.
  CheckEqual("runs", Num(model.size()), Num(runs.size()));
  int status = 0;
  for (size_t i = 0; i < model.size(); ++i) {
    const Run& m = model[i];
    const logreport::Run& r = runs[i];
    CheckEqual("problem", Num((size_t)m.problem), Num((size_t)r.problem));
    CheckEqual("results", Num(m.results.size()), Num(r.results.size()));
    for (size_t k = 0; k < m.results.size(); ++k) {
      const Result& e = m.results[k];
      const logreport::Result& a = r.results[k];
      CheckEqual("file", e.file, a.file);
      CheckEqual("line", e.line, a.line);
      CheckEqual("name", e.name, a.name);
      CheckEqual("verdict", Num((size_t)e.verdict), Num((size_t)a.verdict));
      CheckEqual("detail", e.detail, a.detail);
      // A failure raises only a status of 0, while a problem in any run sets 3 below. A failed
      // run, a truncated one and another failed one give 1, 3 and still 3.
      if (e.verdict == Verdict::Fail && status == 0) status = 1;
    }
    CheckEqual("other lines", Num(m.other.size()), Num(r.otherLines.size()));
    for (size_t k = 0; k < m.other.size(); ++k) CheckEqual("other line", m.other[k], r.otherLines[k]);
    if (m.problem != Problem::None) status = 3;
  }
  CheckEqual("exit status", Num((size_t)status), Num((size_t)logreport::ExitStatus(runs)));

  CheckJUnit(logreport::JUnit(runs), model);
  CheckTap(logreport::Tap(runs), model);
  return 0;
}
