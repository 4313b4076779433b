/* What generated mock modules share beyond the arena: the out-of-memory
   report with the bytes asked for, and for the flexible expectations a
   repeat count and unchecked arguments, the contents behind a pointer
   argument copied into the arena (compared with the call's, or written
   through the call's pointer), and the per-function modes that answer a
   call no expectation is waiting for (any number of calls, a callback,
   spy mode), with the log that spy mode keeps of every call, the checks
   over it and the sequences of values its calls are answered with.
   An expectation's options live in an arena block of their own, made when
   the first is set, so a record without options holds only the 2 bytes
   that would name them. Nothing is kept on the heap, and no pointer that a
   test gives is followed after the call that records it: contents and
   outputs are copies, an expected address is only compared. */
#ifndef CMOCK_OPTIONS_H
#define CMOCK_OPTIONS_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "cmock.h"
#include "unity.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Fails the test at line with "CMock has run out of memory. Please
   allocate more. Needed <n> bytes, <m> free.": n is what a request of size
   payload bytes takes of the arena with its link word, m what is free. */
void CMock_FailOutOfMemory(uint32_t size, UnityLine line);

/* The options of one expectation, at the start of its options block. It
   serves Calls calls in turn (1 unless repeated) and has served Used of
   them; bit i of Unchecked set leaves argument i (from 0) uncompared. */
typedef struct {
  uint32_t Calls;
  uint32_t Used;
  uint32_t Unchecked;
} CMock_ExpectOptions;

/* Count elements copied into the arena, Count 0 while not set. The copy
   is found from the record itself: Offset is its distance in bytes from
   this struct, which lies in the arena too. It holds no pointer, so it
   adds nothing to a record's alignment. */
typedef struct {
  int32_t Offset;
  uint32_t Count;
} CMock_Contents;

/* The options block that a record's OptionsAt field names (the block's
   distance after the record in 4-byte words), or null for 0: no option
   is set. */
static inline void* CMock_OptionsAt(const void* record, uint16_t at) {
  return at == 0u ? 0 : (void*)((uintptr_t)record + 4u * (uintptr_t)at);
}

/* The options block of record, made on first use: size bytes of the arena,
   zero but for the CMock_ExpectOptions it starts with (one call, every
   argument compared), named in *at. Fails at line and returns null when
   the arena is full, or when the block lies more than 65535 words after
   the record (only in an arena above 256 KiB). */
void* CMock_OptionsMake(void* record, uint16_t* at, uint32_t size,
                        UnityLine line);

/* Takes one call from the record, whose options may be null (none set):
   returns the order number that this call must have (the record's number
   plus the calls it served before) and whether the record is used up, so
   that the caller moves its queue on. */
int32_t CMock_OptionsTakeCall(CMock_ExpectOptions* options, int32_t orderNumber,
                              int* usedUp);

/* Makes the record numbered orderNumber serve n calls in all, numbered on
   from its own, and moves the numbering of the test on to its last. Fails
   at line with message for n 0, for numbers beyond a signed 32-bit one,
   or when the record is not the latest expectation of the test or has
   served a call already. */
void CMock_OptionsRepeat(CMock_ExpectOptions* options, int32_t orderNumber,
                         uint32_t n, const char* message, UnityLine line);

/* For a record left at verify that serves more than one call, fails at
   line with " Expected <calls> Was <used>" and message; nothing for null
   options. */
void CMock_OptionsVerifyRepeat(const CMock_ExpectOptions* options,
                               const char* message, UnityLine line);

/* Copies count elements of size bytes from source into the arena, the
   copy starting at a multiple of align (a power of two), so that it is
   read as elements of its type. A full arena fails the test at line as
   CMock_FailOutOfMemory does; count 0 or a null source fails at line with
   message. Either leaves contents as it was. */
void CMock_ContentsStore(CMock_Contents* contents, const void* source,
                         uint32_t size, uint32_t align, uint32_t count,
                         const char* message, UnityLine line);

/* Compares count stored elements with those behind actual, each as its
   type compares, reporting the first that differs (CMock_Where). */
