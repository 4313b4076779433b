# Builds the project CONSUMER_DIR as a user would and runs its two runners
# against their checked-in output; the installed one also through CTest. MODE installed: first installs the build
# BUILD_DIR into a prefix inside it, and the consumer finds the package
# there. MODE subdirectory: the consumer takes the tree SOURCE_DIR in with
# add_subdirectory. The same compiler, flags and configuration as the
# enclosing build are used, so a sanitizer build stays one. MODE target:
# installs as MODE installed, then cross-builds the consumer for the board
# BOARD of the preset PRESET with the installed toolchain file alone, and
# runs its tests and runners under the board's emulator; skipped, saying
# what to install, where the preset's tools are missing. GENERATED set: the
# consumer must have built generated mocks and runners.
cmake_minimum_required(VERSION 3.25)

foreach(var MODE SOURCE_DIR CONSUMER_DIR BUILD_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildConsumer: ${var} is not set")
  endif()
endforeach()

if(MODE STREQUAL "target")
  include(${CMAKE_CURRENT_LIST_DIR}/../boards/TargetTools.cmake)
  board_script_needs_tools(${PRESET})
endif()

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

# The installed consumer registers every test function with CTest, the
# failing ones too, and its JUnit report is checked below.
set(testing -DBUILD_TESTING=OFF)
if(MODE STREQUAL "installed")
  set(testing -DBUILD_TESTING=ON -DBUTTON_FAILURES_IN_CTEST=ON)
endif()

if(MODE STREQUAL "installed" OR MODE STREQUAL "target")
  set(prefix ${work}/prefix)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})
  set(use_framework -DCMAKE_PREFIX_PATH=${prefix})
elseif(MODE STREQUAL "subdirectory")
  set(use_framework -DBLINKYTEST_SOURCE_DIR=${SOURCE_DIR})
else()
  message(FATAL_ERROR "BuildConsumer: unknown MODE ${MODE}")
endif()

if(MODE STREQUAL "target")
  # The one option a user gives: the installed toolchain file, which finds
  # the package it belongs to.
  set(toolchain ${prefix}/share/BlinkyTest/${BOARD}/toolchain.cmake)
  run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${work}/build
      -G ${GENERATOR}
      -DCMAKE_TOOLCHAIN_FILE=${toolchain}
      -DCMAKE_BUILD_TYPE=MinSizeRel
      "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}")
else()
  run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${work}/build
      -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=${CONFIG}
      -DCMAKE_C_COMPILER=${C_COMPILER}
      -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
      "-DCMAKE_C_FLAGS=${C_FLAGS}"
      "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
      "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}"
      ${testing}
      ${use_framework})
endif()
# As many jobs as the machine has cores: the consumer's build is most of
# this test's time.
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
run(${CMAKE_COMMAND} --build ${work}/build --parallel ${jobs} ${config_args})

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

if(MODE STREQUAL "installed" OR MODE STREQUAL "target")
  # The package came from the prefix, not from anywhere else on the machine.
  load_cache(${work}/build READ_WITH_PREFIX consumer_ BlinkyTest_DIR)
  string(FIND "${consumer_BlinkyTest_DIR}" "${prefix}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "BlinkyTest found at ${consumer_BlinkyTest_DIR}")
  endif()
endif()

set(emulator)
if(MODE STREQUAL "target")
  # The consumer's own tests, run by CTest under the emulator.
  run(${CMAKE_CTEST_COMMAND} --test-dir ${work}/build --output-on-failure --timeout 60)
  # The emulator command as the toolchain file gives it to the build.
  include(${toolchain})
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

# Where the runners land depends on the generator; search for them.
foreach(runner TestButton_Runner:pass.txt:0 TestButtonFailures_Runner:failures.txt:7)
  string(REPLACE ":" ";" parts ${runner})
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(GET parts 2 status)
  file(GLOB_RECURSE programs ${work}/build/${name} ${work}/build/${name}.exe
       ${work}/build/${name}.elf)
  if(NOT programs)
    message(FATAL_ERROR "BuildConsumer: ${name} was not built")
  endif()
  list(GET programs 0 program)
  # Run in this script, so that the emulator command stays one list.
  set(PROGRAM ${program})
  set(EMULATOR ${emulator})
  set(EXPECTED ${CONSUMER_DIR}/test/expected/${expected})
  set(STATUS ${status})
  include(${CMAKE_CURRENT_LIST_DIR}/RunAndCompare.cmake)
endforeach()

if(MODE STREQUAL "installed")
  # One JUnit test case per test function, with its verdict: a FAIL fails
  # its case, an IGNORE skips it. CTest itself fails, since tests fail.
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${work}/build ${config_args}
                          --output-junit ${work}/junit.xml
                  OUTPUT_QUIET ERROR_QUIET)
  file(READ ${work}/junit.xml junit)
  # Each case is named <runner>.<test>.
  set(pass TestButton_Runner)
  set(fail TestButtonFailures_Runner)
  set(cases
    ${pass}.test_Button_init:run ${pass}.test_Button_press:run ${pass}.test_Button_bounce:run
    ${pass}.test_Button_release:run ${fail}.test_Button_wrongLevel:fail
    ${fail}.test_Button_wrongPinAndLevel:fail ${fail}.test_Button_checkFails:fail
    ${fail}.test_Button_readNotMade:fail ${fail}.test_Button_readTooMany:fail
    ${fail}.test_Button_writeEarly:fail ${fail}.test_Button_outOfMemory:fail
    ${fail}.test_Button_ignored:notrun)
  string(REGEX MATCHALL "<testcase " all "${junit}")
  list(LENGTH all count)
  list(LENGTH cases expected_count)
  if(NOT count EQUAL expected_count)
    message(FATAL_ERROR "${count} JUnit test cases, expected ${expected_count}:\n${junit}")
  endif()
  foreach(case IN LISTS cases)
    string(REPLACE ":" ";" parts ${case})
    list(GET parts 0 name)
    list(GET parts 1 status)
    string(REPLACE "." "[.]" pattern ${name})
    if(NOT junit MATCHES "<testcase name=\"${pattern}\"[^>]* status=\"${status}\"")
      message(FATAL_ERROR "no JUnit test case ${name} with status ${status}:\n${junit}")
    endif()
    # A failed case holds the runner's FAIL line, as the whole run prints
    # it, in its output, which a CI server shows beside the case.
    if(status STREQUAL "fail")
      string(REGEX MATCH "<testcase name=\"${pattern}\".*" rest "${junit}")
      string(FIND "${rest}" "</testcase>" end)
      string(SUBSTRING "${rest}" 0 ${end} case_xml)
      string(REGEX REPLACE "^[^.]*[.]" "" test "${name}")
      file(STRINGS ${CONSUMER_DIR}/test/expected/failures.txt fail_line REGEX ":${test}:FAIL")
      string(FIND "${case_xml}" "${fail_line}\n" at)
      if(NOT case_xml MATCHES "<failure " OR NOT fail_line OR at EQUAL -1)
        message(FATAL_ERROR "JUnit case ${name} lacks its FAIL line ${fail_line}:\n${case_xml}")
      endif()
    endif()
  endforeach()

  # The installed report tool reads the runner's output.
  run(${prefix}/bin/logreport --tap ${CONSUMER_DIR}/test/expected/pass.txt)

  # The headers sit in the package's own folder, beside no program; the
  # board support holds the sources that a cross build compiles.
  file(GLOB_RECURSE headers RELATIVE ${prefix} ${prefix}/*.h)
  list(FILTER headers EXCLUDE REGEX "^share/BlinkyTest/")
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
