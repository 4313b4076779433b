// Arbitrary logs through logreport's reading and both reports. Properties:
// every line of either report is printable as it stands (valid UTF-8, no
// control byte), the JUnit text opens no element but its own and uses no
// entity but the five of XML, the two reports hold the same number of test
// cases, TAP's plan counts its test points, and the exit status is 3
// exactly when a run has a problem.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "LogReport.h"

namespace {

void Require(bool holds) {
  if (!holds) abort();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool StartsWith(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Each '<' opens one of the report's own elements, each '&' an entity.
void RequireOwnMarkup(const std::string& xml) {
  static const char* const kElements[] = {
      "?xml ", "testsuites ", "/testsuites>", "testsuite ", "/testsuite>", "testcase ",
      "/testcase>", "failure ", "/failure>", "skipped", "error ", "system-out>",
      "/system-out>"};
  static const char* const kEntities[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
  for (size_t i = 0; i < xml.size(); ++i) {
    if (xml[i] == '<') {
      bool known = false;
      for (const char* e : kElements) known = known || StartsWith(xml, i + 1, e);
      Require(known);
    } else if (xml[i] == '&') {
      bool known = false;
      for (const char* e : kEntities) known = known || StartsWith(xml, i + 1, e);
      Require(known);
    }
  }
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::vector<logreport::Run> runs = logreport::ReadRuns(in);
  const std::string junit = logreport::JUnit(runs);
  const std::string tap = logreport::Tap(runs);

  for (const std::string* report : {&junit, &tap}) {
    for (const std::string& line : Lines(*report)) Require(logreport::Printable(line) == line);
  }
  RequireOwnMarkup(junit);

  size_t points = 0;
  for (const std::string& line : Lines(tap)) {
    if (StartsWith(line, 0, "ok ") || StartsWith(line, 0, "not ok ")) ++points;
  }
  Require(Count(junit, "<testcase ") == points);
  Require(Lines(tap).size() >= 2 && Lines(tap)[1] == "1.." + std::to_string(points));

  bool problem = false;
  for (const logreport::Run& run : runs) problem = problem || run.problem != logreport::Problem::None;
  Require((logreport::ExitStatus(runs) == 3) == problem);
  return 0;
}
