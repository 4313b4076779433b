# Runs the fuzzer FUZZER of a planted fault from the seeds SEEDS (inputs up
# to MAX_LEN bytes) with a fixed seed, in a fresh folder WORK, and passes
# when the fuzzer stops at a broken property or a sanitizer's report within
# its budget; a fuzzer that runs its budget out has missed the fault.
foreach(var FUZZER SEEDS MAX_LEN WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ExpectCaught: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
execute_process(COMMAND ${FUZZER} ${WORK}/corpus ${SEEDS} -runs=500000 -max_total_time=60
                        -seed=1 -max_len=${MAX_LEN} -timeout=10
                        -artifact_prefix=${WORK}/artifacts/
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the fuzzer ran its budget out without catching the planted fault")
endif()
string(REGEX MATCH "(property failed: |ERROR: AddressSanitizer|runtime error: )[^\n]*" caught "${err}")
if(NOT caught)
  message(FATAL_ERROR "the fuzzer failed (${status}) without naming a property:\n${err}")
endif()
string(REGEX MATCH "#[0-9]+" runs "${err}")
message(STATUS "caught: ${caught}")
