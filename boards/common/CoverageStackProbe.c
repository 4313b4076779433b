/* How much stack one coverage dump takes: fills the stack below this
   frame with a pattern, runs the module under test (CoverageModuleProbe.c,
   instrumented) and the dump that the run loop makes after each test,
   then finds the deepest word the dump changed and prints
   "dump stack <bytes>", or "dump stack over <bytes>" when it wrote below
   all that was filled. It also counts the calls of malloc, calloc and
   realloc during the dump (the link wraps them) and prints
   "dump heap calls <n>". Nothing may interrupt the run: the words below
   the stack pointer are free only while nothing else pushes there, and
   the program's data and heap must leave those 3 KiB free (on the
   smallest board, the micro:bit's 16 KiB, they take under 5 KiB). */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "port/unity_coverage.h"

int CoverageStackModule(int value);

enum {
  /* Words left alone just below the caller's frame: room for the frames
     of the probe's own helpers, which run there before and after. */
  ProbeGapBytes = 64,
  ProbeFilledBytes = 3072
};
static const uint32_t ProbePattern = 0x5a17c0deu;

/* The link wraps the C library's allocators (--wrap) with these. */
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void* __wrap_malloc(size_t size);
void* __wrap_calloc(size_t count, size_t size);
void* __wrap_realloc(void* block, size_t size);

static volatile unsigned ProbeHeapCalls;

void* __wrap_malloc(size_t size) {
  ++ProbeHeapCalls;
  return __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size) {
  ++ProbeHeapCalls;
  return __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size) {
  ++ProbeHeapCalls;
  return __real_realloc(block, size);
}

/* An address just below the caller's frame. */
static __attribute__((noinline)) uintptr_t ProbeStackHere(void) {
  volatile uint32_t here = 0;
  return (uintptr_t)&here;
}

static __attribute__((noinline)) void ProbeFill(uintptr_t top) {
  volatile uint32_t* word = (volatile uint32_t*)(top - ProbeGapBytes - ProbeFilledBytes);
  volatile uint32_t* end = (volatile uint32_t*)(top - ProbeGapBytes);
  while (word < end) *word++ = ProbePattern;
}

/* Bytes from top down to the deepest changed word: the gap's size when
   none changed, 0 when the deepest filled one did. */
static __attribute__((noinline)) size_t ProbeUsed(uintptr_t top) {
  volatile uint32_t* word = (volatile uint32_t*)(top - ProbeGapBytes - ProbeFilledBytes);
  volatile uint32_t* end = (volatile uint32_t*)(top - ProbeGapBytes);
  if (*word != ProbePattern) return 0;
  while (word < end && *word == ProbePattern) ++word;
  return (size_t)(top - (uintptr_t)word);
}

int main(void) {
  uintptr_t top;
  size_t used;
  unsigned heap_calls;
  /* The C library's first output sets up its buffers: not the dump's. */
  (void)printf("module %d\n", CoverageStackModule(3));
  (void)fflush(stdout);
  top = ProbeStackHere();
  ProbeFill(top);
  ProbeHeapCalls = 0;
  UnityCoverageTestEnd();
  heap_calls = ProbeHeapCalls;
  used = ProbeUsed(top);
  (void)printf("dump heap calls %u\n", heap_calls);
  if (used == 0) {
    (void)printf("dump stack over %u\n", (unsigned)(ProbeGapBytes + ProbeFilledBytes));
  } else {
    (void)printf("dump stack %u\n", (unsigned)used);
  }
  return 0;
}
