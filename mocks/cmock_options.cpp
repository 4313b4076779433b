#include "cmock_options.h"

#include <stddef.h>
#include <string.h>

#include "cmock.h"

static const char* const CMock_OutOfMemory =
    "CMock has run out of memory. Please allocate more.";

/* The longest out-of-memory report: the text, two 10-digit numbers, the
   words around them and the terminator. */
static char CMock_OutOfMemoryReport[96];

/* Appends value in decimal at out; returns the end. */
static char* CMock_PutDecimal(char* out, uint32_t value) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = (char)('0' + value % 10u);
    value /= 10u;
  } while (value != 0u);
  while (n > 0) *out++ = digits[--n];
  return out;
}

static char* CMock_PutText(char* out, const char* text) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

void CMock_FailOutOfMemory(uint32_t size, UnityLine line) {
  /* What CMock_Guts_MemNew measures: the payload and its link word,
     rounded up to whole words, without wrapping. */
  const uint64_t need = ((uint64_t)size + 4u + 3u) & ~(uint64_t)3u;
  char* out = CMock_PutText(CMock_OutOfMemoryReport, CMock_OutOfMemory);
  out = CMock_PutText(out, " Needed ");
  out = CMock_PutDecimal(out, need > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)need);
  out = CMock_PutText(out, " bytes, ");
  out = CMock_PutDecimal(out, CMock_Guts_MemBytesFree());
  out = CMock_PutText(out, " free.");
  *out = '\0';
  UnityFail(CMock_OutOfMemoryReport, line);
}

/* A fresh options block's: one call, every argument compared. */
static void CMock_OptionsStart(CMock_ExpectOptions* options) {
  options->Calls = 1u;
  options->Used = 0u;
  options->Unchecked = 0u;
}

void* CMock_OptionsAt(const void* record, uint16_t at) {
  return at == 0u ? NULL : (unsigned char*)record + 4u * (uint32_t)at;
}

void* CMock_OptionsMake(void* record, uint16_t* at, uint32_t size,
                        UnityLine line) {
  unsigned char* block = (unsigned char*)CMock_Guts_MemNew(size);
  if (block == NULL) {
    CMock_FailOutOfMemory(size, line);
    return NULL;
  }
  /* Both lie on 4-byte boundaries, the block after the record. */
  const uintptr_t words = (uintptr_t)(block - (unsigned char*)record) / 4u;
  if (words > 0xFFFFu) {
    UnityFail("CMock cannot name the options of this expectation: "
              "set them before more than 256 KiB of later expectations.", line);
    return NULL;
  }
  memset(block, 0, size);
  CMock_OptionsStart((CMock_ExpectOptions*)block);
  *at = (uint16_t)words;
  return block;
}

static const void* CMock_ContentsData(const CMock_Contents* contents) {
  return (const unsigned char*)contents + contents->Offset;
}

int32_t CMock_OptionsTakeCall(CMock_ExpectOptions* options, int32_t orderNumber,
                              int* usedUp) {
  if (options == NULL) {
    *usedUp = 1;
    return orderNumber;
  }
  const uint32_t before = options->Used++;
  *usedUp = options->Used >= options->Calls;
  return (int32_t)((uint32_t)orderNumber + before);
}

void CMock_OptionsRepeat(CMock_ExpectOptions* options, int32_t orderNumber,
                         uint32_t n, const char* message, UnityLine line) {
  /* Only the latest expectation may grow: its numbers must not run into
     those of an expectation recorded after it. */
  const uint32_t last = (uint32_t)orderNumber + options->Calls - 1u;
  const uint64_t newLast = (uint64_t)(uint32_t)orderNumber + n - 1u;
  if (n == 0u || options->Used != 0u || last != (uint32_t)GlobalExpectCount ||
      newLast > (uint64_t)INT32_MAX) {
    UnityFail(message, line);
    return;
  }
  options->Calls = n;
  GlobalExpectCount = (int32_t)((uint32_t)orderNumber + n - 1u);
}

void CMock_OptionsVerifyRepeat(const CMock_ExpectOptions* options,
                               const char* message, UnityLine line) {
  if (options != NULL && options->Calls > 1u) {
    UnityAssertEqualNumber((int32_t)options->Calls, (int32_t)options->Used,
                           message, line, UnityStyleUnsigned32);
  }
}

void CMock_ContentsStore(CMock_Contents* contents, const void* source,
                         uint32_t size, uint32_t count, const char* message,
                         UnityLine line) {
  if (source == NULL || count == 0u) {
    UnityFail(message, line);
    return;
  }
  /* A product that wraps cannot fit either. */
  const uint64_t bytes = (uint64_t)size * count;
  void* copy = bytes <= CMock_Guts_MemBytesFree()
                   ? CMock_Guts_MemNew((uint32_t)bytes)
                   : NULL;
  if (copy == NULL) {
    CMock_FailOutOfMemory(bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)bytes, line);
    return;
  }
  memcpy(copy, source, (size_t)bytes);
  contents->Offset = (int32_t)((unsigned char*)copy - (unsigned char*)contents);
  contents->Count = count;
}

void CMock_ContentsCompare(const CMock_Contents* contents, const void* actual,
                           uint32_t size, const char* message, UnityLine line) {
  if (contents->Count == 0u) return;
  /* Equal contents pass with one comparison; the check walks the elements
     only to report the first that differs. */
  const void* data = CMock_ContentsData(contents);
  if (actual != NULL && memcmp(data, actual, (size_t)size * contents->Count) == 0) return;
  UnityAssertEqualMemory(data, actual, size, contents->Count, message,
                         line);
}

void CMock_ContentsWrite(const CMock_Contents* contents, void* actual,
                         uint32_t size, const char* message, UnityLine line) {
  if (contents->Count == 0u) return;
  if (actual == NULL) {
    UnityFail(message, line);
    return;
  }
  memcpy(actual, CMock_ContentsData(contents), (size_t)size * contents->Count);
}
