# Runs PROGRAM with the arguments ARGS, a list that may be empty (through
# EMULATOR when given), and compares its whole standard output with the
# file EXPECTED and its exit status with STATUS. EMULATOR may be a list (a
# command and its options). A run that hangs is stopped after 30 s, so an
# emulator is never left behind.
foreach(var PROGRAM EXPECTED STATUS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunAndCompare: ${var} is not set")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
                OUTPUT_VARIABLE actual
                RESULT_VARIABLE status
                TIMEOUT 30)
file(READ ${EXPECTED} expected)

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
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
message(STATUS "output and exit status ${status} as expected")
