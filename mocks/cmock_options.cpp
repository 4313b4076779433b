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

/* Copies n bytes. A board may trap unaligned loads and stores while its C
   library's memcpy reads an odd tail, or a source that is not 4-aligned,
   with wider loads; contents, outputs and logs copy whatever length a test
   or a call gives. So memcpy gets only whole words between 4-aligned ends,
   and the rest goes one byte at a time, through a volatile store that
   keeps the compiler from making that loop a memcpy call again. */
void CMock_CopyBytes(void* to, const void* from, size_t n) {
  size_t done = 0u;
  if ((((uintptr_t)to | (uintptr_t)from) & 3u) == 0u) {
    done = n & ~(size_t)3u;
    memcpy(to, from, done);
  }
  volatile unsigned char* out = (volatile unsigned char*)to + done;
  const unsigned char* in = (const unsigned char*)from + done;
  for (; done < n; ++done) *out++ = *in++;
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

void* CMock_OptionsMake(void* record, uint16_t* at, uint32_t size,
                        UnityLine line) {
  unsigned char* block = (unsigned char*)CMock_BlockMake(size, line);
  if (block == NULL) return NULL;
  /* Both lie on 4-byte boundaries, the block after the record. */
  const uintptr_t words = (uintptr_t)(block - (unsigned char*)record) / 4u;
  if (words > 0xFFFFu) {
    UnityFail("CMock cannot name the options of this expectation: "
              "set them before more than 256 KiB of later expectations.", line);
    return NULL;
  }
  CMock_OptionsStart((CMock_ExpectOptions*)block);
  *at = (uint16_t)words;
  return block;
}

static const void* CMock_ContentsData(const CMock_Contents* contents) {
  return (const unsigned char*)contents + contents->Offset;
}

/* Whether an options block has extras: its link word, the 4 bytes ahead
   of it, is not 0. Read here rather than through CMock_Guts_MemNext, since
   most options blocks have none and every call of their record asks. */
static int CMock_HasExtras(const void* options) {
  uint32_t link;
  memcpy(&link, (const unsigned char*)options - 4, sizeof link);
  return link != 0u;
}

/* The count or the stretch of options (it has one at most), or null. */
static const CMock_Extra* CMock_OrderExtra(const CMock_ExpectOptions* options) {
  if (!CMock_HasExtras(options)) return NULL;
  const CMock_Extra* extra = (const CMock_Extra*)CMock_Guts_MemNext((void*)options);
  while (extra != NULL && extra->Kind != CMock_ExtraCount && extra->Kind != CMock_ExtraStretch) {
    extra = (const CMock_Extra*)CMock_Guts_MemNext((void*)extra);
  }
  return extra;
}

/* The note that a stretch's out-of-turn call adds to the mock's report:
   the call that bounds the stretch, by its number in the test. */
static char CMock_StretchReport[64];

static void CMock_StretchNote(const char* text, uint32_t call) {
  char* out = CMock_PutText(CMock_StretchReport, text);
  out = CMock_PutDecimal(out, call);
  out = CMock_PutText(out, ".");
  *out = '\0';
  UnitySetFailureNote(CMock_StretchReport);
}

int32_t CMock_OptionsTakeCall(CMock_ExpectOptions* options, int32_t orderNumber,
                              int* usedUp) {
  if (options == NULL) {
    *usedUp = 1;
    return orderNumber;
  }
  const uint32_t before = options->Used++;
  *usedUp = options->Used >= options->Calls;
  /* A counted record's later calls and a stretch's one call take no
     position of their own: the mock is about to count this call, so the
     count is taken back first. */
  const CMock_Extra* order = CMock_OrderExtra(options);
  if (order == NULL) return (int32_t)((uint32_t)orderNumber + before);
  if (order->Kind == CMock_ExtraCount) {
    if (before == 0u) return orderNumber;
    GlobalVerifyOrder = (int32_t)((uint32_t)GlobalVerifyOrder - 1u);
    return orderNumber;
  }
  const CMock_Extra* stretch = order;
  const uint32_t now = (uint32_t)GlobalVerifyOrder;
  /* A span past the numbering runs to the end of the test. */
  const uint64_t end = (uint64_t)(uint32_t)orderNumber + stretch->Words[0];
  const uint32_t last = end > 0xFFFFFFFEu ? 0xFFFFFFFEu : (uint32_t)end;
  GlobalVerifyOrder = (int32_t)(now - 1u);
  if (now < (uint32_t)orderNumber) {
    CMock_StretchNote("Its stretch opens after call ", (uint32_t)orderNumber);
    return (int32_t)(now + 1u);
  }
  if (now > last) {
    CMock_StretchNote("Its stretch closed at call ", last + 1u);
    return (int32_t)(now - 1u);
  }
  return (int32_t)now;
}

void CMock_OptionsRepeat(CMock_ExpectOptions* options, int32_t orderNumber,
                         uint32_t n, const char* message, UnityLine line) {
  /* Only the latest expectation may grow: its numbers must not run into
     those of an expectation recorded after it. */
  const uint32_t last = (uint32_t)orderNumber + options->Calls - 1u;
  const uint64_t newLast = (uint64_t)(uint32_t)orderNumber + n - 1u;
  if (n == 0u || options->Used != 0u || last != (uint32_t)GlobalExpectCount ||
      newLast > (uint64_t)INT32_MAX || CMock_OrderExtra(options) != NULL) {
    UnityFail(message, line);
    return;
  }
  options->Calls = n;
  GlobalExpectCount = (int32_t)((uint32_t)orderNumber + n - 1u);
}

void CMock_OptionsVerifyRepeat(const CMock_ExpectOptions* options,
                               const char* message, UnityLine line) {
  const CMock_Extra* count =
      options == NULL ? NULL : CMock_ExtraFind(options, CMock_ExtraCount);
  if (count != NULL) {
    UnityAssertCompareNumber64(UnityAtLeast, (int64_t)count->Words[0],
                               (int64_t)options->Used, message, line,
                               UnityStyleUnsigned32);
  } else if (options != NULL && options->Calls > 1u) {
    UnityAssertEqualNumber((int32_t)options->Calls, (int32_t)options->Used,
                           message, line, UnityStyleUnsigned32);
  }
}

/* Reserves bytes (up to 4 GiB) at a multiple of align, or fails at line
   with the bytes the block would have taken. A block starts on a 4-byte
   boundary; a wider alignment takes what the start may fall short. */
static void* CMock_Reserve(uint64_t bytes, uint32_t align, UnityLine line) {
  const uint64_t padded = bytes + (align > 4u ? align - 4u : 0u);
  void* block = padded <= CMock_Guts_MemBytesFree()
                    ? CMock_Guts_MemNew((uint32_t)padded)
                    : NULL;
  if (block == NULL) {
    CMock_FailOutOfMemory(padded > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)padded, line);
    return NULL;
  }
  return CMock_Guts_MemAlign(block, align);
}

