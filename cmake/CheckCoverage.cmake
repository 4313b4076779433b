# The coverage of the sensor example (CONSUMER_DIR), built as a user's
# project against this build (BUILD_DIR) installed into a prefix inside it,
# with -DBLINKYTEST_COVERAGE=ON: on the host, and with PRESET's board BOARD
# under its emulator where its tools are installed, then the whole runner
# and two of its tests on each board of OTHER_BOARDS, and on BOARD a
# module whose tests a fault and the time limit end
# (tools/covlog/tests/board). Each run of the target
# blinkytest_coverage must print its summary line and write every report,
# cover the module alone, and keep what each CTest test reaches; the
# target's report must name the same covered lines as the host's, test by
# test (the branches differ: a host build counts the edges by which an
# exception may leave a call). A gcov of another version stops the
# configure with one line.
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR CONSUMER_DIR BUILD_DIR GENERATOR C_COMPILER CXX_COMPILER PRESET BOARD)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckCoverage: ${var} is not set")
  endif()
endforeach()

foreach(tool gcovr lcov)
  find_program(found ${tool} NO_CACHE)
  if(NOT found)
    message(STATUS "coverage tests skipped: ${tool} is missing (Debian: ${tool})")
    return()
  endif()
endforeach()

set(work ${BUILD_DIR}/coverage-sensor)
file(REMOVE_RECURSE ${work})
set(prefix ${work}/prefix)
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGV}\n${out}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(config_args "")
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config_args})

