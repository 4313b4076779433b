# Runs COVLOG on LOG (its @WORK@ made WORK): the .gcda it names is written
# whole, and gcovr runs after it when asked; a gcov of another version, a
# log without a complete dump, a log that is missing and a wrong command
# line are refused with one line. LOGREPORT reads the same log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${LOG} ${WORK}/run.log @ONLY)
set(gcda ${WORK}/Sample.cpp.gcda)

# Fake gcovs that print what a gcov prints, of this version and another.
foreach(version 12.2.0 11.3.0)
  file(WRITE ${WORK}/gcov-${version} "#!/bin/sh\necho 'gcov (fake) ${version}'\n")
  file(CHMOD ${WORK}/gcov-${version} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()

function(expect status error)
  execute_process(COMMAND ${COVLOG} ${ARGN} RESULT_VARIABLE got
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT got STREQUAL status OR NOT err MATCHES "^${error}$")
    message(FATAL_ERROR "covlog ${ARGN}: status ${got} (expected ${status}), stderr:\n${err}\nexpected:\n${error}")
  endif()
endfunction()

expect(2 "covlog: ${WORK}/gcov-11.3.0 is gcov 11.3, the data comes from GCC 12.2; give the gcov of the compiler that built the program\n"
       --gcov ${WORK}/gcov-11.3.0 ${WORK}/run.log)
if(EXISTS ${gcda})
  message(FATAL_ERROR "a refused run wrote ${gcda}")
endif()
expect(0 "" --gcov ${WORK}/gcov-12.2.0 ${WORK}/run.log)
file(READ ${gcda} bytes HEX)
if(NOT bytes STREQUAL "616463672a323242b7c4e9acfc214e64000000010c0000005271b90022c82a3b1ce27cc20000a101100000000100000000000000000000000000000000000000")
  message(FATAL_ERROR "${gcda} holds ${bytes}")
endif()
if(EXISTS ${gcda}.tmp)
  message(FATAL_ERROR "the temporary file is left behind")
endif()

# After --, gcovr runs with that gcov and the arguments that follow; its
# exit status is covlog's. A stand-in gcovr first on PATH shows them.
file(MAKE_DIRECTORY ${WORK}/bin)
file(WRITE ${WORK}/bin/gcovr "#!/bin/sh\necho \"gcovr $*\"\nexit 4\n")
file(CHMOD ${WORK}/bin/gcovr PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/bin:$ENV{PATH}"
                        ${COVLOG} --gcov ${WORK}/gcov-12.2.0 ${WORK}/run.log -- -r ${WORK} --html x.html
                RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT got EQUAL 4 OR NOT out MATCHES "\ngcovr --gcov-executable ${WORK}/gcov-12.2.0 -r ${WORK} --html x.html\n$")
  message(FATAL_ERROR "covlog -- ran: status ${got}\n${out}${err}")
endif()

# logreport takes the frames for other lines: the run's one result stays.
execute_process(COMMAND ${LOGREPORT} --tap ${WORK}/run.log RESULT_VARIABLE got OUTPUT_VARIABLE tap)
if(NOT got EQUAL 0 OR NOT tap STREQUAL "TAP version 14\n1..1\nok 1 - src/Test.cpp:3:test_one\n")
  message(FATAL_ERROR "logreport on the log: status ${got}\n${tap}")
endif()

file(WRITE ${WORK}/none.log "src/T.cpp:3:test_a:PASS\n")
expect(3 "covlog: no complete coverage dump in ${WORK}/none.log\n" ${WORK}/none.log)
expect(2 "covlog: cannot read ${WORK}/missing.log: No such file or directory\n" ${WORK}/missing.log)
set(usage "covlog: usage: covlog \\[--gcov GCOV\\] LOG... \\[-- GCOVR-ARGUMENT...\\]\n")
expect(2 "${usage}")
expect(2 "${usage}" --verbose ${WORK}/run.log)
expect(2 "${usage}" ${WORK}/run.log --gcov)
expect(2 "${usage}" ${WORK}/run.log -- -r .)
message(STATUS "covlog wrote and refused as expected")