void CMock_ContentsStore(CMock_Contents* contents, const void* source,
                         uint32_t size, uint32_t align, uint32_t count,
                         const char* message, UnityLine line) {
  if (source == NULL || count == 0u) {
    UnityFail(message, line);
    return;
  }
  /* A product that wraps cannot fit either. */
  const uint64_t bytes = (uint64_t)size * count;
  void* copy = CMock_Reserve(bytes, align, line);
  if (copy == NULL) return;
  CMock_CopyInline(copy, source, (size_t)bytes);
  contents->Offset = (int32_t)((unsigned char*)copy - (unsigned char*)contents);
  contents->Count = count;
}

/* The contents check past equal bytes: the guard, a null actual, and the
   walk that finds the first element that differs. */
static CMOCK_NOINLINE void CMock_ContentsDiffer(const CMock_Contents* contents,
                                                const void* actual,
                                                CMock_ElementsCompare compare,
                                                const char* message, UnityLine line) {
  if (Unity.TestFailed != 0 || Unity.TestIgnored != 0) return;
  const void* data = CMock_ContentsData(contents);
  if (UnityCheckArraysForNull(data, actual, line, message) != 0) return;
  compare(data, actual, contents->Count, message, line);
}

void CMock_ContentsCompare(const CMock_Contents* contents, const void* actual,
                           uint32_t size, int bytewise,
                           CMock_ElementsCompare compare, const char* message,
                           UnityLine line) {
  if (contents->Count == 0u) return;
  /* Equal contents of plain integers pass with one comparison, whatever
     the test's state: there is nothing to report. */
  if (bytewise && actual != NULL &&
      memcmp(CMock_ContentsData(contents), actual, (size_t)size * contents->Count) == 0) {
    return;
  }
  CMock_ContentsDiffer(contents, actual, compare, message, line);
}

