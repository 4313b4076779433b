# Cross build for 32-bit big-endian PowerPC Linux, run by QEMU's user-mode
# emulator: static programs, so that no PowerPC C library needs to be found
# at run time. Arguments, standard output and the exit status pass through
# unchanged. Tests added as add_test(NAME x COMMAND <target>) run under
# qemu-ppc unchanged.
set(BLINKYTEST_BOARD powerpc-linux)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)

set(CMAKE_C_COMPILER powerpc-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/powerpc-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc)

include(${CMAKE_CURRENT_LIST_DIR}/../common/toolchain.cmake)
