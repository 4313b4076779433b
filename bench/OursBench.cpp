// Instruction counts and wall times of this framework and its mocks.
// Built twice: with the shipped MockLed and MockTimer (rows "ours/..."),
// and with the mocks that mockgen writes today from the same driver
// headers (BENCH_MOCKS "generated", stress rows only).
//   OursBench stress           one callgrind dump per stress row
//   OursBench checks           one callgrind dump per check row
//   OursBench wall CSV RUNNER EMPTY [quick]
// Under callgrind the stress runs with --toggle-collect=BenchStressRegion
// and the checks with --toggle-collect on the three check functions, so a
// dump holds exactly the instructions executed inside those functions.
#include <benchmark/benchmark.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "BenchCalls.h"
#include "BenchSupport.h"
#include "MockLed.h"
#include "MockTimer.h"
#include "cmock.h"
#include "unity.h"

#ifndef BENCH_MOCKS
#define BENCH_MOCKS "ours"
#endif

void setUp(void) {}
void tearDown(void) {}

// The runner's hooks, which are private to it.
static void BenchMockInit(void) {
  GlobalExpectCount = 0;
  GlobalVerifyOrder = 0;
  GlobalOrderError = NULL;
  MockLed_Init();
  MockTimer_Init();
}

// Record n expectations, make the n matching calls in order, verify and
// destroy: everything a test pays per expectation. Not inlined, so that
// callgrind can collect exactly its instructions.
extern "C" __attribute__((noinline)) void BenchStressRegion(int shape,
                                                            uint32_t n) {
  if (shape == BenchOneQueue) {
    for (uint32_t i = 0; i < n; ++i) {
      Timer_wait_CMockExpect((UnityLine)i, (uint16_t)i);
    }
  } else {
    for (uint32_t i = 0; i < n; ++i) {
      switch (i % 5) {
        case 0:
          Led_init_CMockExpect((UnityLine)i);
          break;
        case 1:
          Led_on_CMockExpect((UnityLine)i);
          break;
        case 2:
          Led_off_CMockExpect((UnityLine)i);
          break;
        case 3:
          Timer_init_CMockExpect((UnityLine)i);
          break;
        default:
          Timer_wait_CMockExpect((UnityLine)i, (uint16_t)i);
          break;
      }
    }
  }
  BenchMakeCalls(shape, n);
  MockLed_Verify();
  MockTimer_Verify();
  MockLed_Destroy();
  MockTimer_Destroy();
}

// setjmp lives in plain functions, as in the runner.
static int g_shape;
static uint32_t g_count;
static void StressScenario(void) { BenchStressRegion(g_shape, g_count); }

static int RunsToTheEnd(void (*scenario)(void)) {
  Unity.TestFailed = 0;
  if (setjmp(Unity.AbortPoint) == 0) {
    scenario();
    return Unity.TestFailed == 0;
  }
  return 0;
}

static void Stress(int shape, uint32_t n) {
  BenchMockInit();
  g_shape = shape;
  g_count = n;
  if (!RunsToTheEnd(StressScenario)) {
    fprintf(stderr, "stress %d/%u failed\n", shape, n);
    exit(1);
  }
}

static const char* ShapeName(int shape) {
  return shape == BenchOneQueue ? "one" : "spread";
}

// ---- The checks: inputs at file scope, each case a plain function. ----
static unsigned char g_memExpected[1024];
static unsigned char g_memActual[1024];
static unsigned char g_memOther[1024];
static const char* const g_text = "test_Application_run";
static char g_textSame[32];
static char g_textOther[32];

static void PassNumber(void) {
  UnityAssertEqualNumber(500, 500, NULL, 25, UnityStyleHex16);
}
static void FailNumber(void) {
  UnityAssertEqualNumber(500, 1000, NULL, 25, UnityStyleHex16);
}
static void PassMemory(void) {
  UnityAssertEqualMemory(g_memExpected, g_memActual, 1024, 1, NULL, 25);
}
static void FailMemory(void) {
  UnityAssertEqualMemory(g_memExpected, g_memOther, 1024, 1, NULL, 25);
}
static void PassString(void) {
  UnityAssertEqualString(g_text, g_textSame, NULL, 25);
}
static void FailString(void) {
  UnityAssertEqualString(g_text, g_textOther, NULL, 25);
}