void CMock_ContentsWrite(const CMock_Contents* contents, void* actual,
                         uint32_t size, const char* message, UnityLine line) {
  if (contents->Count == 0u) return;
  if (actual == NULL) {
    UnityFail(message, line);
    return;
  }
  CMock_CopyInline(actual, CMock_ContentsData(contents), (size_t)size * contents->Count);
}

CMock_Extra* CMock_ExtraAdd(CMock_ExpectOptions* options, uint16_t kind,
                            uint16_t arg, UnityLine line) {
  CMock_Extra* extra = (CMock_Extra*)CMock_BlockMake(sizeof(CMock_Extra), line);
  if (extra == NULL) return NULL;
  extra->Kind = kind;
  extra->Arg = arg;
  /* Both lie in the filled part, so the append cannot be refused. */
  (void)CMock_Guts_MemChain(options, extra);
  return extra;
}

const CMock_Extra* CMock_ExtraFind(const CMock_ExpectOptions* options,
                                   uint16_t kind) {
  if (!CMock_HasExtras(options)) return NULL;
  const CMock_Extra* extra = (const CMock_Extra*)CMock_Guts_MemNext((void*)options);
  while (extra != NULL && extra->Kind != kind) {
    extra = (const CMock_Extra*)CMock_Guts_MemNext((void*)extra);
  }
  return extra;
}

const CMock_Extra* CMock_MatcherNext(const CMock_ExpectOptions* options,
                                     const CMock_Extra* after, uint16_t arg) {
  const void* from = after == NULL ? (const void*)options : (const void*)after;
  const CMock_Extra* extra = (const CMock_Extra*)CMock_Guts_MemNext((void*)from);
  while (extra != NULL &&
         (extra->Arg != arg ||
          (extra->Kind != CMock_ExtraRange && extra->Kind != CMock_ExtraMatch))) {
    extra = (const CMock_Extra*)CMock_Guts_MemNext((void*)extra);
  }
  return extra;
}

/* A matcher replaces the argument's comparison: its unchecked bit is set,
   and the matchers of an unchecked argument are what the call checks. */
static CMock_Extra* CMock_MatcherAdd(CMock_ExpectOptions* options, uint16_t kind,
                                     uint16_t arg, UnityLine line) {
  if (options == NULL) return NULL;
  CMock_Extra* extra = CMock_ExtraAdd(options, kind, arg, line);
  if (extra != NULL) options->Unchecked |= (uint32_t)1u << arg;
  return extra;
}

/* A range's ends, 8 bytes each, into Words. */
static void CMock_RangeAdd(CMock_ExpectOptions* options, uint16_t arg,
                           const void* low, const void* high, UnityLine line) {
  CMock_Extra* extra = CMock_MatcherAdd(options, CMock_ExtraRange, arg, line);
  if (extra == NULL) return;
  memcpy(&extra->Words[0], low, 8u);
  memcpy(&extra->Words[2], high, 8u);
}

