# What every board's toolchain file ends with: programs (QEMU, the
# generators) come from the build machine, libraries and headers only from
# the cross tools. Installed with the package, the toolchain file also finds
# the package it came with.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

get_filename_component(_blinkytest_prefix ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
if(EXISTS ${_blinkytest_prefix}/share/BlinkyTest/target/CMakeLists.txt)
  list(APPEND CMAKE_PREFIX_PATH ${_blinkytest_prefix})
endif()
