# Installs the build BUILD_DIR into a prefix inside it, cross-builds the
# project CONSUMER_DIR for the board BOARD of the preset PRESET with the
# installed toolchain file (the host's mutate and mutants come with the
# package), and runs its tests labelled mutation under the board's
# emulator: one emulator process per mutant. Their report must hold the
# text of the file EXPECTED, as the host's does. Skipped, saying what to
# install, where the preset's tools are missing.
cmake_minimum_required(VERSION 3.25)
foreach(var BUILD_DIR CONSUMER_DIR PRESET BOARD GENERATOR EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MutationOnTarget: ${var} is not set")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../boards/TargetTools.cmake)
board_script_needs_tools(${PRESET})

set(work ${BUILD_DIR}/mutation-${PRESET})
file(REMOVE_RECURSE ${work})
set(config_args "")
if(CONFIG)
  set(config_args "|--config|${CONFIG}")
endif()
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
set(steps
  "${CMAKE_COMMAND}|--install|${BUILD_DIR}|--prefix|${work}/prefix${config_args}"
  "${CMAKE_COMMAND}|-S|${CONSUMER_DIR}|-B|${work}/build|-G|${GENERATOR}|-DCMAKE_BUILD_TYPE=MinSizeRel|-DCMAKE_TOOLCHAIN_FILE=${work}/prefix/share/BlinkyTest/${BOARD}/toolchain.cmake|-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}"
  "${CMAKE_COMMAND}|--build|${work}/build|--parallel|${jobs}"
  "${CMAKE_CTEST_COMMAND}|--test-dir|${work}/build|-L|mutation|--output-on-failure|-V")
foreach(step IN LISTS steps)
  string(REPLACE "|" ";" command "${step}")
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${command}\n${out}")
  endif()
endforeach()
# The last step's report, without the test number that CTest puts before
# each line of a test's output.
string(REGEX REPLACE "\n[0-9]+: " "\n" report "\n${out}")
file(READ ${EXPECTED} expected)
string(FIND "${report}" "\n${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the report on ${PRESET} is not that of ${EXPECTED}:\n${out}")
endif()
message(STATUS "the report on ${PRESET} is that of ${EXPECTED}")
