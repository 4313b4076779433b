# Runs MUTANTS over the mutants of the Gauge runner RUNNER (table TABLE)
# with per-test coverage written into WORK: fresh, each mutant runs only
# the test that reaches it and the unreached ones run nothing, with the
# report of the file EXPECTED; older than the runner, the coverage is left
# aside and every test runs.
foreach(var MUTANTS RUNNER TABLE WORK SOURCE EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WithCoverage: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
set(coverage ${WORK}/reached-by.txt)
file(WRITE ${coverage}
  "${SOURCE}:6: TestGauge TestGauge_Runner.test_Gauge_read\n"
  "${SOURCE}:7: TestGauge_Runner.test_Gauge_read\n"
  "${SOURCE}:12: TestGauge_Runner.test_Gauge_settle\n"
  "${SOURCE}:13: TestGauge_Runner.test_Gauge_settle\n"
  "${SOURCE}:17: TestGauge_Runner.test_Gauge_scale\n")

function(run_mutants report)
  execute_process(COMMAND ${MUTANTS} --table ${TABLE} --timeout 1 --jobs 4 --json ${report}
                          --coverage ${coverage} --name TestGauge_Runner -- ${RUNNER}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(out "${out}" PARENT_SCOPE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mutants failed (${status}):\n${out}${err}")
  endif()
endfunction()

run_mutants(${WORK}/fresh.json)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "with coverage the report is\n${out}\nnot\n${expected}")
endif()
set(REPORT ${WORK}/fresh.json)
set(COUNT 26)
set(ROWS "1,Killed,^test_Gauge_read: Crashed: SIGSEGV,1|6,Killed,^test_Gauge_settle: Expected 1 Was 5$,1|16,Survived,^$,1|23,NoCoverage,^no test reaches line 21 by the coverage data$,0")
include(${CMAKE_CURRENT_LIST_DIR}/CheckReport.cmake)

execute_process(COMMAND touch -d 2000-01-01 ${coverage})
run_mutants(${WORK}/stale.json)
set(REPORT ${WORK}/stale.json)
set(ROWS "16,Survived,^$,3|23,NoCoverage,^$,3")
include(${CMAKE_CURRENT_LIST_DIR}/CheckReport.cmake)
