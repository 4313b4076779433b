# Cross build for the ARM MPS2 AN385 board (Cortex-M3) as QEMU emulates it:
# newlib's C library, semihosting for standard output and the exit status.
# Tests added as add_test(NAME x COMMAND <target>) run under QEMU unchanged.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR cortex-m3)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
# A bare-metal executable needs the board's linker script and start-up code,
# so the compiler checks build static libraries instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(board_flags "-mcpu=cortex-m3 -mthumb -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${board_flags}")
# No exceptions, no type information and no guarded local statics: the code
# needs none of them, and all three would pull in the C++ runtime library.
set(CMAKE_CXX_FLAGS_INIT "${board_flags} -fno-exceptions -fno-rtti -fno-threadsafe-statics")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "--specs=rdimon.specs -Wl,--gc-sections -T ${CMAKE_CURRENT_LIST_DIR}/mps2-an385.ld")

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
    qemu-system-arm -M mps2-an385 -display none -serial none -monitor none -kernel)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
