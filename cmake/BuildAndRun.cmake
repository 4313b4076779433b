# Configures the project SOURCE into BUILD with GENERATOR, the compilers
# C_COMPILER and CXX_COMPILER and the options CONFIGURE_ARGS ("|"-separated),
# builds only TARGET, runs BUILD/PROGRAM and compares its output with the
# file EXPECTED and its exit status with 0. Each regular expression of
# NOTES ("|"-separated) must match what the configure step prints.
foreach(var SOURCE BUILD GENERATOR C_COMPILER CXX_COMPILER TARGET PROGRAM EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildAndRun: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" configure_args "${CONFIGURE_ARGS}")
string(REPLACE "|" ";" notes "${NOTES}")

file(REMOVE_RECURSE ${BUILD})
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
foreach(step configure build run)
  if(step STREQUAL "configure")
    set(command ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR}
        -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        ${configure_args})
  elseif(step STREQUAL "build")
    set(command ${CMAKE_COMMAND} --build ${BUILD} --parallel ${jobs} --target ${TARGET})
  else()
    set(command ${BUILD}/${PROGRAM})
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${step} failed (${status}):\n${out}")
  endif()
  if(step STREQUAL "configure")
    foreach(note IN LISTS notes)
      if(NOT out MATCHES "${note}")
        message(FATAL_ERROR "the configure step does not say '${note}':\n${out}")
      endif()
    endforeach()
  endif()
endforeach()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed:\n${out}")
endif()