struct CheckCase {
  const char* name;
  void (*check)(void);
  int fails;
};
static const CheckCase kChecks[] = {
    {"number_pass", PassNumber, 0}, {"number_fail", FailNumber, 1},
    {"memory_pass", PassMemory, 0}, {"memory_fail", FailMemory, 1},
    {"string_pass", PassString, 0}, {"string_fail", FailString, 1},
};

// Calls per check row; the dump is divided by it.
static const int kCheckCalls = 100;

static void PrepareChecks(void) {
  for (int i = 0; i < 1024; ++i) {
    g_memExpected[i] = g_memActual[i] = g_memOther[i] = (unsigned char)(i * 7);
  }
  g_memOther[1023] ^= 1;  // the difference in the last byte: a full walk
  strcpy(g_textSame, g_text);
  strcpy(g_textOther, g_text);
  g_textOther[strlen(g_textOther) - 1] = 'X';
}

static void CallCheck(const CheckCase& c) {
  if (RunsToTheEnd(c.check) == c.fails) {
    fprintf(stderr, "check %s did not behave\n", c.name);
    exit(1);
  }
  Unity.TestFailed = 0;  // the next check is not silenced by the guard
}

static void RunChecks(void) {
  // The first failure allocates stdout's buffer and binds putc and longjmp;
  // a call of each check beforehand keeps that out of the rows.
  for (const CheckCase& c : kChecks) CallCheck(c);
  BenchZero();
  for (const CheckCase& c : kChecks) {
    for (int i = 0; i < kCheckCalls; ++i) CallCheck(c);
    BenchDump(std::string("ours/check/") + c.name);
  }
}

// Wall times of the spread rows; the one-queue table shows counts only.
static void RegisterWall(bool quick) {
  for (uint32_t n : BenchSizes(quick)) {
    const std::string name =
        std::string("ours/stress/") + ShapeName(BenchSpread) + "/" + std::to_string(n);
    benchmark::RegisterBenchmark(name.c_str(), [n](benchmark::State& s) {
      for (auto _ : s) Stress(BenchSpread, n);
    });
  }
  for (const CheckCase& c : kChecks) {
    benchmark::RegisterBenchmark((std::string("ours/check/") + c.name).c_str(),
                                 [&c](benchmark::State& s) {
                                   // A passing check returns: no abort
                                   // point to arm (the count run showed
                                   // that it passes).
                                   if (c.fails) {
                                     for (auto _ : s) CallCheck(c);
                                   } else {
                                     for (auto _ : s) c.check();
                                   }
                                 });
  }
}

int main(int argc, char** argv) {
  Unity.SourceFile = "test/TestApplication.cpp";
  Unity.TestName = "test_bench";
  Unity.TestLine = 1;
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool quick = std::string(argv[argc - 1]) == "quick";
  PrepareChecks();
  if (mode == "stress") {
    // A first run of each shape takes whatever is done once per process
    // (lazy binding, first-use set-up) out of the rows.
    for (int shape : {BenchOneQueue, BenchSpread}) Stress(shape, 10);
    BenchZero();
    // Every size, also in a quick run: the counts cost little here.
    for (int shape : {BenchOneQueue, BenchSpread}) {
      for (uint32_t n : BenchSizes(false)) {
        Stress(shape, n);
        BenchDump(std::string(BENCH_MOCKS "/stress/") + ShapeName(shape) + "/" +
                  std::to_string(n));
      }
    }
    return 0;
  }
  if (mode == "checks") {
    RunChecks();
    return 0;
  }
  if (mode == "wall" && argc >= 5) {
    for (const CheckCase& c : kChecks) CallCheck(c);
    RegisterWall(quick);
    BenchRegisterProcess("ours/run/program", argv[3]);
    BenchRegisterProcess("ours/run/empty", argv[4]);
    BenchRunWall(argv[2], quick);
    return 0;
  }
  fprintf(stderr, "usage: %s stress|checks|wall CSV RUNNER EMPTY [quick]\n",
          argv[0]);
  return 2;
}
