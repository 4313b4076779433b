# Writes REPORT: a Markdown table of text, data and bss (bytes) of every
# object file of the framework, the mocks, the module under test and the
# test program, then of the linked PROGRAM. Object files are found by
# folder, so a library split into several targets reports the same way.
foreach(var SIZE BINARY_DIR PROGRAM REPORT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Footprint: ${var} is not set")
  endif()
endforeach()

set(objects)
foreach(folder framework mocks src test)
  file(GLOB_RECURSE found ${BINARY_DIR}/${folder}/CMakeFiles/*.obj ${BINARY_DIR}/${folder}/CMakeFiles/*.o)
  list(SORT found)
  list(APPEND objects ${found})
endforeach()
if(NOT objects)
  message(FATAL_ERROR "Footprint: no object files under ${BINARY_DIR}")
endif()

execute_process(COMMAND ${SIZE} -B ${objects} ${PROGRAM}
                OUTPUT_VARIABLE sizes
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Footprint: ${SIZE} failed")
endif()

set(table "| module | text | data | bss |\n|---|---:|---:|---:|\n")
set(sum_text 0)
set(sum_data 0)
set(sum_bss 0)
string(REPLACE "\n" ";" lines "${sizes}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *([0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)[ \t]+[0-9]+[ \t]+[0-9a-f]+[ \t]+(.+)$")
    continue()
  endif()
  set(text ${CMAKE_MATCH_1})
  set(data ${CMAKE_MATCH_2})
  set(bss ${CMAKE_MATCH_3})
  set(file ${CMAKE_MATCH_4})
  if(file STREQUAL PROGRAM)
    set(program_row "| linked program (with newlib and start-up code) | ${text} | ${data} | ${bss} |\n")
    math(EXPR ram "${data} + ${bss}")
    continue()
  endif()
  # .../test/CMakeFiles/TestApplication_Runner.dir/TestApplication.cpp.obj
  # becomes test/TestApplication.cpp
  file(RELATIVE_PATH name ${BINARY_DIR} ${file})
  string(REGEX REPLACE "CMakeFiles/[^/]+\\.dir/" "" name "${name}")
  string(REGEX REPLACE "\\.(obj|o)$" "" name "${name}")
  string(APPEND table "| ${name} | ${text} | ${data} | ${bss} |\n")
  math(EXPR sum_text "${sum_text} + ${text}")
  math(EXPR sum_data "${sum_data} + ${data}")
  math(EXPR sum_bss "${sum_bss} + ${bss}")
endforeach()
string(APPEND table "| all modules above | ${sum_text} | ${sum_data} | ${sum_bss} |\n" "${program_row}")

string(STRIP "${FLAGS}" FLAGS)
file(WRITE ${REPORT} "Footprint in bytes, arm-none-eabi, ${FLAGS}\n\n${table}\n"
     "RAM taken by data and bss: ${ram} of 16777216 bytes; the rest holds newlib's heap and the stack.\n")
