// covlog's rules: which frames make a dump, which dump of a run counts,
// how runs add up, and the version checks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CovLog.h"

namespace {

using covlog::Bytes;

// A .gcda that GCC 12.2 wrote for one function with two edge counters:
// header (magic, version "B22*", stamp, checksum), the function record,
// then the counters as 64-bit values, low word first.
Bytes Gcda(uint32_t first, uint32_t second) {
  Bytes data = {0x61, 0x64, 0x63, 0x67, 0x2a, 0x32, 0x32, 0x42, 0xb7, 0xc4, 0xe9, 0xac,
                0xfc, 0x21, 0x4e, 0x64, 0x00, 0x00, 0x00, 0x01, 0x0c, 0x00, 0x00, 0x00,
                0x52, 0x71, 0xb9, 0x00, 0x22, 0xc8, 0x2a, 0x3b, 0x1c, 0xe2, 0x7c, 0xc2,
                0x00, 0x00, 0xa1, 0x01, 0x10, 0x00, 0x00, 0x00};
  for (uint32_t value : {first, 0u, second, 0u}) {
    for (int shift = 0; shift < 32; shift += 8) data.push_back(static_cast<uint8_t>(value >> shift));
  }
  return data;
}

// The same counters all zero, as GCC leaves them out: length -16.
Bytes GcdaZero() {
  Bytes data = Gcda(0, 0);
  data.resize(data.size() - 20);
  for (uint8_t byte : {0xf0, 0xff, 0xff, 0xff}) data.push_back(byte);
  return data;
}

// data with every 32-bit word's bytes reversed: the file a big-endian
// target writes.
Bytes Swapped(Bytes data) {
  for (size_t i = 0; i + 3 < data.size(); i += 4) {
    std::swap(data[i], data[i + 3]);
    std::swap(data[i + 1], data[i + 2]);
  }
  return data;
}

std::string Hex(const Bytes& data, size_t from, size_t to) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = from; i < to && i < data.size(); ++i) {
    text += digits[data[i] >> 4];
    text += digits[data[i] & 15];
  }
  return text;
}

// The frames of one file as the runner prints them: 48 bytes a line.
std::string FileFrames(const std::string& path, const Bytes& data) {
  std::string text = "#BT-GCOV file " + path + "\n";
  for (size_t at = 0; at < data.size(); at += 48) text += "#BT-GCOV data " + Hex(data, at, at + 48) + "\n";
  char end[64];
  std::snprintf(end, sizeof end, "#BT-GCOV end %zu %08x\n", data.size(), covlog::Fnv1a(data));
  return text + end;
}

std::string Dump(unsigned number, const std::string& path, const Bytes& data) {
  return "#BT-GCOV begin " + std::to_string(number) + "\n" + FileFrames(path, data) +
         "#BT-GCOV done 1\n";
}

covlog::Decoded DecodeText(const std::string& text) {
  std::istringstream in(text);
  return covlog::Decode(in);
}

TEST(CovLog, HashIsFnv1a) {
  EXPECT_EQ(0x811c9dc5u, covlog::Fnv1a({}));
  EXPECT_EQ(0xe40c292cu, covlog::Fnv1a({'a'}));
}

// The frames may stand after a prefix on their line and among other
// lines; the bytes come back whole.
TEST(CovLog, FramesAmongOtherLinesGiveTheFile) {
  struct Case {
    const char* name;
    std::string log;
  } cases[] = {
      {"plain", "boot\n" + Dump(1, "/b/m.gcda", Gcda(5, 1)) + "OK\n"},
      {"ctest prefix", [] {
         std::string log;
         std::istringstream lines(Dump(1, "/b/m.gcda", Gcda(5, 1)));
         for (std::string line; std::getline(lines, line);) log += "3: " + line + "\n";
         return log;
       }()},
      {"crlf", [] {
         std::string log;
         std::istringstream lines(Dump(1, "/b/m.gcda", Gcda(5, 1)));
         for (std::string line; std::getline(lines, line);) log += line + "\r\n";
         return log;
       }()},
  };
  for (const Case& c : cases) {
    const covlog::Decoded decoded = DecodeText(c.log);
    ASSERT_EQ(1u, decoded.files.size()) << c.name;
    EXPECT_EQ(Gcda(5, 1), decoded.files.at("/b/m.gcda")) << c.name;
    EXPECT_EQ(1u, decoded.runs) << c.name;
    EXPECT_EQ(0u, decoded.cutShort) << c.name;
    EXPECT_TRUE(decoded.notes.empty()) << c.name;
  }
}

// The counters of a run only grow: its last dump is the run, not a sum.
TEST(CovLog, LastDumpOfARunCounts) {
  const covlog::Decoded decoded =
      DecodeText(Dump(1, "/b/m.gcda", Gcda(1, 0)) + Dump(2, "/b/m.gcda", Gcda(2, 1)));
  EXPECT_EQ(Gcda(2, 1), decoded.files.at("/b/m.gcda"));
  EXPECT_EQ(2u, decoded.dumps);
  EXPECT_EQ(1u, decoded.runs);
}

