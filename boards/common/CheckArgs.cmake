# Runs PROGRAM (common/ArgsProbe.c) through EMULATOR with a few arguments
# and checks that the program saw exactly them, after itself as argv[0],
# and that its return value came back as the exit status.
foreach(var PROGRAM EMULATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckArgs: ${var} is not set")
  endif()
endforeach()
set(arguments --list "--filter=test_a*,test_b?" -x)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status
                TIMEOUT 20)
set(expected "argc 4\nargv[0] ${PROGRAM}\n")
set(at 1)
foreach(argument IN LISTS arguments)
  string(APPEND expected "argv[${at}] ${argument}\n")
  math(EXPR at "${at} + 1")
endforeach()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the program saw other arguments.\nexpected:\n${expected}got:\n${out}${err}")
endif()
if(NOT status EQUAL 4)
  message(FATAL_ERROR "exit status ${status}, expected 4")
endif()