void CMock_MatchRangeSet(CMock_ExpectOptions* options, uint16_t arg,
                         int64_t low, int64_t high, UnityLine line) {
  CMock_RangeAdd(options, arg, &low, &high, line);
}

void CMock_MatchRangeSetDouble(CMock_ExpectOptions* options, uint16_t arg,
                               double low, double high, UnityLine line) {
  CMock_RangeAdd(options, arg, &low, &high, line);
}

void CMock_MatchPredicateSet(CMock_ExpectOptions* options, uint16_t arg,
                             const void* predicate, uint32_t size,
                             UnityLine line) {
  CMock_Extra* extra = CMock_MatcherAdd(options, CMock_ExtraMatch, arg, line);
  if (extra == NULL) return;
  memcpy(extra->Words, predicate, size < sizeof extra->Words ? size : sizeof extra->Words);
}

void CMock_MatchRange(const CMock_Extra* match, int64_t actual,
                      UnityNumberStyle style, const char* message,
                      UnityLine line) {
  int64_t low;
  int64_t high;
  memcpy(&low, &match->Words[0], sizeof low);
  memcpy(&high, &match->Words[2], sizeof high);
  UnityAssertNumberInRange64(low, high, actual, message, line, style);
}

static void CMock_PrintReal(double value, int isFloat) {
  if (isFloat) {
    UnityPrintFloat((float)value);
  } else {
    UnityPrintDouble(value);
  }
}

/* Begins a failure's line; false when the test has failed or is ignored
   already, as the framework's checks are guarded. */
static int CMock_FailBegin(UnityLine line) {
  if (Unity.TestFailed != 0 || Unity.TestIgnored != 0) return 0;
  UnityTestResultsFailBegin(line);
  return 1;
}

void CMock_MatchRangeDouble(const CMock_Extra* match, double actual,
                            int isFloat, const char* message, UnityLine line) {
  double low;
  double high;
  memcpy(&low, &match->Words[0], sizeof low);
  memcpy(&high, &match->Words[2], sizeof high);
  /* A NaN lies in no range. */
  if (actual >= low && actual <= high) return;
  if (!CMock_FailBegin(line)) return;
  UnityPrint(UnityStrInRange);
  CMock_PrintReal(low, isFloat);
  UnityPrint(UnityStrTo);
  CMock_PrintReal(high, isFloat);
  UnityPrint(UnityStrWas);
  CMock_PrintReal(actual, isFloat);
  UnityFailEnd(message);
}

static const char* const CMock_StrRefused = " Matcher Refused ";

void CMock_MatchRefused(int64_t value, UnityNumberStyle style,
                        const char* message, UnityLine line) {
  if (!CMock_FailBegin(line)) return;
  UnityPrint(CMock_StrRefused);
  /* As the mocks print every other value: signed in decimal, unsigned in
     hex at the argument's width and in decimal. */
  if (style & 0x10) {
    CMock_PrintSigned(value);
  } else {
    const uint32_t width = (uint32_t)(style & 0x0Fu);
    CMock_PrintUnsigned(width == 8u ? (uint64_t)value
                                    : (uint64_t)value & ((1ull << (8u * width)) - 1u),
                        width);
  }
  UnityFailEnd(message);
}

void CMock_MatchRefusedDouble(double value, int isFloat, const char* message,
                              UnityLine line) {
  if (!CMock_FailBegin(line)) return;
  UnityPrint(CMock_StrRefused);
  CMock_PrintReal(value, isFloat);
  UnityFailEnd(message);
}

void CMock_MatchRefusedPointer(const void* value, const char* message,
                               UnityLine line) {
  if (!CMock_FailBegin(line)) return;
  UnityPrint(CMock_StrRefused);
  UnityPrintPointer(value);
  UnityFailEnd(message);
}

