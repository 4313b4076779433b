// Instruction counts and wall times of the same stress with GoogleMock.
//   GMockBench stress [quick]   one callgrind dump per stress row
//   GMockBench wall CSV PROGRAM [quick]
// Under callgrind it runs with --toggle-collect=BenchStressRegion.
#include <benchmark/benchmark.h>
#include <stdio.h>

#include <string>

#include "BenchCalls.h"
#include "BenchSupport.h"
#include "GMockDrivers.h"
#include "Led.h"
#include "Timer.h"

using ::testing::InSequence;
using ::testing::Mock;
using ::testing::StrictMock;

// Record n expectations in sequence, make the n matching calls, verify
// and destroy the mock (it was created before, as the arena is emptied
// before the region on our side).
extern "C" __attribute__((noinline)) void BenchStressRegion(int shape,
                                                            uint32_t n) {
  StrictMock<DriverMock>& mock = *g_driverMock;
  {
    InSequence inOrder;
    if (shape == BenchOneQueue) {
      for (uint32_t i = 0; i < n; ++i)
        EXPECT_CALL(mock, Timer_wait((uint16_t)i));
    } else {
      for (uint32_t i = 0; i < n; ++i) {
        switch (i % 5) {
          case 0:
            EXPECT_CALL(mock, Led_init());
            break;
          case 1:
            EXPECT_CALL(mock, Led_on());
            break;
          case 2:
            EXPECT_CALL(mock, Led_off());
            break;
          case 3:
            EXPECT_CALL(mock, Timer_init());
            break;
          default:
            EXPECT_CALL(mock, Timer_wait((uint16_t)i));
            break;
        }
      }
    }
  }
  BenchMakeCalls(shape, n);
  const bool met = Mock::VerifyAndClearExpectations(g_driverMock);
  delete g_driverMock;
  g_driverMock = nullptr;
  if (!met) {
    fprintf(stderr, "stress %d/%u failed\n", shape, n);
    exit(1);
  }
}

static void Stress(int shape, uint32_t n) {
  g_driverMock = new StrictMock<DriverMock>;
  BenchStressRegion(shape, n);
}

static const char* ShapeName(int shape) {
  return shape == BenchOneQueue ? "one" : "spread";
}

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool quick = std::string(argv[argc - 1]) == "quick";
  if (mode == "stress") {
    // A first run of each shape takes whatever is done once per process
    // (lazy binding, first-use set-up) out of the rows.
    for (int shape : {BenchOneQueue, BenchSpread}) Stress(shape, 10);
    BenchZero();
    for (int shape : {BenchOneQueue, BenchSpread}) {
      for (uint32_t n : BenchSizes(quick)) {
        Stress(shape, n);
        BenchDump(std::string("gmock/stress/") + ShapeName(shape) + "/" +
                  std::to_string(n));
      }
    }
    return 0;
  }
  if (mode == "wall" && argc >= 4) {
    for (uint32_t n : BenchSizes(quick)) {
      const std::string name = std::string("gmock/stress/") +
                               ShapeName(BenchSpread) + "/" + std::to_string(n);
      benchmark::RegisterBenchmark(name.c_str(), [n](benchmark::State& s) {
        for (auto _ : s) Stress(BenchSpread, n);
      });
    }
    BenchRegisterProcess("gmock/run/program", argv[3]);
    BenchRunWall(argv[2], quick);
    return 0;
  }
  fprintf(stderr, "usage: %s stress|wall CSV PROGRAM [quick]\n", argv[0]);
  return 2;
}
