// The reading of covlog: the coverage frames that a bare-metal runner
// prints after each test, back into the .gcda files that gcov reads.
//
// A dump is, each on a line of its own (anything may stand before the
// frame on its line, such as CTest's "1: " or a capture's time stamp):
//   #BT-GCOV begin <n>               the n-th dump of the run, from 1
//   #BT-GCOV file <path>             one per object file, its .gcda path,
//   #BT-GCOV data <hex>...             its bytes as hexadecimal digits,
//   #BT-GCOV end <bytes> <fnv1a>       their count and 32-bit FNV-1a hash
//   #BT-GCOV done <files>            the number of files in the dump
// The counters only grow during a run, so the last complete dump of a run
// holds all of it; a dump begun again at 1 starts another run, whose
// counters add to those of the runs before.
#ifndef TOOLS_COVLOG_H
#define TOOLS_COVLOG_H

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace covlog {

using Bytes = std::vector<uint8_t>;

struct Decoded {
  std::map<std::string, Bytes> files;  // .gcda path -> contents
  unsigned runs = 0;                   // runs with a complete dump
  unsigned dumps = 0;                  // complete dumps read
  unsigned cutShort = 0;               // runs whose last dump is incomplete
  std::vector<std::string> notes;      // what was dropped, and why
};

// Reads every dump of a log; lines without a frame are skipped.
Decoded Decode(std::istream& in);

// The FNV-1a hash of data, as the runner computes it.
uint32_t Fnv1a(const Bytes& data);

// Adds the counters of more to those of into, when both are .gcda data of
// the same compilation (header and records alike but for the counter
// values). False, into unchanged and why set, otherwise.
bool Merge(Bytes* into, const Bytes& more, std::string* why);

// "12.2" for the version word of a .gcda (GCC 12.2 writes "B22*"); empty
// when data is no .gcda.
std::string GcdaVersion(const Bytes& data);

// "12.2" from the first line of `gcov --version`, "gcov (<package>)
// 12.2.1 ..."; empty when the text has no such line.
std::string GcovVersion(const std::string& versionText);

}  // namespace covlog

#endif  // TOOLS_COVLOG_H
