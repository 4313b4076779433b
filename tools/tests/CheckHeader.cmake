# One row of the table of driver headers. With ERROR set, the tool must
# refuse HEADER as ExpectRefusal.cmake checks. Otherwise mockgen writes the
# plain mock and the mock with --options of HEADER into OUT_DIR, each
# without a word on standard error, and each source compiles without a
# warning as C++17 with CXX and, for a .h header, as C99 with C_COMPILER.
# ARGS (separated by |) go to mockgen before HEADER; INCLUDES (separated
# by |) are the framework's and the arena's folders. LEFT_OUT names a
# function that neither mock may define: a static one, which the header
# declares for the file that defines it, so the compiler may say there
# that it is never defined. With C_ONLY set, the header is one that only C
# reads: each source compiles without a warning as C11 and stops a C++
# compiler at its own line that it compiles only as C.
foreach(var TOOL HEADER OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckHeader: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED ERROR)
  set(ARGS "${ARGS}|${HEADER}")
  include(${CMAKE_CURRENT_LIST_DIR}/ExpectRefusal.cmake)
  return()
endif()

get_filename_component(stem ${HEADER} NAME_WE)
get_filename_component(header_dir ${HEADER} DIRECTORY)
get_filename_component(extension ${HEADER} LAST_EXT)
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)
set(warnings -Wall -Wextra -Wpedantic -Werror)
if(DEFINED LEFT_OUT)
  list(APPEND warnings -Wno-unused-function)
endif()
# The definitions that chose the case reach the compiler too.
set(defines "")
foreach(arg IN LISTS args)
  if(arg MATCHES "^-D")
    list(APPEND defines ${arg})
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT_DIR})
set(failures "")
foreach(variant plain options)
  set(dir ${OUT_DIR}/${variant})
  set(flag "")
  if(variant STREQUAL "options")
    set(flag --options)
  endif()
  execute_process(COMMAND ${TOOL} ${flag} -o ${dir} ${args} ${HEADER}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "mockgen ${flag} refused the header (${status}): ${err}")
  endif()
  set(source ${dir}/Mock${stem}.cpp)
  if(DEFINED LEFT_OUT)
    file(READ ${source} text)
    if(text MATCHES "[^A-Za-z0-9_]${LEFT_OUT}[(]")
      string(APPEND failures "${variant} mock defines ${LEFT_OUT}\n")
    endif()
  endif()
  set(compilers "CXX|${CXX}|-x|c++|-std=c++17")
  if(C_ONLY)
    set(compilers "C|${C_COMPILER}|-x|c|-std=c11")
    execute_process(COMMAND ${CXX} -x c++ -std=c++17 ${defines} -I${dir} -I${header_dir}
                            ${includes} -fsyntax-only ${source}
                    RESULT_VARIABLE status ERROR_VARIABLE err)
    if(status EQUAL 0 OR NOT err MATCHES "#error \"Mock${stem}[.]cpp compiles only as C")
      string(APPEND failures "${variant} mock as C++ does not stop at its own line:\n${err}\n")
    endif()
  elseif(extension STREQUAL ".h")
    list(APPEND compilers "C|${C_COMPILER}|-x|c|-std=c99")
  endif()
  foreach(compiler IN LISTS compilers)
    string(REPLACE "|" ";" command "${compiler}")
    list(POP_FRONT command language)
    execute_process(COMMAND ${command} ${warnings} ${defines} -I${dir} -I${header_dir}
                            ${includes} -c ${source} -o ${dir}/Mock${stem}.${language}.o
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT err STREQUAL "")
      string(APPEND failures "${variant} mock as ${language}:\n${out}${err}\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "both mocks of ${HEADER} compile without a warning")
