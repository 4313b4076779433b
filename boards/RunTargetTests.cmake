# Runs the target tests from a host build: configures PRESET into
# BINARY_DIR, builds it and runs its tests under QEMU. When the cross
# compiler, its C library or QEMU is missing it says so and what to
# install, and CTest counts the test as skipped. With BUILD_TARGET it
# builds only that target and runs no tests.
foreach(var SOURCE_DIR PRESET BINARY_DIR GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunTargetTests: ${var} is not set")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/TargetTools.cmake)
board_script_needs_tools(${PRESET})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "failed (${status}): ${command}")
  endif()
endfunction()

# The host build's generator, which is known to be there.
set(configure_options -G ${GENERATOR})
if(DEFINED WARNING_AS_ERROR)
  list(APPEND configure_options -DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNING_AS_ERROR})
endif()
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
run(${CMAKE_COMMAND} --preset ${PRESET} -B ${BINARY_DIR} ${configure_options})
if(DEFINED BUILD_TARGET)
  run(${CMAKE_COMMAND} --build ${BINARY_DIR} --parallel ${jobs} --target ${BUILD_TARGET})
  return()
endif()
run(${CMAKE_COMMAND} --build ${BINARY_DIR} --parallel ${jobs})
run(${CMAKE_CTEST_COMMAND} --test-dir ${BINARY_DIR} --output-on-failure --timeout 60)
