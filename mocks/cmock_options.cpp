#include "cmock_options.h"

#include <stddef.h>
#include <string.h>

#include "cmock.h"

static const char* const CMock_OutOfMemory =
    "CMock has run out of memory. Please allocate more.";

static const void* CMock_ContentsData(const CMock_Contents* contents) {
  return (const unsigned char*)contents + contents->Offset;
}

void CMock_OptionsStart(CMock_ExpectOptions* options) {
  options->Calls = 1u;
  options->Used = 0u;
  options->Unchecked = 0u;
}

int32_t CMock_OptionsTakeCall(CMock_ExpectOptions* options, int32_t orderNumber,
                              int* usedUp) {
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
  if (options->Calls > 1u) {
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
    UnityFail(CMock_OutOfMemory, line);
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
