# Compiles SOURCE with COMPILER and the flags FLAGS ("|"-separated) once
# without REFUSED_CASE, which must succeed warning-free, and once per entry
# N=GUARD of CASES ("|"-separated) with -DREFUSED_CASE=N, which must fail
# with a diagnostic that names the macro GUARD: a refusal for any other
# reason (a typo in the case, say) does not count.
foreach(var COMPILER SOURCE CASES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckRefused: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" flags "${FLAGS}")
string(REPLACE "|" ";" cases "${CASES}")

function(compile case status_var out_var)
  execute_process(COMMAND ${COMPILER} ${flags} -fsyntax-only -Wall -Wextra -Wpedantic -Werror
                          -DREFUSED_CASE=${case} ${SOURCE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${status_var} ${status} PARENT_SCOPE)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

compile(0 status out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sound uses do not compile:\n${out}")
endif()

set(accepted "")
foreach(entry IN LISTS cases)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 case)
  list(GET entry 1 guard)
  compile(${case} status out)
  if(status EQUAL 0)
    string(APPEND accepted "case ${case} compiles\n")
  elseif(NOT out MATCHES "macro [^ ]*${guard}")
    string(APPEND accepted "case ${case} fails, but not in ${guard}:\n${out}\n")
  endif()
endforeach()
if(NOT accepted STREQUAL "")
  message(FATAL_ERROR "${accepted}")
endif()
