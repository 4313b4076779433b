# The README's run command on a machine with only a compiler and CMake:
# configures SOURCE_DIR into BUILD_DIR/run-command with GoogleTest and
# libclang kept out, builds only the test program and compares its output
# with EXPECTED. The configure step must name both missing packages.
foreach(var SOURCE_DIR BUILD_DIR GENERATOR C_COMPILER CXX_COMPILER EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckRunCommand: ${var} is not set")
  endif()
endforeach()

set(work ${BUILD_DIR}/run-command)
file(REMOVE_RECURSE ${work})
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${work} -G ${GENERATOR}
                        -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                        -DLIBCLANG_INCLUDE_DIR=${work}/no-libclang
                RESULT_VARIABLE status OUTPUT_VARIABLE configured ERROR_VARIABLE configured)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure failed (${status}):\n${configured}")
endif()
foreach(note "GoogleTest not found \\(Debian: libgtest-dev\\)" "libclang not found")
  if(NOT configured MATCHES "${note}")
    message(FATAL_ERROR "the configure step does not say '${note}':\n${configured}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${work} --parallel ${jobs}
                        --target TestApplication_Runner
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "build failed (${status}):\n${out}")
endif()
execute_process(COMMAND ${work}/test/TestApplication_Runner
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "exit status ${status}, output:\n${out}")
endif()