void CMock_MatchRefusedText(const char* value, const char* message,
                            UnityLine line) {
  if (!CMock_FailBegin(line)) return;
  UnityPrint(CMock_StrRefused);
  CMock_PrintText(value);
  UnityFailEnd(message);
}

void CMock_MatchRefusedBytes(const void* value, uint32_t size,
                             const char* message, UnityLine line) {
  if (!CMock_FailBegin(line)) return;
  UnityPrint(CMock_StrRefused);
  UnityPrint("Bytes");
  const unsigned char* bytes = (const unsigned char*)value;
  for (uint32_t i = 0; i < size; ++i) {
    UnityPrintChar(' ');
    UnityPrintNumberHex(bytes[i], 2);
  }
  UnityFailEnd(message);
}

/* Whether a count, a repeat or a stretch may still be set on options. */
static int CMock_CountFree(const CMock_ExpectOptions* options) {
  return options->Used == 0u && options->Calls == 1u && CMock_OrderExtra(options) == NULL;
}

void CMock_OptionsCount(CMock_ExpectOptions* options, uint32_t fewest,
                        uint32_t most, const char* message, UnityLine line) {
  if (fewest == 0u || most < fewest || !CMock_CountFree(options)) {
    UnityFail(message, line);
    return;
  }
  CMock_Extra* count = CMock_ExtraAdd(options, CMock_ExtraCount, 0u, line);
  if (count == NULL) return;
  count->Words[0] = fewest;
  options->Calls = most;
}

void CMock_OptionsStretch(CMock_ExpectOptions* options, int32_t* orderNumber,
                          uint32_t span, const char* message, UnityLine line) {
  if (span == 0u || *orderNumber != GlobalExpectCount || !CMock_CountFree(options)) {
    UnityFail(message, line);
    return;
  }
  CMock_Extra* stretch = CMock_ExtraAdd(options, CMock_ExtraStretch, 0u, line);
  if (stretch == NULL) return;
  stretch->Words[0] = span;
  *orderNumber = (int32_t)((uint32_t)*orderNumber - 1u);
  GlobalExpectCount = *orderNumber;
}

int CMock_OptionsRetired(const void* options, int32_t orderNumber,
                         int verifying) {
  if (options == NULL) return 0;
  const CMock_ExpectOptions* o = (const CMock_ExpectOptions*)options;
  const CMock_Extra* count = CMock_ExtraFind(o, CMock_ExtraCount);
  if (count == NULL || o->Used < count->Words[0]) return 0;
  return verifying || GlobalVerifyOrder != orderNumber;
}

/* ---- Spies and sequences ---- */

uint32_t CMock_LoggedCalls;

void* CMock_BlockMake(uint32_t size, UnityLine line) {
  void* block = CMock_Guts_MemNew(size);
  if (block == NULL) {
    CMock_FailOutOfMemory(size, line);
    return NULL;
  }
  memset(block, 0, size);
  return block;
}

void* CMock_LogNew(CMock_Log* log, uint32_t size, uint32_t align, UnityLine line) {
  void* record = CMock_LogTry(log, size, align);
  if (record == NULL) CMock_FailOutOfMemory(size + 4u, line);
  return record;
}

const void* CMock_LogAt(const CMock_Log* log, uint32_t i, uint32_t align) {
  if (i >= log->Count) return NULL;
  unsigned char* block;
  if (i + 1u == log->Count) {
    /* The latest call, which a test reads most, is the tail. */
    block = (unsigned char*)log->Tail;
  } else {
    block = (unsigned char*)log->Head;
    while (i-- > 0u) block += *(const uint32_t*)(const void*)block;
  }
  /* The record lies after the 4 bytes that link block to the next. */
  return CMock_Guts_AlignInline(block + 4, align);
}

