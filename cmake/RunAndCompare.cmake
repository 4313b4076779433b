# Runs PROGRAM (through EMULATOR when given) with the arguments ARGS
# ("|"-separated, none by default) and compares its whole standard output
# with the file EXPECTED (no output at all when EXPECTED is empty) and its
# exit status with STATUS. With ERROR set, standard error must match that
# regular expression whole. EMULATOR may be a list (a command and its
# options). @name@ in EXPECTED stands for the address of the program's
# symbol name, which NM lists. A run that hangs is stopped after 30 s, so an
# emulator is never left behind.
foreach(var PROGRAM EXPECTED STATUS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunAndCompare: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" args "${ARGS}")

execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${args}
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE err
                RESULT_VARIABLE status
                TIMEOUT 30)
set(expected "")
if(EXPECTED)
  file(READ ${EXPECTED} expected)
endif()

# @name@ in the expected output is the address of the program's symbol
# name as NM lists it, Thumb bit cleared, as "0x" and 8 upper-case digits.
string(REGEX MATCHALL "@[A-Za-z_][A-Za-z0-9_]*@" markers "${expected}")
if(markers)
  if(NOT NM)
    message(FATAL_ERROR "RunAndCompare: ${EXPECTED} names symbols and NM is not set")
  endif()
  execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_status)
  if(NOT nm_status EQUAL 0)
    message(FATAL_ERROR "RunAndCompare: ${NM} ${PROGRAM} failed: ${nm_status}")
  endif()
  list(REMOVE_DUPLICATES markers)
  foreach(marker IN LISTS markers)
    string(REGEX REPLACE "^@(.*)@$" "\\1" name "${marker}")
    if(NOT symbols MATCHES "(^|\n)([0-9a-fA-F]+) [A-Za-z] ${name}(\n|$)")
      message(FATAL_ERROR "RunAndCompare: no symbol ${name} in ${PROGRAM}")
    endif()
    math(EXPR address "(0x${CMAKE_MATCH_2} | 0x100000000) & ~1" OUTPUT_FORMAT HEXADECIMAL)
    # The added bit 32 keeps the leading zeros: 0x1 and 8 digits.
    string(SUBSTRING "${address}" 3 -1 digits)
    string(TOUPPER "${digits}" digits)
    string(REPLACE "${marker}" "0x${digits}" expected "${expected}")
  endforeach()
endif()

if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${expected}--- actual\n${actual}---")
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
if(DEFINED ERROR AND NOT err MATCHES "^(${ERROR})$")
  message(FATAL_ERROR "standard error\n${err}does not match\n${ERROR}")
endif()
# Shown, not checked, where ERROR is not set: a run may report there.
if(err)
  message("${err}")
endif()
message(STATUS "output and exit status ${status} as expected")
