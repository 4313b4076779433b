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

if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- expected\n${expected}--- actual\n${actual}---")
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
message(STATUS "output and exit status ${status} as expected")
