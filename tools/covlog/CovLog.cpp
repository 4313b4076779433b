/*
 * Decode feeds a log line by line to a Reader, a state machine that rebuilds files from frames,
 * keeps the newest complete dump of the current run and folds it into the result when the run
 * ends. Folding two runs goes through Merge, which walks both .gcda images in step and adds their
 * edge counters. Damage inside a dump costs that dump and leaves a note; it does not stop the
 * decoding. GcdaVersion and GcovVersion bring two notations to the same major.minor text, so that
 * a caller can compare them.
 */
#include "CovLog.h"

#include <cstdlib>
#include <utility>

namespace covlog {

namespace {

const std::string kFrame = "#BT-GCOV ";

// The dump being read and the last complete one of the run in progress.
struct Reader {
  Decoded result;
  std::map<std::string, Bytes> lastComplete;  // of the run in progress
  // 0 while the run has no complete dump.
  unsigned lastNumber = 0;                    // its number in the run
  bool haveRun = false;
  bool inDump = false;
  bool broken = false;  // the dump in progress lost a line
  unsigned number = 0;
  std::map<std::string, Bytes> dump;
  bool inFile = false;
  std::string path;
  Bytes bytes;

  void Note(const std::string& text) { result.notes.push_back(text); }

  // Adds the last complete dump of the run in progress to the result.
  void EndRun() {
    // Must come before the reset below: the note depends on lastComplete and lastNumber.
    if (inDump) {
      ++result.cutShort;
      Note(lastComplete.empty() ? "a dump is cut short and the run has no complete one"
                                : "the last dump is cut short; dump " +
                                      std::to_string(lastNumber) + " of its run is kept");
    }
    inDump = false;
    if (!lastComplete.empty()) ++result.runs;
    for (auto& [file, data] : lastComplete) {
      auto found = result.files.find(file);
      std::string why;
      if (found == result.files.end()) {
        result.files.emplace(file, std::move(data));
      } else if (!Merge(&found->second, data, &why)) {
        Note(file + ": " + why + "; the later run's data is kept");
        found->second = std::move(data);
      }
    }
    lastComplete.clear();
    lastNumber = 0;
    haveRun = false;
  }

  void Begin(unsigned n) {
    // A number not above the last complete one means the target restarted: after complete dumps 1
    // and 2, another 2 opens a new run. The test for 1 is needed when the earlier dump 1 never
    // completed, since lastNumber is then still 0.
    if (!haveRun || n <= lastNumber || n == 1) {
      EndRun();
    } else if (inDump) {
      // The run goes on, so this is not counted in cutShort. The note needs the old number, hence
      // its place before the assignment.
      Note("dump " + std::to_string(number) + " has no end and is dropped");
    }
    haveRun = true;
    inDump = true;
    broken = false;
    number = n;
    dump.clear();
    inFile = false;
  }

  void File(const std::string& name) {
    if (!inDump) return Note("a file outside a dump is dropped: " + name);
    // A file frame while another file is open means that the end frame between them was lost.
    if (inFile || name.empty()) broken = true;
    inFile = true;
    path = name;
    bytes.clear();
  }

  void Data(const std::string& hex) {
    if (!inDump || !inFile || hex.size() % 2 != 0) {
      broken = true;
      return;
    }
    for (size_t i = 0; i < hex.size(); i += 2) {
      char* end = nullptr;
      const std::string pair = hex.substr(i, 2);
      const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
      // strtoul stops at the first character that is no hex digit: for "4x" end lies one past the
      // start, not two, and the dump is given up.
      if (end != pair.c_str() + 2) {
        broken = true;
        return;
      }
      bytes.push_back(static_cast<uint8_t>(value));
    }
  }

  void End(const std::string& args) {
    char* end = nullptr;
    const unsigned long count = std::strtoul(args.c_str(), &end, 10);
    // The first strtoul stops at the space after the count, and this one goes on from there.
    const unsigned long hash = std::strtoul(end, nullptr, 16);
    if (!inDump || !inFile || count != bytes.size() || hash != Fnv1a(bytes)) {
      if (inDump) Note("dump " + std::to_string(number) + ": " + path + " arrived damaged");
      broken = true;
    } else {
      // Only bytes whose count and hash agree get here. A path sent twice takes one entry, so the
      // total in the done frame would not match.
      dump[path] = bytes;
    }
    inFile = false;
  }

