#!/usr/bin/env bash
# The benchmarks build and run once, with small N only. Their figures are
# printed, never checked: timings make no test.
. .ci/lib.sh
need_packages valgrind libbenchmark-dev libgmock-dev
BENCH_CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON bash bench/run.sh quick