const void* CMock_Capture(const void* source, uint32_t size, uint32_t count,
                          uint32_t align, UnityLine line) {
  if (source == NULL || count == 0u) return NULL;
  const uint64_t bytes = (uint64_t)size * count;
  void* copy = CMock_Reserve(bytes, align, line);
  if (copy != NULL) CMock_CopyBytes(copy, source, (size_t)bytes);
  return copy;
}

void CMock_SequenceStore(CMock_Sequence* sequence, const void* values,
                         uint32_t size, uint32_t count, uint32_t n,
                         uint32_t align, const char* message, UnityLine line) {
  if (n == 0u) {
    sequence->Count = 0u;
    return;
  }
  if (values == NULL || count == 0u) {
    UnityFail(message, line);
    return;
  }
  const uint64_t item = (uint64_t)size * count;
  const uint64_t bytes = item * n;
  /* An item above 4 GiB cannot fit either; its product must not wrap. */
  void* copy = CMock_Reserve(item > 0xFFFFFFFFu ? UINT64_MAX / 2u : bytes, align, line);
  if (copy == NULL) return;
  CMock_CopyBytes(copy, values, (size_t)bytes);
  sequence->Data = copy;
  sequence->Size = (uint32_t)item;
  sequence->Count = n;
  sequence->Next = 0u;
}

const void* CMock_SequenceNext(CMock_Sequence* sequence) {
  if (sequence->Count == 0u) return NULL;
  const uint32_t at = sequence->Next;
  if (at + 1u < sequence->Count) sequence->Next = at + 1u;
  return (const unsigned char*)sequence->Data + (size_t)at * sequence->Size;
}

void CMock_SequenceWrite(CMock_Sequence* sequence, void* actual,
                         const char* message, UnityLine line) {
  if (sequence->Count == 0u) return;
  if (actual == NULL) {
    UnityFail(message, line);
    return;
  }
  CMock_CopyBytes(actual, CMock_SequenceNext(sequence), sequence->Size);
}

/* The report of a call in the wrong order names both functions; each name
   is cut to fit the one buffer that the report is built in. */
static char CMock_CalledBeforeReport[208];

static char* CMock_PutName(char* out, const char* name) {
  for (int n = 0; *name != '\0' && n < 64; ++n) *out++ = *name++;
  return out;
}

static char* CMock_PutCall(char* out, const char* f, uint32_t i) {
  out = CMock_PutText(out, "'");
  out = CMock_PutName(out, f);
  out = CMock_PutText(out, "' call ");
  return CMock_PutDecimal(out, i);
}

/* Fails at line for call i of f, not logged. */
static void CMock_FailNotLogged(const char* f, uint32_t i, UnityLine line) {
  char* out = CMock_PutText(CMock_CalledBeforeReport, "Function '");
  out = CMock_PutName(out, f);
  out = CMock_PutText(out, "' has no logged call ");
  out = CMock_PutDecimal(out, i);
  *CMock_PutText(out, ".") = '\0';
  UnityFail(CMock_CalledBeforeReport, line);
}

void CMock_CalledBefore(const char* f, const uint32_t* (*orderAtF)(uint32_t),
                        uint32_t i, const char* g,
                        const uint32_t* (*orderAtG)(uint32_t), uint32_t j,
                        UnityLine line) {
  const uint32_t* first = orderAtF(i);
  const uint32_t* second = orderAtG(j);
  if (first == NULL) {
    CMock_FailNotLogged(f, i, line);
    return;
  }
  if (second == NULL) {
    CMock_FailNotLogged(g, j, line);
    return;
  }
  if (*first < *second) return;
  char* out = CMock_PutText(CMock_CalledBeforeReport, "Function ");
  out = CMock_PutCall(out, f, i);
  out = CMock_PutText(out, " must come before ");
  out = CMock_PutCall(out, g, j);
  *CMock_PutText(out, ".") = '\0';
  UnityAssertCompareNumber64(UnityLessThan, *second, *first, CMock_CalledBeforeReport,
                             line, UnityStyleUnsigned32);
}
