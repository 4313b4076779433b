# Validates the JSON reports REPORTS ("|"-separated) against the schema of
# the npm package mutation-testing-report-schema, which npm installs with
# the validator ajv into the folder PACKAGES, at the versions below, once.
# Says it is skipped where node or npm is missing or npm cannot install
# them (no registry in reach).
foreach(var PACKAGES REPORTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ValidateReport: ${var} is not set")
  endif()
endforeach()
set(pinned mutation-testing-report-schema@3.9.0 ajv@8.20.0 ajv-formats@3.0.1)
find_program(NODE node)
find_program(NPM npm)
if(NOT NODE OR NOT NPM)
  message(STATUS "mutation report schema check skipped: it needs node and npm")
  return()
endif()

# Installs again when a package is missing or at another version.
set(installed TRUE)
foreach(package IN LISTS pinned)
  string(REGEX MATCH "^(.+)@(.+)$" name_version ${package})
  set(manifest ${PACKAGES}/node_modules/${CMAKE_MATCH_1}/package.json)
  set(version "")
  if(EXISTS ${manifest})
    file(READ ${manifest} json)
    string(JSON version ERROR_VARIABLE unreadable GET "${json}" version)
  endif()
  if(NOT version STREQUAL CMAKE_MATCH_2)
    set(installed FALSE)
  endif()
endforeach()
if(NOT installed)
  file(MAKE_DIRECTORY ${PACKAGES})
  execute_process(COMMAND ${NPM} install --prefix ${PACKAGES} --no-save --no-audit --no-fund
                          --fetch-retries=1 --fetch-timeout=30000 ${pinned}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(STATUS "mutation report schema check skipped: npm could not install ${pinned}:\n${out}")
    return()
  endif()
endif()

string(REPLACE "|" ";" reports "${REPORTS}")
execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/ValidateReport.mjs ${PACKAGES} ${reports}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a mutation report does not match the schema")
endif()
