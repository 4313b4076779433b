/* The one-queue stress with cmocka: N expect_value on Timer_wait's
   argument, then the N calls, each checked by check_expected.
     StressCmocka stress   one callgrind dump per size
   Under callgrind it runs with --toggle-collect=BenchStressRegion. cmocka
   checks what is left and releases its lists after each test function,
   outside the collected region. */
#include <setjmp.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <cmocka.h>
#include <valgrind/callgrind.h>

#include "Timer.h"

void Timer_wait(uint16_t ms) { check_expected(ms); }

void BenchStressRegion(uint32_t n) __attribute__((noinline));
void BenchStressRegion(uint32_t n) {
  uint32_t i;
  for (i = 0; i < n; ++i) expect_value(Timer_wait, ms, (uint16_t)i);
  for (i = 0; i < n; ++i) Timer_wait((uint16_t)i);
}

typedef struct {
  uint32_t n;
  int dump;
  char name[32];
} SizeCase;

static void SizeTest(void** state) {
  const SizeCase* c = (const SizeCase*)*state;
  BenchStressRegion(c->n);
  if (c->dump) CALLGRIND_DUMP_STATS_AT(c->name);
}

/* The sizes of the stress rows, as BenchSizes gives them. */
static const uint32_t kSizes[] = {1, 10, 100, 1000, 2048};
enum { kSizeCount = sizeof kSizes / sizeof kSizes[0] };

static int RunSizes(uint32_t only, int dump) {
  static SizeCase cases[kSizeCount];
  static struct CMUnitTest tests[kSizeCount];
  size_t count = 0;
  size_t k;
  for (k = 0; k < kSizeCount; ++k) {
    SizeCase* c = &cases[count];
    if (only != 0 && kSizes[k] != only) continue;
    c->n = kSizes[k];
    c->dump = dump;
    snprintf(c->name, sizeof c->name, "cmocka/stress/one/%u", (unsigned)c->n);
    tests[count] = (struct CMUnitTest){.name = c->name, .test_func = SizeTest, .initial_state = c};
    ++count;
  }
  return _cmocka_run_group_tests("stress", tests, count, NULL, NULL);
}

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "stress") == 0) {
    /* A warm-up run keeps lazy binding and first use out of the rows. */
    if (RunSizes(10, 0) != 0) return 1;
    CALLGRIND_ZERO_STATS;
    return RunSizes(0, 1);
  }
  fprintf(stderr, "usage: %s stress\n", argv[0]);
  return 2;
}
