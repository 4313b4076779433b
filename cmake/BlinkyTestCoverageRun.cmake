# The target blinkytest_coverage: runs each CTest test of BUILD_DIR alone,
# but those labelled mutation, and writes the coverage of the code under
# test below SOURCE_DIR into BUILD_DIR/coverage:
#   index.html      gcovr's detailed HTML report
#   cobertura.xml   the same as Cobertura XML
#   coverage.lcov   the same as an LCOV tracefile, one record per test
#   lcov/index.html genhtml's view, which names the tests that reach a line
#   summary.txt     the one line printed at the end
#   reached-by.txt  each line that a test reaches, with the tests that
#                   reach it: <absolute source path>:<line>: <test>...
#   tests/<test>/   per CTest test (characters other than letters, digits,
#                   '.', '_' and '-' of its name become '_'):
#                   output.log its verbose CTest output, coverage.json
#                   gcovr's data, coverage.info lcov's, lines.txt every
#                   line it reaches as <absolute source path>:<line>,
#                   sorted
# GCOV is the compiler's gcov. With COVLOG the programs keep their data in
# memory and print it (a bare-metal target): covlog rebuilds the .gcda files
# from each test's output. CTEST is the ctest to run. With TESTS, a regular
# expression, only the tests whose names match it run.
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR SOURCE_DIR GCOV CTEST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BlinkyTestCoverageRun: ${var} is not set")
  endif()
endforeach()
foreach(tool gcovr geninfo lcov genhtml)
  string(TOUPPER ${tool} var)
  find_program(${var} ${tool})
  if(NOT ${var})
    set(package ${tool})
    if(NOT tool STREQUAL "gcovr")
      set(package lcov)
    endif()
    message(FATAL_ERROR "blinkytest_coverage: ${tool} not found (Debian: ${package})")
  endif()
endforeach()

set(out ${BUILD_DIR}/coverage)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out}/tests)
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "blinkytest_coverage: failed (${status}): ${ARGV}\n${text}")
  endif()
  set(run_output "${text}" PARENT_SCOPE)
endfunction()

# Runs the two commands (lists named by first and second) at once: both
# only read the .gcda files.
function(run_both first second)
  execute_process(COMMAND ${${first}} COMMAND ${${second}}
                  RESULTS_VARIABLE statuses OUTPUT_VARIABLE text ERROR_VARIABLE text)
  if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "blinkytest_coverage: failed (${statuses}): ${${first}} and ${${second}}\n${text}")
  endif()
endfunction()

