# Configures examples/embed (a project with targets named as BlinkyTest's
# internals) against the source tree SOURCE_DIR in BUILD_DIR/embed, builds
# its runner with GENERATOR and the compilers C_COMPILER and CXX_COMPILER,
# and runs it: configure stops at the first name clash, and the runner
# must pass its one test.
foreach(var SOURCE_DIR BUILD_DIR GENERATOR C_COMPILER CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildEmbed: ${var} is not set")
  endif()
endforeach()

set(work ${BUILD_DIR}/embed)
file(REMOVE_RECURSE ${work})
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
foreach(step configure build run)
  if(step STREQUAL "configure")
    set(command ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/embed -B ${work} -G ${GENERATOR}
        -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        -DBLINKYTEST_SOURCE_DIR=${SOURCE_DIR} -DBUILD_TESTING=OFF)
  elseif(step STREQUAL "build")
    set(command ${CMAKE_COMMAND} --build ${work} --parallel ${jobs} --target TestEmbed_Runner)
  else()
    set(command ${work}/TestEmbed_Runner)
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} failed (${status}):\n${out}")
  endif()
endforeach()
set(expected "TestEmbed.c:10:test_Own_value:PASS\n-----------------------\n1 Tests 0 Failures 0 Ignored\nOK\n")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "runner output:\n${out}")
endif()