typedef void (*CMock_ElementsCompare)(const void* expected, const void* actual,
                                      uint32_t count, const char* message,
                                      UnityLine line);

/* When set, compares the stored elements with those behind actual: a null
   actual fails as the array checks report it; equal bytes pass at once
   where bytewise is not 0 (elements without padding or floating values);
   else compare walks the elements. */
void CMock_ContentsCompare(const CMock_Contents* contents, const void* actual,
                           uint32_t size, int bytewise,
                           CMock_ElementsCompare compare, const char* message,
                           UnityLine line);

/* When set, copies the stored elements through actual; a null actual
   fails the test at line with message. */
void CMock_ContentsWrite(const CMock_Contents* contents, void* actual,
                         uint32_t size, const char* message, UnityLine line);

/* An option that few expectations take lives in a block of its own on
   the arena chain of the expectation's options block (that block's link
   word, on no queue, is free for it), so it costs arena only where it is
   set: a matcher of one argument, a count of calls, a stretch. Kind is one
   of the CMock_Extra... codes, Arg the argument (from 0) a matcher checks;
   Words hold what the kind needs, 8-byte values and function pointers
   copied in as bytes, since the arena only aligns to 4. */
typedef struct {
  uint16_t Kind;
  uint16_t Arg;
  uint32_t Words[4];
} CMock_Extra;

enum {
  CMock_ExtraRange = 1, /* Words: low, high as int64_t or double */
  CMock_ExtraMatch,     /* Words: the predicate's bytes */
  CMock_ExtraCount,     /* Words[0]: the fewest calls */
  CMock_ExtraStretch,   /* Words[0]: the expectations it spans */
  CMock_ExtraMessage    /* Words: the message's pointer, as bytes */
};

/* Appends an extra of kind for argument arg to options, zero but for its
   kind and argument. Fails at line as CMock_FailOutOfMemory does and
   returns null when the arena is full. */
CMock_Extra* CMock_ExtraAdd(CMock_ExpectOptions* options, uint16_t kind,
                            uint16_t arg, UnityLine line);

/* The first extra of kind on options, or null. */
const CMock_Extra* CMock_ExtraFind(const CMock_ExpectOptions* options,
                                   uint16_t kind);

/* The matcher (range or predicate) of argument arg after after (from the
   first for null), in the order they were set; null past the last. */
const CMock_Extra* CMock_MatcherNext(const CMock_ExpectOptions* options,
                                     const CMock_Extra* after, uint16_t arg);

/* A range matcher for an argument of options: the argument is no longer
   compared for equality but must lie in low..high, both ends included.
   The double form serves float and double arguments. Null options (the
   block could not be made) do nothing. */
void CMock_MatchRangeSet(CMock_ExpectOptions* options, uint16_t arg,
                         int64_t low, int64_t high, UnityLine line);
void CMock_MatchRangeSetDouble(CMock_ExpectOptions* options, uint16_t arg,
                               double low, double high, UnityLine line);

/* A predicate matcher: size bytes of the function pointer at predicate
   (at most 16) are kept, and the argument is no longer compared. */
void CMock_MatchPredicateSet(CMock_ExpectOptions* options, uint16_t arg,
                             const void* predicate, uint32_t size,
                             UnityLine line);

/* Checks actual against a range matcher: " Expected In Range <low> To
   <high> Was <actual>" and message, the numbers in style (signed or
   unsigned decimal of the argument's width), or as floats (isFloat) or
   doubles print. */
void CMock_MatchRange(const CMock_Extra* match, int64_t actual,
                      UnityNumberStyle style, const char* message,
                      UnityLine line);
void CMock_MatchRangeDouble(const CMock_Extra* match, double actual,
                            int isFloat, const char* message, UnityLine line);

/* Fails at line for a value that a predicate refused: " Matcher Refused
   <value>" and message; the value as the mocks print values (an integer
   of style's width and sign as CMock_PrintSigned or CMock_PrintUnsigned,
   a text as CMock_PrintText), a float or double, an address, or "Bytes"
   and size bytes, each as 0x and two hex digits. */
void CMock_MatchRefused(int64_t value, UnityNumberStyle style,
                        const char* message, UnityLine line);
