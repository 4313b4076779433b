# Every function of the C library that the installed libraries call (the
# undefined names in LIBRARIES, separated by |, as NM lists them, less the
# project's own and the compiler's) is refused by mockgen with one line
# that names it: its mock would answer the libraries' own calls. Each is
# declared through CASE_LIBRARY of HEADER.
foreach(var NM TOOL HEADER LIBRARIES OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckLibraryCalls: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" libraries "${LIBRARIES}")
set(names "")
foreach(library IN LISTS libraries)
  execute_process(COMMAND ${NM} -u ${library} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} -u ${library} failed")
  endif()
  string(REGEX MATCHALL "U [A-Za-z_][A-Za-z0-9_]*" undefined "${listing}")
  foreach(entry IN LISTS undefined)
    string(SUBSTRING "${entry}" 2 -1 name)
    # The project's own names, C++ and compiler names (reserved, with a
    # leading underscore) and the drivers the shipped program mocks.
    if(name MATCHES "^(_|Unity|CMock|Global|setUp$|tearDown$|Led_|Timer_)")
      continue()
    endif()
    list(APPEND names ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
if(NOT names)
  message(FATAL_ERROR "no C library call found in ${LIBRARIES}")
endif()

set(missed "")
foreach(name IN LISTS names)
  # What an earlier run of a mockgen that took the name wrote goes first.
  file(REMOVE_RECURSE ${OUT_DIR}/${name})
  execute_process(COMMAND ${TOOL} -o ${OUT_DIR}/${name} --only ${name} -DCASE_LIBRARY=${name}
                          ${HEADER}
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "^[^\n]*: cannot mock '${name}': it is a function of the C library[^\n]*\n$"
     OR EXISTS ${OUT_DIR}/${name})
    string(APPEND missed "${name} (${status}): ${err}\n")
  endif()
endforeach()
if(missed)
  message(FATAL_ERROR "mockgen mocks what the libraries call:\n${missed}")
endif()
message(STATUS "refused every C library call of the libraries: ${names}")
