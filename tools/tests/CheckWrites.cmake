# How mockgen writes: TOOL runs on HEADER into OUT_DIR.
# 1. Old files there and a folder in the place of the temporary file of
#    the second output: the run fails with one line naming that file and
#    the system's reason, leaves both old files as they were and no
#    temporary file behind.
# 2. Without the folder it writes both files and a depfile that names the
#    header, every header it includes (INCLUDED), and the generated header
#    as the target.
foreach(var TOOL HEADER STEM INCLUDED OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckWrites: ${var} is not set")
  endif()
endforeach()
set(h ${OUT_DIR}/Mock${STEM}.h)
set(cpp ${OUT_DIR}/Mock${STEM}.cpp)
set(dep ${OUT_DIR}/Mock${STEM}.d)

file(REMOVE_RECURSE ${OUT_DIR})
file(WRITE ${h} "old header\n")
file(WRITE ${cpp} "old source\n")
file(MAKE_DIRECTORY ${cpp}.tmp)
execute_process(COMMAND ${TOOL} -o ${OUT_DIR} --depfile ${dep} ${HEADER}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "blocked write: exit status ${status}, expected 1")
endif()
if(NOT err STREQUAL "mockgen: cannot write ${cpp}.tmp: Is a directory\n")
  message(FATAL_ERROR "blocked write: standard error is\n${err}")
endif()
file(READ ${h} old_h)
file(READ ${cpp} old_cpp)
if(NOT old_h STREQUAL "old header\n" OR NOT old_cpp STREQUAL "old source\n")
  message(FATAL_ERROR "blocked write changed the old files")
endif()
if(EXISTS ${h}.tmp OR EXISTS ${dep} OR EXISTS ${dep}.tmp)
  message(FATAL_ERROR "blocked write left a file behind")
endif()

file(REMOVE_RECURSE ${cpp}.tmp)
execute_process(COMMAND ${TOOL} -o ${OUT_DIR} --depfile ${dep} ${HEADER}
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "write: exit status ${status}: ${err}")
endif()
file(READ ${h} new_h)
if(new_h STREQUAL "old header\n")
  message(FATAL_ERROR "write left the old header")
endif()
file(READ ${dep} depends)
get_filename_component(header_path ${HEADER} ABSOLUTE)
foreach(line "${h}:" "  ${header_path}" "  ${INCLUDED}")
  string(FIND "${depends}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "depfile lacks '${line}':\n${depends}")
  endif()
endforeach()
message(STATUS "blocked write kept the old files; the depfile names ${INCLUDED}")