void CMock_MatchRefusedDouble(double value, int isFloat, const char* message,
                              UnityLine line);
void CMock_MatchRefusedPointer(const void* value, const char* message,
                               UnityLine line);
void CMock_MatchRefusedText(const char* value, const char* message,
                            UnityLine line);
void CMock_MatchRefusedBytes(const void* value, uint32_t size,
                             const char* message, UnityLine line);

/* A count of calls for the record numbered orderNumber: it serves at
   least fewest and at most most calls (UINT32_MAX: no bound), taking every
   call of its function until the most or until a call of a later
   expectation closes it; the calls after the first keep its one number.
   Fails at line with message for fewest 0, most below fewest, or a record
   that has a count, a repeat or a stretch already or has served a
   call. */
void CMock_OptionsCount(CMock_ExpectOptions* options, uint32_t fewest,
                        uint32_t most, const char* message, UnityLine line);

/* Lets the record just recorded, numbered orderNumber, be met anywhere
   among the calls of the span expectations recorded after it: it gives up
   its number (the next takes it), and its call must come after the call
   of the expectation before it and ahead of the one span + 1 after (a
   span past the numbering runs to the end of the test).
   Fails at line with message for span 0, or a record that is not the
   latest, has a count, a repeat or a stretch already, or has served a
   call. */
void CMock_OptionsStretch(CMock_ExpectOptions* options, int32_t* orderNumber,
                          uint32_t span, const char* message, UnityLine line);

/* True when the record with options (null: none) has served the fewest
   calls of its count and its turn has passed: a call of a later
   expectation came since its first (or verifying says the test is over).
   Its queue moves on past it. */
int CMock_OptionsRetired(const void* options, int32_t orderNumber,
                         int verifying);

/* ---- Spies and sequences ---- */

/* The number the next logged call gets among every call logged in the
   test, across all mocks; each generated module's Init and Destroy set it
   to 0. */
extern uint32_t CMock_LoggedCalls;

/* A log of calls, oldest first: a list of arena blocks, each a 4-byte
   distance to the next block (0 for the last) and then the call's
   record. */
typedef CMock_Guts_List CMock_Log;

/* Reserves size bytes of the arena, zeroed. A full arena fails the test
   at line as CMock_FailOutOfMemory does and returns null. */
void* CMock_BlockMake(uint32_t size, UnityLine line);

/* Appends a call to log: a block for a record of size bytes (as
   CMOCK_GUTS_RECORD_BYTES gives them) placed at a multiple of align.
   Returns the record, whose first 4 bytes hold the call's number among
   every call logged in the test. A full arena fails the test at line as
   CMock_FailOutOfMemory does and returns null, logging nothing. */
void* CMock_LogNew(CMock_Log* log, uint32_t size, uint32_t align, UnityLine line);

/* CMock_LogNew without the report, for size up to 0x7FFFFFFF: null, and
   nothing logged, when the block does not fit. A mock logs a call and the
   bytes it captures in one such block, the bytes after the record, and
   logs a call that does not fit part by part, so that the report names
   the part that does not. Inline: a spied call makes one arena call. */
static inline void* CMock_LogTry(CMock_Log* log, uint32_t size, uint32_t align) {
  unsigned char* block = (unsigned char*)CMock_Guts_MemNewAfter(log, size + 4u);
  if (block == 0) return 0;
  uint32_t* record = (uint32_t*)CMock_Guts_AlignInline(block + 4, align);
  *record = CMock_LoggedCalls++;
  return record;
}

/* Copies n bytes from to to, however either is aligned: memcpy takes
   whole words between 4-aligned ends, the rest goes a byte at a time. */
void CMock_CopyBytes(void* to, const void* from, size_t n);

/* CMock_CopyBytes in the caller's code: whole words between 4-aligned
   ends, the common case of a captured call, go straight to memcpy. */
static inline void CMock_CopyInline(void* to, const void* from, size_t n) {
  if ((((uintptr_t)to | (uintptr_t)from | (uintptr_t)n) & 3u) == 0u) {
    memcpy(to, from, n);
  } else {
    CMock_CopyBytes(to, from, n);
  }
}