# Builds the example into work/<name> with the configure arguments that
# follow, runs blinkytest_coverage and checks what it wrote.
function(coverage name)
  set(build ${work}/${name})
  run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${build} -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix} -DBLINKYTEST_COVERAGE=ON ${ARGN})
  # The coverage target builds the runners it runs.
  run(${CMAKE_COMMAND} --build ${build} --parallel ${jobs} --target blinkytest_coverage)
  set(out ${build}/coverage)
  if(NOT run_output MATCHES "coverage: lines [0-9.]+% \\([0-9]+ of [0-9]+\\), branches [0-9.]+% \\([0-9]+ of [0-9]+\\); [0-9]+ tests; ${out}/index.html\n")
    message(FATAL_ERROR "${name}: no summary line in\n${run_output}")
  endif()
  foreach(file index.html cobertura.xml coverage.lcov summary.txt reached-by.txt lcov/index.html)
    if(NOT EXISTS ${out}/${file})
      message(FATAL_ERROR "${name}: ${out}/${file} is missing")
    endif()
  endforeach()
  # The module alone: neither the tests nor the mocks nor the framework.
  file(STRINGS ${out}/coverage.lcov sources REGEX "^SF:")
  list(REMOVE_DUPLICATES sources)
  if(NOT sources STREQUAL "SF:${CONSUMER_DIR}/src/Hygro.cpp")
    message(FATAL_ERROR "${name}: the report covers ${sources}")
  endif()
  # lcov's view gives each test's share of the module.
  file(READ ${out}/lcov/src/index-detail.html view)
  if(NOT view MATCHES "test_Hygro_crc8")
    message(FATAL_ERROR "${name}: lcov's detail view names no test")
  endif()
  # What each test reaches: the whole runner reaches every line that one
  # of its tests reaches, and the crc test reaches the crc alone.
  # One folder per CTest test, the mutation test left out: the runner's
  # own and one per test function, <runner>.<test>.
  # The tests are those that runnergen lists, a row of a table each.
  include(${CONSUMER_DIR}/test/TestHygro_Runner.cmake)
  set(functions ${BLINKYTEST_TESTS})
  list(TRANSFORM functions PREPEND "TestHygro_Runner.")
  # A folder name keeps [A-Za-z0-9_.-]: a row's brackets become _.
  list(TRANSFORM functions REPLACE "[^A-Za-z0-9_.-]" "_")
  set(expected TestHygro ${functions})
  list(SORT expected)
  file(GLOB tests RELATIVE ${out}/tests ${out}/tests/*)
  list(SORT tests)
  if(NOT tests STREQUAL expected)
    message(FATAL_ERROR "${name}: per-test data for ${tests}, expected ${expected}")
  endif()
  file(STRINGS ${out}/tests/TestHygro/lines.txt all)
  foreach(test IN LISTS tests)
    file(STRINGS ${out}/tests/${test}/lines.txt lines)
    if(NOT lines)
      message(FATAL_ERROR "${name}: ${test} reaches no line")
    endif()
    foreach(line IN LISTS lines)
      if(NOT line IN_LIST all OR NOT line MATCHES "^${CONSUMER_DIR}/src/Hygro.cpp:[0-9]+$")
        message(FATAL_ERROR "${name}: ${test} reaches ${line}, which TestHygro does not")
      endif()
    endforeach()
  endforeach()
  file(STRINGS ${out}/tests/TestHygro_Runner.test_Hygro_crc8/lines.txt crc)
  list(LENGTH crc crc_lines)
  list(LENGTH all all_lines)
  if(NOT crc_lines LESS all_lines)
    message(FATAL_ERROR "${name}: test_Hygro_crc8 reaches every line")
  endif()
  # Each reached line with the tests that reach it: the crc's first line
  # is reached by the crc test, and by TestHygro, which runs them all.
  file(STRINGS ${out}/reached-by.txt reached_by)
  list(GET crc 0 crc_first)
  list(LENGTH reached_by reached_by_lines)
  set(crc_first_by ${reached_by})
  list(FILTER crc_first_by INCLUDE REGEX "^${crc_first}: ")
  if(NOT reached_by_lines EQUAL all_lines OR NOT "${crc_first_by} " MATCHES " TestHygro " OR
     NOT "${crc_first_by} " MATCHES " TestHygro_Runner[.]test_Hygro_crc8 ")
    message(FATAL_ERROR "${name}: reached-by.txt:\n${reached_by}")
  endif()
  file(READ ${out}/summary.txt summary)
  set(${name}_summary "${summary}" PARENT_SCOPE)
endfunction()

coverage(host -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
         "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}")

# A gcov of another version is refused when the build is configured.
file(WRITE ${work}/gcov-old "#!/bin/sh\necho 'gcov (old) 4.9.0'\n")
file(CHMOD ${work}/gcov-old PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${work}/refused -G ${GENERATOR}
                        -DCMAKE_PREFIX_PATH=${prefix} -DBLINKYTEST_COVERAGE=ON
                        -DBLINKYTEST_GCOV=${work}/gcov-old
                        -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
# CMake wraps the message; the words are what counts.
string(REGEX REPLACE "[ \n]+" " " err "${err}")
if(status EQUAL 0 OR NOT err MATCHES "BLINKYTEST_COVERAGE: gcov '${work}/gcov-old' is version '4.9', the compiler [^ ]+ is GCC [0-9]+\\.[0-9]+; set BLINKYTEST_GCOV to that compiler's gcov")
  message(FATAL_ERROR "an old gcov was not refused (${status}):\n${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../boards/TargetTools.cmake)
board_missing_tools(missing ${PRESET})
if(missing)
  message(STATUS "coverage on the host as expected; target tests skipped: ${missing}")
  return()
endif()
coverage(target -DCMAKE_TOOLCHAIN_FILE=${prefix}/share/BlinkyTest/${BOARD}/toolchain.cmake
         -DCMAKE_BUILD_TYPE=MinSizeRel "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}")

# Fails unless the build in work/<build> ran the tests (folder names of
# coverage/tests) and each reaches there the lines it reaches on the host.
function(same_lines_as_host build tests)
  file(GLOB ran RELATIVE ${work}/${build}/coverage/tests ${work}/${build}/coverage/tests/*)
  list(SORT ran)
  list(SORT tests)
  if(NOT ran STREQUAL tests)
    message(FATAL_ERROR "${build}: per-test data for ${ran}, expected ${tests}")
  endif()
  foreach(test IN LISTS tests)
    file(READ ${work}/host/coverage/tests/${test}/lines.txt host_lines)
    file(READ ${work}/${build}/coverage/tests/${test}/lines.txt build_lines)
    if(NOT host_lines STREQUAL build_lines)
      message(FATAL_ERROR "${test} reaches other lines on ${build}:\n--- host\n${host_lines}--- ${build}\n${build_lines}")
    endif()
  endforeach()
endfunction()

# The same covered lines, test by test and in the whole report.
file(GLOB tests RELATIVE ${work}/host/coverage/tests ${work}/host/coverage/tests/*)
same_lines_as_host(target "${tests}")
foreach(build host target)
  file(STRINGS ${work}/${build}/coverage/coverage.lcov records REGEX "^DA:")
  list(REMOVE_DUPLICATES records)
  list(SORT records)
  set(${build}_records "${records}")
endforeach()
if(NOT host_records STREQUAL target_records)
  message(FATAL_ERROR "the reports differ:\n--- host\n${host_records}\n--- target\n${target_records}")
endif()
# Lines alike; the host counts more branches, since a call there may
# leave by an exception and a target build has none.
string(REGEX REPLACE ",.*" "" host_rates "${host_summary}")
string(REGEX REPLACE ",.*" "" target_rates "${target_summary}")
if(NOT host_rates STREQUAL target_rates)
  message(FATAL_ERROR "the summaries differ:\n${host_summary}${target_summary}")
endif()

# The builds below run at once, each writing its own log: a module whose
# tests a fault and the time limit end, on BOARD, and the sensor on every
# other board (OTHER_BOARDS: preset:board|...) with its whole runner and
# two of its tests that reach only some lines: an error path of the bus,
# and a wait that gives up.
set(board_project ${SOURCE_DIR}/tools/covlog/tests/board)
set(builds counted)
set(configure_counted -S ${board_project} -DBLINKYTEST_COVERAGE=ON
    -DCMAKE_TOOLCHAIN_FILE=${prefix}/share/BlinkyTest/${BOARD}/toolchain.cmake)
set(board_tests "^TestHygro(_Runner[.]test_Hygro_(readNack|waitIdleGivesUp))?$")
string(REPLACE "|" ";" other_boards "${OTHER_BOARDS}")
foreach(entry IN LISTS other_boards)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 preset)
  list(GET parts 1 board)
  board_missing_tools(missing ${preset})
  if(missing)
    message(STATUS "target tests skipped on ${preset}: ${missing}")
    continue()
  endif()
  list(APPEND builds ${board})
  set(configure_${board} -S ${CONSUMER_DIR} -DBLINKYTEST_COVERAGE=ON "-DBLINKYTEST_COVERAGE_TESTS=${board_tests}"
      -DCMAKE_TOOLCHAIN_FILE=${prefix}/share/BlinkyTest/${board}/toolchain.cmake)
endforeach()
set(commands "")
foreach(build IN LISTS builds)
  run(${CMAKE_COMMAND} ${configure_${build}} -B ${work}/${build} -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=MinSizeRel
      "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR}")
  # Output to a file: the commands of one execute_process form a pipe.
  list(APPEND commands COMMAND sh -c "exec \"$@\" > \"$0\" 2>&1" ${work}/${build}.log
       ${CMAKE_COMMAND} --build ${work}/${build} --parallel ${jobs} --target blinkytest_coverage)
endforeach()
execute_process(${commands} RESULTS_VARIABLE statuses)
foreach(build status IN ZIP_LISTS builds statuses)
  if(NOT status EQUAL 0)
    file(READ ${work}/${build}.log log)
    message(FATAL_ERROR "the coverage of ${build} failed (${status}):\n${log}")
  endif()
endforeach()

# Tests that a fault and the time limit end still bring what they ran,
# and a log cut short keeps the dumps before the cut.
set(build ${work}/counted)
set(module ${board_project}/src/Counted.c)
file(STRINGS ${module} source_lines)
foreach(what "add:return a [+] b" "set:[+][+]Counted[.]Before" "store:[*]target = value" "spin:[+][+]Counted[.]Spins")
  string(REPLACE ":" ";" parts ${what})
  list(GET parts 0 key)
  list(GET parts 1 word)
  set(number 0)
  foreach(text IN LISTS source_lines)
    math(EXPR number "${number} + 1")
    if(text MATCHES "${word}")
      set(line_${key} ${number})
      break()
    endif()
  endforeach()
endforeach()
set(out ${build}/coverage/tests)
foreach(row "storeFaults|FAIL: Crashed: BusFault|set;store" "spins|FAIL: Timed Out After 1 s|spin"
            "adds|PASS|add")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 test)
  list(GET fields 1 verdict)
  list(GET fields 2 keys)
  file(GLOB dir ${out}/*test_Counted_${test})
  file(READ ${dir}/output.log log)
  if(NOT log MATCHES "test_Counted_${test}:${verdict}[^\n]*\n[^\n]*#BT-GCOV begin 1\n.*#BT-GCOV done 1\n")
    message(FATAL_ERROR "test_Counted_${test}: no dump after its result line:\n${log}")
  endif()
  file(STRINGS ${dir}/lines.txt lines)
  foreach(key IN LISTS keys)
    if(NOT "${module}:${line_${key}}" IN_LIST lines)
      message(FATAL_ERROR "test_Counted_${test} does not reach ${module}:${line_${key}}: ${lines}")
    endif()
  endforeach()
endforeach()

# The whole run's log, and the same cut in the third dump (the one after
# the time limit): the counts are those of all four tests and of the first
# two.
file(READ ${out}/CountedWhole/output.log whole)
string(FIND "${whole}" "#BT-GCOV begin 3" at)
math(EXPR at "${at} + 120")
string(SUBSTRING "${whole}" 0 ${at} cut)
file(WRITE ${work}/cut.log "${cut}")
if(NOT whole MATCHES "#BT-GCOV file ([^\n]*)\n")
  message(FATAL_ERROR "no file frame in the whole run's log")
endif()
set(gcda ${CMAKE_MATCH_1})
load_cache(${build} READ_WITH_PREFIX counted_ BLINKYTEST_GCOV)
foreach(row "whole|${out}/CountedWhole/output.log|2|[1-9][0-9]*" "cut|${work}/cut.log|1|#####")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 log)
  list(GET fields 2 adds)
  list(GET fields 3 spins)
  file(REMOVE ${gcda})
  execute_process(COMMAND ${prefix}/bin/covlog --gcov ${counted_BLINKYTEST_GCOV} ${log}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  set(note "")
  if(name STREQUAL "cut")
    set(note "covlog: the last dump is cut short; dump 2 of its run is kept\n")
  endif()
  if(NOT status EQUAL 0 OR NOT err STREQUAL note)
    message(FATAL_ERROR "covlog on the ${name} log: status ${status}, ${err}")
  endif()
  execute_process(COMMAND ${counted_BLINKYTEST_GCOV} -t ${gcda} WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE counts RESULT_VARIABLE status ERROR_QUIET)
  # gcov right-aligns a count in nine columns, so a count of nine digits or
  # more (a spin loop's, on a fast host) has no space before it.
  if(NOT status EQUAL 0
     OR NOT counts MATCHES "\n *${adds}: +${line_add}:"
     OR NOT counts MATCHES "\n *1: +${line_set}:"
     OR NOT counts MATCHES "\n *${spins}: +${line_spin}:")
    message(FATAL_ERROR "the ${name} log's counts:\n${counts}")
  endif()
endforeach()

# Those tests reach the host's lines on each other board.
set(boards ${BOARD})
list(REMOVE_ITEM builds counted)
foreach(board IN LISTS builds)
  same_lines_as_host(${board} "TestHygro;TestHygro_Runner.test_Hygro_readNack;TestHygro_Runner.test_Hygro_waitIdleGivesUp")
  list(APPEND boards ${board})
endforeach()
list(JOIN boards ", " boards)
message(STATUS "coverage on the host and on ${boards} names the same lines: ${host_rates}")