  void Done(unsigned files) {
    if (!inDump) return;
    inDump = false;
    // The file count catches what broken cannot: a file whose frames were all lost leaves no other
    // trace.
    if (broken || inFile || files != dump.size()) {
      Note("dump " + std::to_string(number) + " is incomplete and is dropped");
      return;
    }
    // Replaces the dump before it rather than adding to it. A dropped dump returns earlier and so
    // leaves lastComplete and lastNumber alone; if 3 is dropped after 2, the kept dump is still 2.
    lastComplete = std::move(dump);
    lastNumber = number;
    ++result.dumps;
  }

  void Line(std::string text) {
    const size_t at = text.find(kFrame);
    if (at == std::string::npos) return;
    text.erase(0, at + kFrame.size());
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
    const size_t space = text.find(' ');
    const std::string word = text.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : text.substr(space + 1);
    // Used by begin and done only; text without leading digits gives 0.
    const unsigned long number = std::strtoul(rest.c_str(), nullptr, 10);
    if (word == "begin") {
      Begin(static_cast<unsigned>(number));
    } else if (word == "file") {
      File(rest);
    } else if (word == "data") {
      Data(rest);
    } else if (word == "end") {
      End(rest);
    } else if (word == "done") {
      Done(static_cast<unsigned>(number));
    } else if (inDump) {
      // An unknown word inside a dump is taken for a garbled frame, which may have carried data.
      broken = true;
    }
  }
};

// A word of data in the file's byte order, which its magic number gives.
struct Words {
  // A reference, so the vector must outlive this view and keep its size while it is read.
  const Bytes& data;
  bool big;
  size_t Count() const { return data.size() / 4; }
  uint32_t At(size_t i) const {
    // No range check here: callers keep i below Count().
    const uint8_t* p = &data[i * 4];
    return big ? (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]
               : (uint32_t)p[3] << 24 | (uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0];
  }
};

const uint32_t kMagic = 0x67636461;  // "gcda"
const uint32_t kArcs = 0x01a10000;   // the edge counters, added on merge
const size_t kHeaderWords = 4;       // magic, version, stamp, checksum

// The byte order of a .gcda; false for data that is none.
bool ByteOrder(const Bytes& data, bool* big) {
  // Once this holds, the four header words can be read without further checks.
  if (data.size() < kHeaderWords * 4 || data.size() % 4 != 0) return false;
  const Words le{data, false};
  const Words be{data, true};
  if (le.At(0) == kMagic) {
    *big = false;
    return true;
  }
  if (be.At(0) == kMagic) {
    *big = true;
    return true;
  }
  return false;
}

// The counters of a record whose tag is kArcs: a negative length is that
// many bytes of zero counters, which GCC leaves out of the file.
bool ReadCounters(const Words& w, size_t* at, uint32_t length, std::vector<uint64_t>* counters) {
  const int32_t signedLength = static_cast<int32_t>(length);
  if (signedLength < 0) {
    // A length of -16 gives two zero counters and consumes no words, so *at stays. Widening to 64
    // bits first keeps the negation of the lowest 32-bit value from overflowing.
    counters->assign(static_cast<size_t>(-(int64_t)signedLength) / 8, 0);
    return true;
  }
  // length is in bytes: 8 to a counter, 4 to a word.
  if (length % 8 != 0 || *at + length / 4 > w.Count()) return false;
  counters->clear();
  for (uint32_t i = 0; i < length / 8; ++i) {
    // The low word comes first in either byte order; only the bytes within a word differ.
    counters->push_back((uint64_t)w.At(*at + 1) << 32 | w.At(*at));
    *at += 2;
  }
  return true;
}

void PutWord(Bytes* out, uint32_t word, bool big) {
  for (int i = 0; i < 4; ++i) {
    const int shift = big ? 24 - 8 * i : 8 * i;
    out->push_back(static_cast<uint8_t>(word >> shift));
  }
}

}  // namespace

Decoded Decode(std::istream& in) {
  Reader reader;
  std::string line;
  while (std::getline(in, line)) reader.Line(line);
  // No frame marks the end of a run, so the last one is closed here, at the end of the log.
  reader.EndRun();
  return std::move(reader.result);
}

uint32_t Fnv1a(const Bytes& data) {
  uint32_t hash = 2166136261u;
  // The unsigned 32-bit product wraps, which is the modulus FNV-1a asks for. Empty data gives the
  // starting value.
  for (uint8_t byte : data) hash = (hash ^ byte) * 16777619u;
  return hash;
}

bool Merge(Bytes* into, const Bytes& more, std::string* why) {
  bool big = false;
  bool bigMore = false;
  if (!ByteOrder(*into, &big) || !ByteOrder(more, &bigMore) || big != bigMore) {
    *why = "not .gcda data of one byte order";
    return false;
  }
  const Words a{*into, big};
  const Words b{more, big};
  // Starts at 1 because ByteOrder has already matched the magic word.
  for (size_t i = 1; i < kHeaderWords; ++i) {
    if (a.At(i) != b.At(i)) {
      *why = "built by another compilation";
      return false;
    }
  }
  // The result grows in a separate buffer, so a refusal at any later record leaves into unchanged.
  Bytes merged(into->begin(), into->begin() + kHeaderWords * 4);
  size_t i = kHeaderWords;
  size_t j = kHeaderWords;
  while (i < a.Count() || j < b.Count()) {
    // The loop runs while either side has words left, so a surplus record on one side fails here
    // instead of being ignored.
    if (i + 2 > a.Count() || j + 2 > b.Count() || a.At(i) != b.At(j)) {
      *why = "records differ";
      return false;
    }
    const uint32_t tag = a.At(i);
    const uint32_t lengthA = a.At(i + 1);
    const uint32_t lengthB = b.At(j + 1);
    i += 2;
    j += 2;
    if (tag == kArcs) {
      std::vector<uint64_t> countersA;
      std::vector<uint64_t> countersB;
      // The raw lengths may differ, as -16 and 16 both stand for two counters; only the numbers of
      // counters must agree.
      if (!ReadCounters(a, &i, lengthA, &countersA) || !ReadCounters(b, &j, lengthB, &countersB) ||
          countersA.size() != countersB.size()) {
        *why = "counters differ in number";
        return false;
      }
      PutWord(&merged, tag, big);
      // Always the full length, even when both inputs left their zeros out.
      PutWord(&merged, static_cast<uint32_t>(countersA.size() * 8), big);
      for (size_t k = 0; k < countersA.size(); ++k) {
        const uint64_t sum = countersA[k] + countersB[k];
        PutWord(&merged, static_cast<uint32_t>(sum), big);
        PutWord(&merged, static_cast<uint32_t>(sum >> 32), big);
      }
      continue;
    }
    // Any other record (a function's identity) must be the same in both;
    // counters of other kinds do not add up, so they refuse the merge.
    if ((tag & 0xff000000u) == 0x01000000u && tag != 0x01000000u) {
      *why = "counters of a kind that does not add up";
      return false;
    }
    // The bounds are checked on both sides before the copy below reads any word.
    if (lengthA != lengthB || lengthA % 4 != 0 || i + lengthA / 4 > a.Count() ||
        j + lengthB / 4 > b.Count()) {
      *why = "records differ";
      return false;
    }
    PutWord(&merged, tag, big);
    PutWord(&merged, lengthA, big);
    for (uint32_t k = 0; k < lengthA / 4; ++k) {
      if (a.At(i + k) != b.At(j + k)) {
        *why = "records differ";
        return false;
      }
      PutWord(&merged, a.At(i + k), big);
    }
    i += lengthA / 4;
    j += lengthB / 4;
  }
  *into = std::move(merged);
  return true;
}

std::string GcdaVersion(const Bytes& data) {
  bool big = false;
  if (!ByteOrder(data, &big)) return "";
  const uint32_t word = Words{data, big}.At(1);
  // Four characters, most significant first: the major version's tens as
  // a letter from A, its units and the minor version as digits, a status.
  const char tens = static_cast<char>(word >> 24);
  const char units = static_cast<char>(word >> 16);
  const char minor = static_cast<char>(word >> 8);
  if (tens < 'A' || tens > 'Z' || units < '0' || units > '9' || minor < '0' || minor > '9') {
    return "";
  }
  // For "B22*", B gives 1 and the first 2 the units, so 12, then minor 2: "12.2". "A94*" gives
  // "9.4".
  return std::to_string((tens - 'A') * 10 + (units - '0')) + "." + std::string(1, minor);
}

std::string GcovVersion(const std::string& versionText) {
  const std::string first = versionText.substr(0, versionText.find('\n'));
  if (first.compare(0, 4, "gcov") != 0) return "";
  // The last ") " is taken, so parentheses within the package name do no harm.
  const size_t close = first.rfind(") ");
  if (close == std::string::npos) return "";
  const std::string rest = first.substr(close + 2);
  const size_t dot = rest.find('.');
  if (dot == std::string::npos || dot == 0) return "";
  size_t end = dot + 1;
  while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
  if (end == dot + 1) return "";
  for (size_t k = 0; k < dot; ++k) {
    if (rest[k] < '0' || rest[k] > '9') return "";
  }
  // Stops after the minor digits: "12.2.1 20221205" gives "12.2", the form GcdaVersion returns.
  return rest.substr(0, end);
}

}  // namespace covlog
