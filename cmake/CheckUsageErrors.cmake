# Mistakes of use that the configure step must name with what to do: a
# project that enables only C, by find_package and by add_subdirectory,
# and (where the generators were built, GENERATED) add_test_runner's
# ADD_TESTS in a project that never enables testing, against the same
# project with include(CTest), which must configure without the warning.
# The package is installed from BUILD_DIR into a prefix of its own.
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR BUILD_DIR GENERATOR C_COMPILER CXX_COMPILER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckUsageErrors: ${var} is not set")
  endif()
endforeach()

set(work ${BUILD_DIR}/usage-errors)
file(REMOVE_RECURSE ${work})
set(config_args "")
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/prefix ${config_args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed (${status}):\n${out}")
endif()

set(failures "")
# Configures a project of the CMake text lists under name; it must succeed
# or fail as expect says, and its output match the regular expression
# match and not match the one of absent (either may be empty).
function(expect_configure name expect match absent lists)
  set(dir ${work}/${name})
  file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\n${lists}")
  file(WRITE ${dir}/TestUse.c "void setUp(void) {}\nvoid tearDown(void) {}\nvoid test_Use_one(void) {}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR}
                          -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                          -DCMAKE_PREFIX_PATH=${work}/prefix
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # Line breaks of CMake's message formatting must not split a phrase.
  string(REGEX REPLACE "[ \n]+" " " flat "${out}")
  set(problem "")
  if(expect STREQUAL "fails" AND status EQUAL 0)
    set(problem "configures")
  elseif(expect STREQUAL "configures" AND NOT status EQUAL 0)
    set(problem "fails")
  elseif(match AND NOT flat MATCHES "${match}")
    set(problem "does not say '${match}'")
  elseif(absent AND flat MATCHES "${absent}")
    set(problem "says '${absent}'")
  endif()
  if(problem)
    set(failures "${failures}${name} ${problem}:\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()

set(enable_cxx "enable CXX too, project\\(<name> C CXX\\) or enable_language\\(CXX\\)")
expect_configure(c-only-package fails "${enable_cxx}" ""
  "project(Use C)\nfind_package(BlinkyTest CONFIG REQUIRED)\n")
expect_configure(c-only-subdirectory fails "${enable_cxx}" ""
  "project(Use C)\nadd_subdirectory(${SOURCE_DIR} blinkytest)\n")
if(GENERATED)
  set(runner "find_package(BlinkyTest CONFIG REQUIRED)
add_executable(Use_Runner TestUse.c)
target_link_libraries(Use_Runner PRIVATE BlinkyTest::framework)
add_test_runner(Use_Runner TEST_FILE TestUse.c ADD_TESTS)\n")
  set(warning "ADD_TESTS\\): testing is not enabled here, so ctest finds none of its tests; add include\\(CTest\\)")
  expect_configure(add-tests-without-ctest configures "${warning}" ""
    "project(Use C CXX)\n${runner}")
  expect_configure(add-tests-with-ctest configures "" "testing is not enabled"
    "project(Use C CXX)\ninclude(CTest)\n${runner}")
  expect_configure(add-tests-testing-off configures "" "testing is not enabled"
    "project(Use C CXX)\nset(BUILD_TESTING OFF)\ninclude(CTest)\n${runner}")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "every mistake of use is named with what to do")