// A dump that is cut short or damaged leaves the one before it.
TEST(CovLog, IncompleteDumpKeepsTheOneBefore) {
  const std::string first = Dump(1, "/b/m.gcda", Gcda(1, 0));
  const std::string second = Dump(2, "/b/m.gcda", Gcda(2, 1));
  const size_t data = second.find("#BT-GCOV data");
  std::string badHash = second;
  badHash.replace(badHash.find(" 64 ") + 4, 8, "00000000");
  std::string badDigit = second;
  badDigit[data + 14] = 'x';
  struct Case {
    const char* name;
    std::string log;
    unsigned cutShort;
  } cases[] = {
      {"log ends in the data", first + second.substr(0, data + 30), 1},
      {"log ends before done", first + second.substr(0, second.find("#BT-GCOV done")), 1},
      {"a data line lost", first + second.substr(0, data) + second.substr(second.find('\n', data) + 1), 0},
      {"hash differs", first + badHash, 0},
      {"not a hex digit", first + badDigit, 0},
      {"fewer files than done says", first + "#BT-GCOV begin 2\n#BT-GCOV done 1\n", 0},
  };
  for (const Case& c : cases) {
    const covlog::Decoded decoded = DecodeText(c.log);
    ASSERT_EQ(1u, decoded.files.size()) << c.name;
    EXPECT_EQ(Gcda(1, 0), decoded.files.at("/b/m.gcda")) << c.name;
    EXPECT_EQ(c.cutShort, decoded.cutShort) << c.name;
    EXPECT_FALSE(decoded.notes.empty()) << c.name;
  }
  // Nothing complete at all: no file.
  EXPECT_TRUE(DecodeText(second.substr(0, data)).files.empty());
  EXPECT_TRUE(DecodeText("src/T.cpp:3:test_a:PASS\n").files.empty());
}

// Each run starts at dump 1; the runs' counters add up, zero-compressed
// counters and a big-endian file too.
TEST(CovLog, RunsAddUp) {
  const covlog::Decoded decoded = DecodeText(
      Dump(1, "/b/m.gcda", Gcda(1, 0)) + Dump(2, "/b/m.gcda", Gcda(2, 1)) +
      Dump(1, "/b/m.gcda", Gcda(7, 0)) + Dump(1, "/b/m.gcda", GcdaZero()));
  EXPECT_EQ(3u, decoded.runs);
  EXPECT_EQ(Gcda(9, 1), decoded.files.at("/b/m.gcda"));

  Bytes big = Swapped(Gcda(1, 2));
  std::string why;
  ASSERT_TRUE(covlog::Merge(&big, Swapped(Gcda(3, 4)), &why)) << why;
  EXPECT_EQ(Swapped(Gcda(4, 6)), big);
}

TEST(CovLog, DataOfAnotherCompilationIsNotMerged) {
  Bytes stamp = Gcda(3, 3);
  stamp[8] ^= 1;
  Bytes function = Gcda(3, 3);
  function[24] ^= 1;
  Bytes fewer = Gcda(3, 3);
  fewer.resize(fewer.size() - 8);
  fewer[40] = 8;
  Bytes little = Gcda(1, 1);
  for (const Bytes& other : {stamp, function, fewer, Swapped(Gcda(3, 3)), Bytes{1, 2, 3, 4}}) {
    Bytes into = Gcda(1, 1);
    std::string why;
    EXPECT_FALSE(covlog::Merge(&into, other, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(little, into);
  }
  // In a log, the later run's file replaces the earlier one, with a note.
  const covlog::Decoded decoded =
      DecodeText(Dump(1, "/b/m.gcda", Gcda(1, 1)) + Dump(1, "/b/m.gcda", stamp));
  EXPECT_EQ(stamp, decoded.files.at("/b/m.gcda"));
  ASSERT_EQ(1u, decoded.notes.size());
  EXPECT_NE(std::string::npos, decoded.notes[0].find("the later run's data is kept"));
}

TEST(CovLog, Versions) {
  EXPECT_EQ("12.2", covlog::GcdaVersion(Gcda(0, 0)));
  EXPECT_EQ("12.2", covlog::GcdaVersion(Swapped(Gcda(0, 0))));
  EXPECT_EQ("", covlog::GcdaVersion(Bytes{1, 2, 3}));
  struct Case {
    const char* text;
    const char* version;
  } cases[] = {
      {"gcov (Debian 12.2.0-14+deb12u1) 12.2.0\nCopyright", "12.2"},
      {"gcov (15:12.2.rel1-1) 12.2.1 20221205\n", "12.2"},
      {"gcov (GCC) 9.4.0\n", "9.4"},
      {"LLVM (http://llvm.org/):\n  LLVM version 14.0.6\n", ""},
      {"gcov (x) twelve\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.version, covlog::GcovVersion(c.text)) << c.text;
}

}  // namespace
