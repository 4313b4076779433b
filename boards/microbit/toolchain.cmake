# Cross build for the BBC micro:bit (nRF51, Cortex-M0, ARMv6-M: no unaligned
# access, no divide instruction) as QEMU's microbit machine emulates it.
set(BLINKYTEST_BOARD microbit)
set(CMAKE_SYSTEM_PROCESSOR cortex-m0)
set(board_cpu_flags "-mcpu=cortex-m0 -mthumb")
set(board_linker_script ${CMAKE_CURRENT_LIST_DIR}/microbit.ld)
set(board_machine microbit)
set(board_ram_bytes 16384)
# 16 KiB of RAM: the expectation arena gets 8 KiB unless the build says
# otherwise.
set(BLINKYTEST_ARENA_BYTES 8192 CACHE STRING
    "Capacity of the expectation arena in bytes (a multiple of 4, at least 8)")
include(${CMAKE_CURRENT_LIST_DIR}/../cortex-m/toolchain.cmake)
