# Runs PROGRAM (common/CoverageStackProbe.c) through EMULATOR: its one
# coverage dump must be whole (the module's .gcda file, its end and done
# frames), it must call no allocator, and the stack it took must be at
# most LIMIT bytes.
foreach(var PROGRAM EMULATOR LIMIT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckCoverageStack: ${var} is not set")
  endif()
endforeach()
execute_process(COMMAND ${EMULATOR} ${PROGRAM}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 20)
if(NOT status EQUAL 0
   OR NOT out MATCHES "#BT-GCOV begin 1\n#BT-GCOV file [^\n]*CoverageModuleProbe[^\n]*[.]gcda\n(#BT-GCOV data [0-9a-f]+\n)+#BT-GCOV end [1-9][0-9]* [0-9a-f]+\n#BT-GCOV done 1\n")
  message(FATAL_ERROR "no whole dump (status ${status}):\n${out}${err}")
endif()
if(NOT out MATCHES "\ndump heap calls 0\n")
  message(FATAL_ERROR "the coverage dump called the C library's allocator:\n${out}")
endif()
if(NOT out MATCHES "\ndump stack ([0-9]+)\n")
  message(FATAL_ERROR "the dump took more stack than the probe measures:\n${out}")
endif()
set(stack ${CMAKE_MATCH_1})
if(stack GREATER LIMIT)
  message(FATAL_ERROR "one coverage dump took ${stack} bytes of stack, more than ${LIMIT}")
endif()
message(STATUS "one coverage dump took ${stack} bytes of stack, within ${LIMIT}")
