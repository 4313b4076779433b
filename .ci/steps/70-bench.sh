#!/usr/bin/env bash
# The benchmarks build and run once: every instruction count that a goal
# reads, GoogleMock's largest N left out. Counts repeat exactly, so a goal
# that bench/README.md claims as met and the run misses fails the step;
# wall times are printed only. bench/README.md is left as it is.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_packages g++ cmake make valgrind libclang-dev libbenchmark-dev libgtest-dev libgmock-dev libcmocka-dev
BENCH_CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON bash bench/run.sh quick