/* Keeps a function out of line where the compiler can be told: a mock's
   call in spy mode takes a short path of its own, clear of the frame that
   the checks of an expectation need. */
#if defined(__GNUC__) || defined(__clang__)
#define CMOCK_NOINLINE __attribute__((noinline))
#else
#define CMOCK_NOINLINE
#endif

/* The record of the i-th call of log (from 0), placed as CMock_LogNew
   placed it, or null past the last. */
const void* CMock_LogAt(const CMock_Log* log, uint32_t i, uint32_t align);

/* Copies count elements of size bytes from source into the arena, placed
   at a multiple of align (a power of two); returns the copy, or null for
   a null source or count 0, which capture nothing. A copy that does not
   fit fails the test at line as CMock_FailOutOfMemory does. */
const void* CMock_Capture(const void* source, uint32_t size, uint32_t count,
                          uint32_t align, UnityLine line);

/* Values handed out one per call: Count items of Size bytes, the next
   at index Next, the last one again once they run out. Count 0: not set. */
typedef struct {
  const void* Data;
  uint32_t Size;
  uint32_t Count;
  uint32_t Next;
} CMock_Sequence;

/* Copies n items, each of count elements of size bytes, from values into
   the arena (placed at a multiple of align) as sequence, starting it
   again. n 0 clears it; a null values for n above 0, or count 0, fails the
   test at line with message; a copy that does not fit fails it as
   CMock_FailOutOfMemory does. Either failure leaves sequence as it was. */
void CMock_SequenceStore(CMock_Sequence* sequence, const void* values,
                         uint32_t size, uint32_t count, uint32_t n,
                         uint32_t align, const char* message, UnityLine line);

/* The item for this call, moving on but for the last; null while not set. */
const void* CMock_SequenceNext(CMock_Sequence* sequence);

/* When set, writes the next item of sequence through actual; a null
   actual fails the test at line with message. */
void CMock_SequenceWrite(CMock_Sequence* sequence, void* actual,
                         const char* message, UnityLine line);

/* Fails the test at line unless call i of f was logged before call j of
   g: orderAtF and orderAtG give a logged call's number in the test (the
   mocks' <f>_CMockOrderAt), null past the last. A call not logged fails
   with "Function '<f>' has no logged call <i>."; the wrong order with
   " Expected Less Than <g's number> Was <f's number>. Function '<f>' call
   <i> must come before '<g>' call <j>." */
void CMock_CalledBefore(const char* f, const uint32_t* (*orderAtF)(uint32_t),
                        uint32_t i, const char* g,
                        const uint32_t* (*orderAtG)(uint32_t), uint32_t j,
                        UnityLine line);

/* Checks that call i (from 0) of the mocked function f was logged before
   call j of g, both logged in spy mode; each argument is evaluated once. */
