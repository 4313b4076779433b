# Cross build for QEMU's RISC-V virt board, rv32imac in machine mode without
# firmware: picolibc's C library, semihosting for standard output, the
# program's arguments and the exit status. Tests added as
# add_test(NAME x COMMAND <target>) run under QEMU unchanged.
set(BLINKYTEST_BOARD riscv-virt)
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(CMAKE_C_COMPILER riscv64-unknown-elf-gcc)
set(CMAKE_CXX_COMPILER riscv64-unknown-elf-g++)
set(board_flags "-march=rv32imac -mabi=ilp32 --specs=picolibc.specs")
# picolibc's linker script with the virt board's memory: code and constants
# in the 4 MiB at 0x80000000, where QEMU starts the program; data, bss, heap
# and a 64 KiB stack in the 4 MiB after it. The start-up code replaces
# picolibc's.
set(board_link_flags
    "--oslib=semihost -nostartfiles -Wl,--gc-sections -Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=0x400000 -Wl,--defsym=__ram=0x80400000 -Wl,--defsym=__ram_size=0x400000 -Wl,--defsym=__stack_size=0x10000")

# The start-up code and the trap handler, linked into every executable.
set(BLINKYTEST_BOARD_STARTUP ${CMAKE_CURRENT_LIST_DIR}/startup.c)
set(BLINKYTEST_BOARD_LINKER_SCRIPTS)
# What the footprint report names and measures.
set(BLINKYTEST_BOARD_SIZE riscv64-unknown-elf-size)
set(BLINKYTEST_BOARD_C_LIBRARY picolibc)
set(BLINKYTEST_BOARD_RAM_BYTES 4194304)

# Standard output arrives on QEMU's standard output and the exit status of
# the program becomes QEMU's; the arguments reach the program by
# semihosting.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../common/semihost-run.sh
    qemu-system-riscv32 -M virt -display none -serial none -monitor none -bios none -kernel)

include(${CMAKE_CURRENT_LIST_DIR}/../common/bare-metal.cmake)
