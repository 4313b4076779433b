# The presets of the target builds and the tools that each needs.
#   board_missing_tools(<var> <preset>): sets <var> to a text naming each
#   tool that the preset's tests need but this machine lacks, with its
#   Debian package, or to an empty text. Looked up afresh on every call:
#   nothing is cached, so tools installed later are found.
#   board_skip_message(<var> <preset> <missing>): the line that says the
#   preset's target tests are skipped, and what to install.
#   board_script_needs_tools(<preset>): in a script that builds for the
#   preset, prints the skip line and leaves the script when a tool is
#   missing; else drops the host's compiler flags from the environment.
#   board_test_name(<var> <preset>): the name of the host build's test that
#   runs the preset's tests.
set(BOARD_PRESETS cortex-m3 cortex-m0 cortex-m4f riscv32 powerpc)
# Those that run without an operating system, with a footprint report.
set(BOARD_BARE_METAL_PRESETS cortex-m3 cortex-m0 cortex-m4f riscv32)

# Per preset: its title and test name, the compiler and its package, a
# file that the compiler must find in its C library (-print-file-name) and
# that library's package, the emulator and its package.
function(_board_preset_tools preset)
  if(preset MATCHES "^cortex-m")
    set(compiler arm-none-eabi-gcc gcc-arm-none-eabi)
    set(library rdimon.specs libnewlib-arm-none-eabi)
    set(emulator qemu-system-arm qemu-system-arm)
    string(TOUPPER "${preset}" title)
    string(REPLACE "CORTEX" "Cortex" title "${title}")
    string(REPLACE "-" "" name "${title}")
  elseif(preset STREQUAL "riscv32")
    set(compiler riscv64-unknown-elf-gcc gcc-riscv64-unknown-elf)
    set(library picolibc.specs picolibc-riscv64-unknown-elf)
    set(emulator qemu-system-riscv32 qemu-system-misc)
    set(title RISC-V)
    set(name RiscV32)
  elseif(preset STREQUAL "powerpc")
    set(compiler powerpc-linux-gnu-g++ g++-powerpc-linux-gnu)
    set(library libc.a libc6-dev-powerpc-cross)
    set(emulator qemu-ppc qemu-user)
    set(title PowerPC)
    set(name PowerPC)
  else()
    message(FATAL_ERROR "unknown target preset '${preset}'")
  endif()
  foreach(var compiler library emulator title name)
    set(board_${var} "${${var}}" PARENT_SCOPE)
  endforeach()
endfunction()

function(board_missing_tools result preset)
  _board_preset_tools(${preset})
  set(missing)
  list(GET board_compiler 0 compiler)
  list(GET board_compiler 1 package)
  find_program(compiler_path ${compiler} NO_CACHE)
  if(NOT compiler_path)
    list(APPEND missing "${compiler} (${package})")
  else()
    # Without the library the driver answers the bare file name.
    list(GET board_library 0 file)
    list(GET board_library 1 package)
    execute_process(COMMAND ${compiler_path} -print-file-name=${file}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
      list(APPEND missing "the C library's ${file} (${package})")
    endif()
  endif()
  list(GET board_emulator 0 emulator)
  list(GET board_emulator 1 package)
  find_program(emulator_path ${emulator} NO_CACHE)
  if(NOT emulator_path)
    list(APPEND missing "${emulator} (${package})")
  endif()
  list(JOIN missing ", " missing)
  set(${result} "${missing}" PARENT_SCOPE)
endfunction()

# The Debian packages of a preset's tools.
function(board_packages result preset)
  _board_preset_tools(${preset})
  set(packages)
  foreach(tool board_compiler board_library board_emulator)
    list(GET ${tool} 1 package)
    list(APPEND packages ${package})
  endforeach()
  list(REMOVE_DUPLICATES packages)
  set(${result} "${packages}" PARENT_SCOPE)
endfunction()

function(board_skip_message result preset missing)
  _board_preset_tools(${preset})
  board_packages(packages ${preset})
  list(JOIN packages " " packages)
  set(${result} "${board_title} target tests skipped: ${missing} not found. Install with: apt-get install --no-install-recommends ${packages}" PARENT_SCOPE)
endfunction()

function(board_test_name result preset)
  _board_preset_tools(${preset})
  set(${result} Target_${board_name} PARENT_SCOPE)
endfunction()

# A macro, so that return() leaves the calling script.
macro(board_script_needs_tools preset)
  board_missing_tools(_board_missing ${preset})
  if(_board_missing)
    board_skip_message(_board_text ${preset} "${_board_missing}")
    message("${_board_text}")
    return()
  endif()
  # Flags from the environment are meant for the host compiler, not the
  # cross one.
  foreach(_board_var CFLAGS CXXFLAGS LDFLAGS CPPFLAGS)
    unset(ENV{${_board_var}})
  endforeach()
endmacro()
