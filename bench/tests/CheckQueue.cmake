# Runs bench/queue.awk and bench/plot.awk on small sets of figures:
# cmake -DAWK=<awk> -DBENCH=<bench dir> -DWORK=<dir> -P CheckQueue.cmake.
# A verdict is "met" only for a figure that the run made and that keeps
# the goal; a point the run left out is not drawn.
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})

# name ~ figures ("key value", "," between lines) ~ text the table must
# hold ("&" for the "; " between two goals, as a list item holds no ";")
set(cases
  "one below the goal~generated/stress/one/2048 817152,ours/stress/one/2048 14333952~| 399 | 6,999 | — | — | — | generated < 400: met& shipped < 7,000: met |"
  "at the goal~generated/stress/one/2048 819200,ours/stress/one/2048 14336000~generated < 400: missed& shipped < 7,000: missed"
  "no figure~ours/stress/one/2048 2048~N = 2048: per expectation | — | 1.0 | — | — | — | generated < 400: missed"
  "shipped at N = 100~ours/stress/one/100 39999~N = 100: per expectation | — | 400 | — | — | — | shipped < 400: met"
  "shipped at N = 100 on the goal~ours/stress/one/100 40000~shipped < 400: missed"
  "a ratio~generated/stress/one/2048 4096,cmocka/stress/one/2048 8192~| 2.0 | — | — | 4.0 | 0.5 |")
foreach(case IN LISTS cases)
  string(REGEX REPLACE "~.*" "" name "${case}")
  string(REGEX REPLACE "^[^~]*~([^~]*)~.*" "\\1" figures "${case}")
  string(REGEX REPLACE "^[^~]*~[^~]*~" "" want "${case}")
  string(REPLACE "," "\n" figures "${figures}")
  string(REPLACE "&" ";" want "${want}")
  file(WRITE ${WORK}/results "${figures}\n")
  execute_process(COMMAND ${AWK} -v "sizes=100 2048" -v goal=400 -f ${BENCH}/format.awk
                          -f ${BENCH}/queue.awk ${WORK}/results
                  OUTPUT_VARIABLE table RESULT_VARIABLE got)
  string(FIND "${table}" "${want}" found)
  if(NOT got EQUAL 0 OR found LESS 0)
    message(SEND_ERROR "${name}: exit ${got}, expected the table to hold '${want}':\n${table}")
  endif()
endforeach()

# The plot: GoogleMock without its two largest N draws three points, the
# others five; the axis spans whole decades around every point.
set(figures "")
foreach(n 1 10 100 1000 2048)
  math(EXPR gen "${n} * 150")
  math(EXPR cm "${n} * 1300")
  string(APPEND figures "generated/stress/one/${n} ${gen}\nours/stress/one/${n} ${gen}\n"
                        "cmocka/stress/one/${n} ${cm}\n")
  if(n LESS 1000)
    math(EXPR gm "${n} * 40000")
    string(APPEND figures "gmock/stress/one/${n} ${gm}\n")
  endif()
endforeach()
file(WRITE ${WORK}/results "${figures}")
execute_process(COMMAND ${AWK} -v "sizes=1 10 100 1000 2048" -v goal=400 -f ${BENCH}/format.awk
                        -f ${BENCH}/plot.awk ${WORK}/results
                OUTPUT_VARIABLE svg RESULT_VARIABLE got)
if(NOT got EQUAL 0)
  message(SEND_ERROR "plot: exit ${got}")
endif()
foreach(colour_points "#1b7837=5" "#762a83=5" "#b2182b=3" "#2166ac=5")
  string(REPLACE "=" ";" pair "${colour_points}")
  list(GET pair 0 colour)
  list(GET pair 1 want)
  string(REGEX MATCHALL "<circle [^>]*fill=\"${colour}\"" points "${svg}")
  list(LENGTH points have)
  if(NOT have EQUAL want)
    message(SEND_ERROR "plot: ${have} points in ${colour}, expected ${want}")
  endif()
endforeach()
string(REGEX MATCHALL "text-anchor=\"end\">[0-9,]+<" ticks "${svg}")
string(REPLACE "text-anchor=\"end\">" "" ticks "${ticks}")
string(REPLACE "<" "" ticks "${ticks}")
if(NOT ticks STREQUAL "100;1,000;10,000;100,000")
  message(SEND_ERROR "plot: axis ticks ${ticks}, expected 100 to 100,000 by decades")
endif()
foreach(want "goal: under 400" "</svg>")
  string(FIND "${svg}" "${want}" found)
  if(found LESS 0)
    message(SEND_ERROR "plot: no '${want}'")
  endif()
endforeach()
