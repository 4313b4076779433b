#!/usr/bin/env bash
# The benchmarks build and run once, with small N only. Their figures are
# printed, never checked: timings make no test.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_packages g++ cmake make valgrind libbenchmark-dev libgtest-dev libgmock-dev libcmocka-dev
BENCH_CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON bash bench/run.sh quick
