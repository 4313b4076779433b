# Runs bench/goals.awk on small tables: cmake -DAWK=<awk> -DBENCH=<bench dir>
# -DWORK=<dir> -P CheckGoals.cmake. Each case gives the README's row, the
# run's row, whether rows are held to the README, the exit status and a
# piece of the message; "&" stands for the "; " between two goals.
cmake_minimum_required(VERSION 3.25)
set(head "| Row | Ours | Target |\n|---|--:|---|\n")
set(other "| Other row | 1 | |\n")
# name | README's target cell | the run's target cell | rows | status | message
set(cases
  "regressed|< 400: met|< 400: missed|0|1|goal missed: Queue, N = 2048: < 400: missed"
  "still missed|< 400: missed|< 400: missed|0|0|"
  "still met|< 400: met|< 400: met|0|0|"
  "newly met|< 400: missed|< 400: met|0|0|"
  "second goal regressed|a < 1: met& b < 2: met|a < 1: met& b < 2: missed|0|1|b < 2: missed (bench/README.md: b < 2: met)"
  "no goal in the README|| < 400: missed|0|0|"
  "claimed goal gone|< 400: met|< 500: met|0|1|goal gone: Queue, N = 2048: < 400: met"
  "limit worked out by the run|≤ 2 × a = 8: met|≤ 2 × a = 10: missed|0|1|≤ 2 × a = 10: missed (bench/README.md: ≤ 2 × a = 8: met)"
  "limit moved, still met|≤ 2 × a = 8: met|≤ 2 × a = 10: met|0|0|"
  "goals in another order|a < 1: met& b < 2: met|b < 2: met& a < 1: missed|0|1|a < 1: missed (bench/README.md: a < 1: met)"
  "row the run lacks, rows not held|< 400: met|< 400: met|0|0|"
  "row the run lacks|< 400: met|< 400: met|1|1|has a row that the run does not make: Other row")
file(MAKE_DIRECTORY ${WORK})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 claimed)
  list(GET fields 2 measured)
  list(GET fields 3 rows)
  list(GET fields 4 status)
  list(GET fields 5 message)
  string(REPLACE "&" ";" claimed "${claimed}")
  string(REPLACE "&" ";" measured "${measured}")
  # The last case's run leaves out the README's other row.
  set(readme "${head}| Queue, N = 2048 | 5 | ${claimed} |\n${other}")
  set(run "${head}| Queue, N = 2048 | 5 | ${measured} |\n")
  if(NOT name MATCHES "row the run lacks")
    string(APPEND run "${other}")
  endif()
  file(WRITE ${WORK}/README.md "${readme}")
  file(WRITE ${WORK}/run.md "${run}")
  execute_process(COMMAND ${AWK} -v rows=${rows} -f ${BENCH}/goals.awk ${WORK}/README.md ${WORK}/run.md
                  RESULT_VARIABLE got ERROR_VARIABLE err)
  if(NOT got STREQUAL status)
    message(SEND_ERROR "${name}: exit ${got}, expected ${status}; said: ${err}")
  endif()
  if(message)
    string(FIND "${err}" "${message}" at)
    if(at LESS 0)
      message(SEND_ERROR "${name}: said '${err}', expected it to hold '${message}'")
    endif()
  endif()
endforeach()
