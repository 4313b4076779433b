# Cross build for the ARM MPS2 AN386 board (Cortex-M4 with its single
# precision FPU) as QEMU emulates it: floats are computed by the FPU and
# passed in its registers. Same memory map as the AN385.
set(BLINKYTEST_BOARD mps2-an386)
set(CMAKE_SYSTEM_PROCESSOR cortex-m4)
set(board_cpu_flags "-mcpu=cortex-m4 -mthumb -mfpu=fpv4-sp-d16 -mfloat-abi=hard")
set(board_linker_script ${CMAKE_CURRENT_LIST_DIR}/../mps2-an385/mps2-an385.ld)
set(board_machine mps2-an386)
set(board_ram_bytes 16777216)
include(${CMAKE_CURRENT_LIST_DIR}/../cortex-m/toolchain.cmake)
