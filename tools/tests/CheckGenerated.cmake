# Runs TOOL with ARGS (separated by |) so that it writes into OUT_DIR, then
# compares each file of FILES (separated by |) byte for byte with the file
# of that name in EXPECTED_DIR.
foreach(var TOOL ARGS OUT_DIR FILES EXPECTED_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckGenerated: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" files "${FILES}")

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${TOOL} -o ${OUT_DIR} ${args}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed (${status}): ${err}")
endif()

set(differ "")
foreach(name IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          ${OUT_DIR}/${name} ${EXPECTED_DIR}/${name}
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    execute_process(COMMAND diff -u ${EXPECTED_DIR}/${name} ${OUT_DIR}/${name}
                    OUTPUT_VARIABLE delta)
    string(APPEND differ "${name} differs from ${EXPECTED_DIR}/${name}\n${delta}")
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "${differ}")
endif()
message(STATUS "generated files equal the checked-in ones: ${files}")
