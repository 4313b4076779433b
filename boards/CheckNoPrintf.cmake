# Fails when PROGRAM links a formatting function of the C library (the
# printf family: printf, fprintf, snprintf, vfprintf and their internal
# forms such as _vfprintf_r or _svfiprintf_r), as NM lists its symbols.
foreach(var PROGRAM NM)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckNoPrintf: ${var} is not set")
  endif()
endforeach()
execute_process(COMMAND ${NM} ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckNoPrintf: ${NM} ${PROGRAM} failed: ${status}")
endif()
string(REGEX MATCHALL "[ \t][A-Za-z] [_A-Za-z0-9]*printf[_A-Za-z0-9]*\n" found "${symbols}")
if(found)
  string(REPLACE ";" "" found "${found}")
  message(FATAL_ERROR "${PROGRAM} links the C library's formatting:\n${found}")
endif()
message(STATUS "no printf-family function in ${PROGRAM}")
