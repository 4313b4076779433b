# What every Cortex-M board shares, included by the board's toolchain file
# after it has set:
#   BLINKYTEST_BOARD        the board's folder name
#   board_cpu_flags         the core's compiler flags (-mcpu=..., -mthumb)
#   board_linker_script     the board's linker script
#   board_machine           QEMU's machine (-M)
#   board_ram_bytes         the size of its RAM
# newlib's C library, semihosting for standard output, the program's
# arguments and the exit status. Tests added as
# add_test(NAME x COMMAND <target>) run under QEMU unchanged.
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# The compiler makes no unaligned accesses of its own (it does not merge
# byte accesses into wider ones), so the code it builds runs alike on the
# ARMv6-M boards, which fault on every unaligned access, and on a board
# whose firmware turns on the ARMv7-M unaligned-access trap. The run leaves
# that trap off: the C library's copies use the unaligned loads the core
# allows.
set(board_flags "${board_cpu_flags} -mno-unaligned-access")
# The board's linker script includes the shared sections from this folder.
set(board_link_flags
    "--specs=rdimon.specs -Wl,--gc-sections -L ${CMAKE_CURRENT_LIST_DIR} -T ${board_linker_script}")

# The vector table and the fault handler, linked into every executable.
set(BLINKYTEST_BOARD_STARTUP ${CMAKE_CURRENT_LIST_DIR}/startup.c)
set(BLINKYTEST_BOARD_LINKER_SCRIPTS ${board_linker_script} ${CMAKE_CURRENT_LIST_DIR}/sections.ld)
# What the footprint report names and measures.
set(BLINKYTEST_BOARD_SIZE arm-none-eabi-size)
set(BLINKYTEST_BOARD_C_LIBRARY newlib)
set(BLINKYTEST_BOARD_RAM_BYTES ${board_ram_bytes})

# Standard output arrives on QEMU's standard output, and main's return value
# (mod 256) becomes QEMU's exit status. The program's arguments reach it by
# semihosting, where newlib's start-up splits them into argv. No
# -nographic: it would leave the terminal raw when QEMU is killed.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../common/semihost-run.sh
    qemu-system-arm -M ${board_machine} -display none -serial none -monitor none -kernel)

include(${CMAKE_CURRENT_LIST_DIR}/../common/bare-metal.cmake)
