#!/usr/bin/env bash
# Every target preset cross-built and its tests run under QEMU (each as a
# test of the host build, in build/<preset>/), the example cross-built from
# the installed package and run on the Cortex-M3, then the footprint table
# of the bare-metal targets. Fails, never skips, when the cross tools
# cannot be installed. After .ci/run's test command, which has run those
# tests already, only the footprint is left.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_build_packages
need_target_packages
cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
if [ -z "${CI_TARGETS_TESTED:-}" ]; then
  cmake --build build -j "$JOBS"
  ctest --test-dir build -L target --output-on-failure -j "$JOBS" | tee build/target-tests.log
  no_target_skipped build/target-tests.log
fi
cmake --build build --target footprint
