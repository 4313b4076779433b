# The test program and its checks cross-built for the Cortex-M3 board and
# run under QEMU, then the footprint report. Fails, never skips, when the
# cross tools cannot be installed.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_packages cmake make gcc-arm-none-eabi libnewlib-arm-none-eabi qemu-system-arm
cmake --preset cortex-m3 -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build --preset cortex-m3 -j "$JOBS"
ctest --preset cortex-m3 -j "$JOBS"
cmake --build --preset cortex-m3 --target footprint
