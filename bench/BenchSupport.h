// What the two benchmark programs share: the stress shapes, the command
// line, and the wall-time runs through Google Benchmark.
#ifndef BENCH_SUPPORT_H
#define BENCH_SUPPORT_H

#include <stdint.h>

#include <string>
#include <vector>

// How N expectations are laid out: all on Timer_wait, or in turn on
// Led_init, Led_on, Led_off, Timer_init and Timer_wait.
enum BenchShape { BenchOneQueue = 0, BenchSpread = 1 };

// The sizes of the stress rows; 2048 Timer_wait records fill the arena.
// A quick run leaves out 1000 and 2048 where they cost most (GoogleMock,
// and every wall time).
std::vector<uint32_t> BenchSizes(bool quick);

// Ends one row under callgrind: dumps the counts collected since the last
// dump under name. Does nothing outside valgrind.
void BenchDump(const std::string& name);

// Drops the counts collected since the last dump: warm-up runs.
void BenchZero(void);

// Runs the registered benchmarks once each for a short time and writes
// their results as CSV to path; the console report goes to stdout.
void BenchRunWall(const std::string& path, bool quick);

// Registers a benchmark that starts program with stdout on /dev/null and
// waits for it; one iteration is one whole run.
void BenchRegisterProcess(const std::string& name, const std::string& program);

#endif  // BENCH_SUPPORT_H
