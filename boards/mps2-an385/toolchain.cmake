# Cross build for the ARM MPS2 AN385 board (Cortex-M3) as QEMU emulates it.
set(BLINKYTEST_BOARD mps2-an385)
set(CMAKE_SYSTEM_PROCESSOR cortex-m3)
set(board_cpu_flags "-mcpu=cortex-m3 -mthumb")
set(board_linker_script ${CMAKE_CURRENT_LIST_DIR}/mps2-an385.ld)
set(board_machine mps2-an385)
set(board_ram_bytes 16777216)
include(${CMAKE_CURRENT_LIST_DIR}/../cortex-m/toolchain.cmake)
