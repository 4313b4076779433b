#!/usr/bin/env bash
# Every target preset cross-built and its tests run under QEMU, then the
# example cross-built from the installed package and run on the Cortex-M3,
# then the footprint table of the bare-metal targets. Fails, never skips,
# when the cross tools cannot be installed.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_build_packages \
  gcc-arm-none-eabi libnewlib-arm-none-eabi qemu-system-arm \
  gcc-riscv64-unknown-elf picolibc-riscv64-unknown-elf qemu-system-misc \
  g++-powerpc-linux-gnu libc6-dev-powerpc-cross qemu-user
for preset in cortex-m3 cortex-m0 cortex-m4f riscv32 powerpc; do
  echo "ci: target $preset"
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build --preset "$preset" -j "$JOBS"
  ctest --preset "$preset" -j "$JOBS"
done

# The host build's tests that need the cross tools; a skip here is a failure.
cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j "$JOBS"
ctest --test-dir build -R '^(Package_TargetConsumer|Board_SkipNamesPackages_.*)$' \
  --output-on-failure -j "$JOBS" | tee build/target-tests.log
if grep -q 'Skipped' build/target-tests.log; then
  echo "ci: a target test was skipped although its tools are installed" >&2
  exit 1
fi
cmake --build build --target footprint
