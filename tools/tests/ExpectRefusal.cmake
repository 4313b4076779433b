# Runs TOOL with ARGS (separated by |) so that it would write into OUT_DIR
# and checks that it refuses: exit status 1, standard error one line that
# matches the regular expression ERROR whole, nothing on standard output,
# and OUT_DIR never created.
foreach(var TOOL ARGS OUT_DIR ERROR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ExpectRefusal: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" args "${ARGS}")

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${TOOL} -o ${OUT_DIR} ${args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status ${status}, expected 1; stderr: ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output not empty: ${out}")
endif()
if(NOT err MATCHES "^(${ERROR})\n$")
  message(FATAL_ERROR "standard error\n${err}does not match\n${ERROR}")
endif()
if(EXISTS ${OUT_DIR})
  message(FATAL_ERROR "${OUT_DIR} was written")
endif()
message(STATUS "refused: ${err}")
