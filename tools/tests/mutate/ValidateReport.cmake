# Validates the JSON reports REPORTS ("|"-separated) against the schema of
# the npm package mutation-testing-report-schema, which npm installs with
# the validator ajv into the folder PACKAGES once. Says it is skipped where
# node or npm is missing.
foreach(var PACKAGES REPORTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ValidateReport: ${var} is not set")
  endif()
endforeach()
find_program(NODE node)
find_program(NPM npm)
if(NOT NODE OR NOT NPM)
  message(STATUS "mutation report schema check skipped: it needs node and npm")
  return()
endif()
if(NOT EXISTS ${PACKAGES}/node_modules/mutation-testing-report-schema/package.json)
  file(MAKE_DIRECTORY ${PACKAGES})
  execute_process(COMMAND ${NPM} install --prefix ${PACKAGES} --no-save --no-audit --no-fund
                          mutation-testing-report-schema@3 ajv@8 ajv-formats@3
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm could not install the schema and its validator:\n${out}")
  endif()
endif()
string(REPLACE "|" ";" reports "${REPORTS}")
execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/ValidateReport.mjs ${PACKAGES} ${reports}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a mutation report does not match the schema")
endif()
