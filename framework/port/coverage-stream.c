/* Coverage on a bare-metal target: the code under test is compiled with
   -fprofile-info-section, so gcov keeps its counters in memory and puts a
   pointer to each object file's record in one section. After each test
   the run loop prints every record in the form of its .gcda file (GCC's
   __gcov_info_to_gcda), as framed lines of hexadecimal through the port's
   output, with no buffer: the state below and gcov's own few words are
   all the RAM it takes beyond the counters. */
#include <gcov.h>
#include <stddef.h>
#include <stdint.h>

#include "unity.h"
#include "unity_coverage.h"
#include "unity_port.h"

/* The linker names the bounds of a section whose name is an identifier
   (__start_ and __stop_ belong to it, hence the underscores). Weak: a
   program with nothing instrumented has no such section, and both are
   null. */
extern const struct gcov_info* const __start_blinkytest_gcov_info[] __attribute__((weak));
extern const struct gcov_info* const __stop_blinkytest_gcov_info[] __attribute__((weak));

/* Bytes on one data line: 96 hexadecimal digits. */
enum { CoverageBytesPerLine = 48 };

static const char* const CoverageFrame = "#BT-GCOV ";

static struct {
  uint32_t Dumps;  /* dumps so far in this run, the first is 1 */
  uint32_t Bytes;  /* of the file being printed */
  uint32_t Hash;   /* FNV-1a of those bytes */
  uint32_t Column; /* bytes on the data line being printed */
} CoverageStream;

static void CoveragePut(const char* text) {
  while (*text != '\0') UnityPortOutputChar(*text++);
}

/* Every line reaches the host before the next begins, so a run that dies
   later keeps the dumps before. */
static void CoverageLineEnd(void) {
  UnityPortOutputChar('\n');
  UnityPortOutputFlush();
}

static void CoveragePutHex(uint32_t value, int digits) {
  static const char hex[] = "0123456789abcdef";
  while (digits-- > 0) UnityPortOutputChar(hex[(value >> (4 * digits)) & 0xFu]);
}

static void CoverageFilename(const char* name, void* arg) {
  (void)arg;
  CoveragePut(CoverageFrame);
  CoveragePut("file ");
  CoveragePut(name == NULL ? "" : name);
  CoverageLineEnd();
}

static void CoverageData(const void* data, unsigned length, void* arg) {
  const uint8_t* bytes = (const uint8_t*)data;
  (void)arg;
  for (unsigned i = 0; i < length; ++i) {
    if (CoverageStream.Column == 0) {
      CoveragePut(CoverageFrame);
      CoveragePut("data ");
    }
    CoveragePutHex(bytes[i], 2);
    CoverageStream.Hash = (CoverageStream.Hash ^ bytes[i]) * 16777619u;
    ++CoverageStream.Bytes;
    if (++CoverageStream.Column == CoverageBytesPerLine) {
      CoverageLineEnd();
      CoverageStream.Column = 0;
    }
  }
}

/* gcov asks for memory only for value profiles, which --coverage does not
   make. */
static void* CoverageAllocate(unsigned length, void* arg) {
  (void)length;
  (void)arg;
  return NULL;
}

void UnityCoverageTestEnd(void) {
  const struct gcov_info* const* info = __start_blinkytest_gcov_info;
  uint32_t files = 0;
  if (info == NULL) return;
  ++CoverageStream.Dumps;
  CoveragePut(CoverageFrame);
  CoveragePut("begin ");
  UnityPrintNumberUnsigned(CoverageStream.Dumps);
  CoverageLineEnd();
  for (; info < __stop_blinkytest_gcov_info; ++info, ++files) {
    CoverageStream.Bytes = 0;
    CoverageStream.Hash = 2166136261u;
    CoverageStream.Column = 0;
    __gcov_info_to_gcda(*info, CoverageFilename, CoverageData, CoverageAllocate, NULL);
    if (CoverageStream.Column != 0) CoverageLineEnd();
    CoveragePut(CoverageFrame);
    CoveragePut("end ");
    UnityPrintNumberUnsigned(CoverageStream.Bytes);
    UnityPortOutputChar(' ');
    CoveragePutHex(CoverageStream.Hash, 8);
    CoverageLineEnd();
  }
  CoveragePut(CoverageFrame);
  CoveragePut("done ");
  UnityPrintNumberUnsigned(files);
  CoverageLineEnd();
}