#define BT_CALLED_BEFORE(f, i, g, j)                                        \
  CMock_CalledBefore(#f, f##_CMockOrderAt, (uint32_t)(i), #g,               \
                     g##_CMockOrderAt, (uint32_t)(j), (UnityLine)__LINE__)

/* An expectation's own message (what the call is for): kept as a pointer,
   so it must outlive the test (a literal or static storage). A failure of
   the call that the expectation matches prints ". " and it after the
   mock's sentence, before the test's label. A second message replaces
   the first. */
void CMock_OptionsMessageSet(CMock_ExpectOptions* options, const char* message,
                             UnityLine line);

/* The message of options, or null for none (or null options). */
const char* CMock_OptionsMessage(const CMock_ExpectOptions* options);

/* ---- Reports of generated mocks: each value in a reader's terms. ---- */

/* Where a compared value lies in an argument's contents: element Index of
   Count, printed as " Element <Index>" only when Count is above 1, and
   Member, the path of a struct member ("Pos.X"), printed as
   " Member 'Pos.X'" (null: none). A null CMock_Where is a whole argument,
   which the message names. */
typedef struct {
  uint32_t Index;
  uint32_t Count;
  const char* Member;
} CMock_Where;

/* One named value of an enum, for its reports. */
typedef struct {
  int64_t Value;
  const char* Name;
} CMock_EnumName;

/* The value printers: signed decimal; "0x" with two hex digits per byte
   of width and the unsigned decimal in parentheses ("0x1388 (5000)"); an
   enum's name for its value, else signed decimal; a text in quotes, cut
   after 32 characters with "..." before the closing quote (NULL for
   null). */
void CMock_PrintSigned(int64_t value);
void CMock_PrintUnsigned(uint64_t value, uint32_t width);
void CMock_PrintEnum(int64_t value, const CMock_EnumName* names,
                     uint32_t count);
void CMock_PrintText(const char* text);

/* The checks: each passes equal values, and returns without a report when
   the test has failed or is ignored already. Otherwise one FAIL line at
   line: the place (where), " Expected <e> Was <a>" in the printer of the
   kind, ". " and message, and the test ends. Floating values are equal
   when == says so or both are NaN; texts when both are null or their bytes
   agree; a union's bytes ("CheckBytes") report the first byte that
   differs, as " Byte <i> Expected 0x.. Was 0x..". */
void CMock_CheckSigned(int64_t expected, int64_t actual,
                       const CMock_Where* where, const char* message,
                       UnityLine line);
void CMock_CheckUnsigned(uint64_t expected, uint64_t actual, uint32_t width,
                         const CMock_Where* where, const char* message,
                         UnityLine line);
void CMock_CheckEnum(int64_t expected, int64_t actual,
                     const CMock_EnumName* names, uint32_t count,
                     const CMock_Where* where, const char* message,
                     UnityLine line);
void CMock_CheckFloat(float expected, float actual, const CMock_Where* where,
                      const char* message, UnityLine line);
void CMock_CheckDouble(double expected, double actual,
                       const CMock_Where* where, const char* message,
                       UnityLine line);
void CMock_CheckText(const char* expected, const char* actual,
                     const CMock_Where* where, const char* message,
                     UnityLine line);
void CMock_CheckPointer(const void* expected, const void* actual,
                        const CMock_Where* where, const char* message,
                        UnityLine line);
void CMock_CheckBytes(const void* expected, const void* actual, uint32_t size,
                      const CMock_Where* where, const char* message,
                      UnityLine line);

/* ---- The call expected next, for a call out of order. ---- */

/* The pending expectation with the lowest order number that a module
   holds: Order (INT32_MAX while none is found), its function and the line
   that recorded it. */
typedef struct {
  int32_t Order;
  const char* Function;
  UnityLine Line;
} CMock_Next;

/* A module's entry in the list of modules that an order report asks:
   Find lowers *next to the module's own oldest pending expectation. The
   node is the module's own static storage; Link belongs to the list. */
typedef struct CMock_Module {
  void (*Find)(CMock_Next* next);
  struct CMock_Module* Link;
} CMock_Module;

/* Lowers next to an expectation of function recorded at line and numbered
   order, on by the calls it has served (options, may be null), when it is
   older. */
void CMock_NextOffer(CMock_Next* next, int32_t order,
                     const CMock_ExpectOptions* options, const char* function,
                     UnityLine line);

/* Adds module to the list once (a module calls it from its Init). */
void CMock_ModuleRegister(CMock_Module* module);

/* Begins the report of a call of function out of order (earlier than its
   number when early is not 0, else later), at line: "Function '<f>' called
   earlier than expected.", then " Next expected: '<g>' recorded at line
   <n>." for the oldest pending expectation of every registered module,
   and " This call:" when the call has arguments. Returns 0, printing
   nothing, when the test has failed or is ignored already; otherwise the
   caller prints each argument (CMock_PrintArgumentName and a printer) and
   ends the line with CMock_OrderFailEnd. */
int CMock_OrderFailBegin(const char* function, int early, int hasArguments,
                         UnityLine line);

/* " name " ahead of the first argument's value, ", name " ahead of every
   other. */
void CMock_PrintArgumentName(const char* name, int first);

/* Ends the order report, with a period after the arguments when it has
   any, and leaves the test. */
void CMock_OrderFailEnd(int hasArguments);

#ifdef __cplusplus
}
#endif

#endif /* CMOCK_OPTIONS_H */