function(remove_data)
  file(GLOB_RECURSE data ${BUILD_DIR}/*.gcda)
  if(data)
    file(REMOVE ${data})
  endif()
endfunction()

# gcov writes its files where it runs: gcovr runs it in this build, not in
# the sources, which another build may be reading at the same time
# (geninfo runs it in a folder of its own).
set(gcovr_common ${GCOVR} --gcov-executable ${GCOV} -r ${SOURCE_DIR} -j ${jobs}
    --object-directory ${BUILD_DIR})
set(lcov_common --gcov-tool ${GCOV} --rc lcov_branch_coverage=1 --quiet)

# What no test reaches still counts: the baseline holds every instrumented
# line with a count of 0.
remove_data()
set(gcovr_json ${gcovr_common} --json ${out}/baseline.json ${BUILD_DIR})
set(geninfo ${GENINFO} ${BUILD_DIR} --initial ${lcov_common} --include "${SOURCE_DIR}/*"
    --output-filename ${out}/baseline.info)
run_both(gcovr_json geninfo)
set(tracefiles -a ${out}/baseline.json)
set(infos -a ${out}/baseline.info)

run(${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1)
set(json "${run_output}")
string(JSON count LENGTH "${json}" tests)
set(ran 0)
set(failed "")
set(reached_tests "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${json}" tests ${index} name)
    set(labels "")
    string(JSON properties ERROR_VARIABLE no_properties GET "${json}" tests ${index} properties)
    if(NOT no_properties)
      string(JSON property_count LENGTH "${properties}")
      math(EXPR property_last "${property_count} - 1")
      foreach(p RANGE ${property_last})
        string(JSON property GET "${properties}" ${p} name)
        if(property STREQUAL "LABELS")
          string(JSON label_count LENGTH "${properties}" ${p} value)
          math(EXPR label_last "${label_count} - 1")
          foreach(l RANGE ${label_last})
            string(JSON label GET "${properties}" ${p} value ${l})
            list(APPEND labels ${label})
          endforeach()
        endif()
      endforeach()
    endif()
    if("mutation" IN_LIST labels OR (DEFINED TESTS AND NOT name MATCHES "${TESTS}"))
      continue()
    endif()

    string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" folder "${name}")
    set(dir ${out}/tests/${folder})
    file(MAKE_DIRECTORY ${dir})
    remove_data()
    math(EXPR number "${index} + 1")
    execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} -I ${number},${number} -V
                    OUTPUT_FILE ${dir}/output.log ERROR_FILE ${dir}/output.log
                    RESULT_VARIABLE status)
    math(EXPR ran "${ran} + 1")
    if(NOT status EQUAL 0)
      list(APPEND failed ${name})
    endif()
    if(DEFINED COVLOG)
      # Refuses a gcov of another compiler with one line, which stops here.
      run(${COVLOG} --gcov ${GCOV} ${dir}/output.log)
    endif()
    file(GLOB_RECURSE data ${BUILD_DIR}/*.gcda)
    if(NOT data)
      message(STATUS "coverage: ${name} reached no instrumented code")
      file(WRITE ${dir}/lines.txt "")
      continue()
    endif()
    set(gcovr_json ${gcovr_common} --json ${dir}/coverage.json ${BUILD_DIR})
    # lcov's test names are letters, digits and underscores.
    string(MAKE_C_IDENTIFIER "${name}" test_name)
    set(geninfo ${GENINFO} ${BUILD_DIR} ${lcov_common} --include "${SOURCE_DIR}/*"
        --test-name ${test_name} --output-filename ${dir}/coverage.info)
    run_both(gcovr_json geninfo)
    list(APPEND tracefiles -a ${dir}/coverage.json)
    list(APPEND infos -a ${dir}/coverage.info)

    # The reached lines, from the tracefile's SF: and DA:<line>,<count>.
    file(STRINGS ${dir}/coverage.info records REGEX "^(SF:|DA:)")
    set(reached "")
    foreach(record IN LISTS records)
      if(record MATCHES "^SF:(.*)$")
        set(source ${CMAKE_MATCH_1})
      elseif(record MATCHES "^DA:([0-9]+),([0-9]+)" AND NOT CMAKE_MATCH_2 EQUAL 0)
        list(APPEND reached "${source}:${CMAKE_MATCH_1}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES reached)
    list(SORT reached COMPARE NATURAL)
    list(JOIN reached "\n" reached)
    if(reached)
      string(APPEND reached "\n")
    endif()
    file(WRITE ${dir}/lines.txt "${reached}")
    list(APPEND reached_tests ${name})
  endforeach()
endif()
remove_data()

# Every line some test reaches, with those tests in the order CTest runs
# them: "<path>:<line>: <test> <test>...".
set(by_line "")
foreach(name IN LISTS reached_tests)
  string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" folder "${name}")
  file(STRINGS ${out}/tests/${folder}/lines.txt lines)
  foreach(line IN LISTS lines)
    string(MAKE_C_IDENTIFIER "${line}" key)
    if(NOT DEFINED reached_${key})
      list(APPEND by_line ${line})
    endif()
    string(APPEND reached_${key} " ${name}")
  endforeach()
endforeach()
list(SORT by_line COMPARE NATURAL)
set(text "")
foreach(line IN LISTS by_line)
  string(MAKE_C_IDENTIFIER "${line}" key)
  string(APPEND text "${line}:${reached_${key}}\n")
endforeach()
file(WRITE ${out}/reached-by.txt "${text}")

run(${gcovr_common} ${tracefiles} --html-details ${out}/index.html
    --cobertura ${out}/cobertura.xml --print-summary)
set(summary_text "${run_output}")
run(${LCOV} ${infos} ${lcov_common} --output-file ${out}/coverage.lcov)
run(${GENHTML} ${out}/coverage.lcov --show-details --branch-coverage --quiet
    --output-directory ${out}/lcov)

# gcovr's summary: "lines: 92.3% (48 out of 52)", "branches: ...".
set(rates "")
foreach(kind lines branches)
  if(summary_text MATCHES "${kind}: ([0-9.]+%) \\(([0-9]+) out of ([0-9]+)\\)")
    list(APPEND rates "${kind} ${CMAKE_MATCH_1} (${CMAKE_MATCH_2} of ${CMAKE_MATCH_3})")
  else()
    message(FATAL_ERROR "blinkytest_coverage: no ${kind} rate in gcovr's summary:\n${summary_text}")
  endif()
endforeach()
list(JOIN rates ", " rates)
list(LENGTH failed failed_count)
set(tests "${ran} tests")
if(ran EQUAL 1)
  set(tests "1 test")
endif()
if(failed_count GREATER 0)
  list(JOIN failed " " failed)
  set(tests "${tests}, ${failed_count} failed (${failed})")
endif()
set(line "coverage: ${rates}; ${tests}; ${out}/index.html")
file(WRITE ${out}/summary.txt "${line}\n")
message("${line}")
