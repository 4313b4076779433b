/*
 * Wraps callgrind requests and Google Benchmark runs in plain functions. Benchmarks are registered
 * first; BenchRunWall then builds a command line for the library and runs them. A process
 * benchmark spawns its program once per iteration, and a failed spawn or run ends the whole
 * benchmark with status 2.
 */
#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

std::vector<uint32_t> BenchSizes(bool quick) {
  if (quick) return {1, 10, 100};
  return {1, 10, 100, 1000, 2048};
}

void BenchDump(const std::string& name) {
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

void BenchZero(void) { CALLGRIND_ZERO_STATS; }

void BenchRunWall(const std::string& path, bool quick) {
  std::string out = "--benchmark_out=" + path;
  std::string minTime =
      quick ? "--benchmark_min_time=0.01" : "--benchmark_min_time=0.2";
  // The entries point into out and minTime, so both strings must stay alive and unchanged while
  // argv is in use.
  std::vector<char*> argv = {const_cast<char*>("bench"), &out[0],
                             const_cast<char*>("--benchmark_out_format=csv"),
                             &minTime[0]};
  int argc = static_cast<int>(argv.size());
  benchmark::Initialize(&argc, argv.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

static void RunProcessOnce(const std::string& program) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) !=
      0) {
    std::perror(program.c_str());
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal fails WIFEXITED, so it counts as a failure like a nonzero exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not pass\n", program.c_str());
    std::exit(2);
  }
}

void BenchRegisterProcess(const std::string& name, const std::string& program) {
  // The lambda copies program because it runs after this function returns. Real time is used since
  // the child's work is not in this process's CPU time.
  benchmark::RegisterBenchmark(name.c_str(), [program](
                                                 benchmark::State& state) {
    for (auto _ : state) RunProcessOnce(program);
  })->UseRealTime();
}
