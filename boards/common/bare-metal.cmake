# What every bare-metal board's toolchain file shares, included after it has
# set CMAKE_C_COMPILER, CMAKE_CXX_COMPILER and:
#   board_flags        the core's compiler flags (-mcpu=..., -march=...)
#   board_link_flags   the C library, the start-up files and the memory map
set(CMAKE_SYSTEM_NAME Generic)
# A bare-metal executable needs the board's start-up code, so the compiler
# checks build static libraries instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(board_flags "${board_flags} -ffunction-sections -fdata-sections")
set(CMAKE_C_FLAGS_INIT "${board_flags}")
# No exceptions, no type information and no guarded local statics: the code
# needs none of them, and all three would pull in the C++ runtime library.
set(CMAKE_CXX_FLAGS_INIT "${board_flags} -fno-exceptions -fno-rtti -fno-threadsafe-statics")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${board_link_flags}")

# The C++ code uses only the C library, so the gcc driver links it: no
# libstdc++ is needed on the build machine.
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_C_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
set(CMAKE_EXECUTABLE_SUFFIX_C .elf)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .elf)

include(${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake)
