# Runs PROGRAM (through EMULATOR when given) with the arguments ARGS
# ("|"-separated, none by default) and compares its whole standard output
# with the file EXPECTED (no output at all when EXPECTED is empty) and its
# exit status with STATUS. With ERROR set, standard error must match that
# regular expression whole. EMULATOR may be a list (a command and its
# options). A run that hangs is stopped after 30 s, so an emulator is never
# left behind.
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
