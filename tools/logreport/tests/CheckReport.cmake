# Runs TOOL with FORMAT (--junit or --tap) on the log LOG, writing to OUT,
# and compares OUT byte for byte with EXPECTED and the exit status with
# STATUS. With XMLLINT and SCHEMA set, OUT must also validate against the
# schema. With OUT unset the report is read from standard output.
foreach(var TOOL FORMAT LOG EXPECTED STATUS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckReport: ${var} is not set")
  endif()
endforeach()

if(OUT)
  file(REMOVE ${OUT})
  execute_process(COMMAND ${TOOL} ${FORMAT} -o ${OUT} ${LOG}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "standard output not empty with -o: ${out}")
  endif()
  file(READ ${OUT} report)
else()
  execute_process(COMMAND ${TOOL} ${FORMAT} ${LOG}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE err)
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT report STREQUAL expected)
  message(FATAL_ERROR "report differs from ${EXPECTED}\n--- expected\n${expected}--- actual\n${report}---")
endif()
if(XMLLINT AND SCHEMA)
  execute_process(COMMAND ${XMLLINT} --noout --schema ${SCHEMA} ${OUT}
                  RESULT_VARIABLE valid ERROR_VARIABLE why)
  if(NOT valid EQUAL 0)
    message(FATAL_ERROR "${OUT} does not validate against ${SCHEMA}:\n${why}")
  endif()
endif()
message(STATUS "report and exit status ${status} as expected")
