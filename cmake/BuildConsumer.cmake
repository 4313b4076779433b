# Builds the project CONSUMER_DIR as a user would and runs its two runners
# against their checked-in output. MODE installed: first installs the build
# BUILD_DIR into a prefix inside it, and the consumer finds the package
# there. MODE subdirectory: the consumer takes the tree SOURCE_DIR in with
# add_subdirectory. The same compiler, flags and configuration as the
# enclosing build are used, so a sanitizer build stays one. GENERATED set:
# the consumer must have built generated mocks and runners.
cmake_minimum_required(VERSION 3.25)

foreach(var MODE SOURCE_DIR CONSUMER_DIR BUILD_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildConsumer: ${var} is not set")
  endif()
endforeach()

set(work ${BUILD_DIR}/consumer-${MODE})
file(REMOVE_RECURSE ${work})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGV}\n${out}")
  endif()
endfunction()

set(config_args "")
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()

if(MODE STREQUAL "installed")
  set(prefix ${work}/prefix)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})
  set(use_framework -DCMAKE_PREFIX_PATH=${prefix})
elseif(MODE STREQUAL "subdirectory")
  set(use_framework -DBLINKYTEST_SOURCE_DIR=${SOURCE_DIR})
else()
  message(FATAL_ERROR "BuildConsumer: unknown MODE ${MODE}")
endif()

run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${work}/build
    -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${CONFIG}
    -DCMAKE_C_COMPILER=${C_COMPILER}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_C_FLAGS=${C_FLAGS}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}"
    -DBUILD_TESTING=OFF
    ${use_framework})
run(${CMAKE_COMMAND} --build ${work}/build ${config_args})

# With the generators in this build, the consumer built what they wrote.
if(GENERATED)
  foreach(file MockGpio/MockGpio.cpp
               TestButton_Runner_runner/TestButton_Runner.cpp
               TestButtonFailures_Runner_runner/TestButtonFailures_Runner.cpp)
    if(NOT EXISTS ${work}/build/${file})
      message(FATAL_ERROR "BuildConsumer: ${file} was not generated")
    endif()
  endforeach()
endif()

if(MODE STREQUAL "installed")
  # The package came from the prefix, not from anywhere else on the machine.
  load_cache(${work}/build READ_WITH_PREFIX consumer_ BlinkyTest_DIR)
  string(FIND "${consumer_BlinkyTest_DIR}" "${prefix}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "BlinkyTest found at ${consumer_BlinkyTest_DIR}")
  endif()
endif()

# Where the runners land depends on the generator; search for them.
foreach(runner TestButton_Runner:pass.txt:0 TestButtonFailures_Runner:failures.txt:7)
  string(REPLACE ":" ";" parts ${runner})
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(GET parts 2 status)
  file(GLOB_RECURSE programs ${work}/build/${name} ${work}/build/${name}.exe)
  if(NOT programs)
    message(FATAL_ERROR "BuildConsumer: ${name} was not built")
  endif()
  list(GET programs 0 program)
  run(${CMAKE_COMMAND} -DPROGRAM=${program}
      -DEXPECTED=${CONSUMER_DIR}/test/expected/${expected}
      -DSTATUS=${status}
      -P ${CMAKE_CURRENT_LIST_DIR}/RunAndCompare.cmake)
endforeach()

if(MODE STREQUAL "installed")
  # The headers sit in the package's own folder, beside no program.
  file(GLOB_RECURSE headers RELATIVE ${prefix} ${prefix}/*.h)
  list(SORT headers)
  if(NOT headers STREQUAL "include/BlinkyTest/cmock.h;include/BlinkyTest/cmock_options.h;include/BlinkyTest/unity.h;include/BlinkyTest/unity_checks.h;include/BlinkyTest/unity_run.h")
    message(FATAL_ERROR "installed headers: ${headers}")
  endif()
  file(GLOB_RECURSE programs ${prefix}/*_Runner*)
  if(programs)
    message(FATAL_ERROR "test programs installed: ${programs}")
  endif()
endif()
message(STATUS "consumer (${MODE}) built and ran as expected")
