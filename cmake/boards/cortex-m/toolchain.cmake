# What every Cortex-M board shares, included by the board's toolchain file
# after it has set:
#   BLINKYTEST_BOARD        the board's folder name
#   board_cpu_flags         the core's compiler flags (-mcpu=..., -mthumb)
#   board_linker_script     the board's linker script
#   board_machine           QEMU's machine (-M)
# newlib's C library, semihosting for standard output, the program's
# arguments and the exit status. Tests added as
# add_test(NAME x COMMAND <target>) run under QEMU unchanged.
set(CMAKE_SYSTEM_NAME Generic)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# A bare-metal executable needs the board's linker script and start-up code,
# so the compiler checks build static libraries instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(board_flags "${board_cpu_flags} -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${board_flags}")
# No exceptions, no type information and no guarded local statics: the code
# needs none of them, and all three would pull in the C++ runtime library.
set(CMAKE_CXX_FLAGS_INIT "${board_flags} -fno-exceptions -fno-rtti -fno-threadsafe-statics")
# The board's linker script includes the shared sections from this folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "--specs=rdimon.specs -Wl,--gc-sections -L ${CMAKE_CURRENT_LIST_DIR} -T ${board_linker_script}")

# The vector table and the fault handler, linked into every executable.
set(BLINKYTEST_BOARD_STARTUP ${CMAKE_CURRENT_LIST_DIR}/startup.c)
set(BLINKYTEST_BOARD_LINKER_SCRIPTS ${board_linker_script} ${CMAKE_CURRENT_LIST_DIR}/sections.ld)
set(BLINKYTEST_BOARD_SIZE arm-none-eabi-size)

# The C++ code uses only the C library, so the gcc driver links it: no
# libstdc++ is needed on the build machine.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
set(CMAKE_EXECUTABLE_SUFFIX_C .elf)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .elf)

# Standard output arrives on QEMU's standard output, and main's return value
# (mod 256) becomes QEMU's exit status. The program's arguments reach it by
# semihosting, where newlib's start-up splits them into argv. No
# -nographic: it would leave the terminal raw when QEMU is killed.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/../common/semihost-run.sh
    qemu-system-arm -M ${board_machine} -display none -serial none -monitor none -kernel)

include(${CMAKE_CURRENT_LIST_DIR}/../common/toolchain.cmake)
