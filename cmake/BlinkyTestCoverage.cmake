# Coverage of the code under test, loaded with add_mock and add_test_runner.
#
#   -DBLINKYTEST_COVERAGE=ON
#     Compiles what the runners of add_test_runner link with gcov's
#     instrumentation (--coverage, at -O0 so that every compiler names the
#     same lines): their own sources but the test file and the runner, and
#     the libraries they link, but the BlinkyTest:: targets, the mocks of
#     add_mock and any library that links BlinkyTest::cmock itself (a mock
#     written by hand). A bare-metal build keeps gcov's data in memory and
#     the run loop streams it after each test (BLINKYTEST_COVERAGE_STREAM).
#
#   cmake --build <build> --target blinkytest_coverage
#     Runs every CTest test but those labelled mutation, one at a time, and
#     writes under <build>/coverage/: index.html (gcovr's detailed HTML),
#     cobertura.xml, coverage.lcov, summary.txt (the one line it prints),
#     lcov/index.html (lcov's view: each test's share of each file),
#     reached-by.txt (each line a test reaches, with those tests)
#     and tests/<test>/ for each test (see BlinkyTestCoverageRun.cmake).
#
#   BLINKYTEST_GCOV: the gcov of the compiler, found beside it by default;
#     one that does not match the compiler's version stops the configure.
#   BLINKYTEST_COVERAGE_TESTS: a regular expression; blinkytest_coverage
#     runs only the CTest tests whose names match it (all by default).
include_guard(GLOBAL)

option(BLINKYTEST_COVERAGE "Instrument the code under test and add the target blinkytest_coverage" OFF)

# The gcov beside compiler: gcc, g++ or c++ in its resolved file name
# becomes gcov (x86_64-linux-gnu-gcc-12 -> x86_64-linux-gnu-gcov-12,
# arm-none-eabi-gcc -> arm-none-eabi-gcov).
function(_blinkytest_gcov_beside compiler result)
  get_filename_component(real ${compiler} REALPATH)
  get_filename_component(dir ${real} DIRECTORY)
  get_filename_component(name ${real} NAME)
  set(${result} "" PARENT_SCOPE)
  if(name MATCHES "^(.*)(gcc|g\\+\\+|c\\+\\+)(-[0-9.]+)?$")
    set(gcov_name "${CMAKE_MATCH_1}gcov${CMAKE_MATCH_3}")
    if(EXISTS ${dir}/${gcov_name})
      set(${result} ${dir}/${gcov_name} PARENT_SCOPE)
    endif()
  endif()
endfunction()

# major.minor of a gcov, from its first line: "gcov (<package>) 12.2.1 ...".
function(_blinkytest_gcov_version gcov result)
  execute_process(COMMAND ${gcov} --version OUTPUT_VARIABLE text ERROR_QUIET
                  RESULT_VARIABLE status)
  set(${result} "" PARENT_SCOPE)
  if(status EQUAL 0 AND text MATCHES "^[^\n]*\\) ([0-9]+\\.[0-9]+)")
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()

# A bare-metal port has no file system: gcov's data stays in memory, in a
# section that the stream finds by the linker's __start_/__stop_ symbols.
set(BLINKYTEST_COVERAGE_STREAM OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Generic")
  set(BLINKYTEST_COVERAGE_STREAM ON)
endif()
set(flags --coverage -O0)
if(BLINKYTEST_COVERAGE_STREAM)
  list(APPEND flags -fprofile-info-section=blinkytest_gcov_info)
endif()
# Global: the deferred call below runs in the top directory's scope, and
# this file may be loaded in a folder below it. Set without the option
# too, for the footprint report's instrumented module.
set_property(GLOBAL PROPERTY BLINKYTEST_COVERAGE_FLAGS ${flags})

if(NOT BLINKYTEST_COVERAGE)
  return()
endif()

if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
  set(_blinkytest_compiler ${CMAKE_C_COMPILER})
  set(_blinkytest_compiler_version ${CMAKE_C_COMPILER_VERSION})
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(_blinkytest_compiler ${CMAKE_CXX_COMPILER})
  set(_blinkytest_compiler_version ${CMAKE_CXX_COMPILER_VERSION})
else()
  message(FATAL_ERROR "BLINKYTEST_COVERAGE needs GCC and its gcov; the compiler is ${CMAKE_CXX_COMPILER_ID}")
endif()
_blinkytest_gcov_beside(${_blinkytest_compiler} _blinkytest_default_gcov)
set(BLINKYTEST_GCOV "${_blinkytest_default_gcov}" CACHE FILEPATH "gcov of the compiler, for the coverage report")
set(BLINKYTEST_COVERAGE_TESTS "" CACHE STRING "Regular expression of the CTest tests that blinkytest_coverage runs (empty: all)")
_blinkytest_gcov_version("${BLINKYTEST_GCOV}" _blinkytest_gcov_version)
string(REGEX MATCH "^[0-9]+\\.[0-9]+" _blinkytest_compiler_version "${_blinkytest_compiler_version}")
if(NOT _blinkytest_gcov_version STREQUAL _blinkytest_compiler_version)
  message(FATAL_ERROR
          "BLINKYTEST_COVERAGE: gcov '${BLINKYTEST_GCOV}' is version '${_blinkytest_gcov_version}', "
          "the compiler ${_blinkytest_compiler} is GCC ${_blinkytest_compiler_version}; "
          "set BLINKYTEST_GCOV to that compiler's gcov")
endif()

set_property(GLOBAL PROPERTY BLINKYTEST_COVERAGE_STREAM ${BLINKYTEST_COVERAGE_STREAM})
set_property(GLOBAL PROPERTY BLINKYTEST_COVERAGE_GCOV ${BLINKYTEST_GCOV})
set_property(GLOBAL PROPERTY BLINKYTEST_COVERAGE_TESTS "${BLINKYTEST_COVERAGE_TESTS}")
set_property(GLOBAL PROPERTY BLINKYTEST_COVERAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestCoverageRun.cmake)

# Every runner of add_test_runner is instrumented once all targets exist.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _blinkytest_coverage_finalize)

# Nonzero in result when target is to be left alone: a BlinkyTest:: target,
# a mock of add_mock, a library that links the arena itself, or one that
# is not built here.
function(_blinkytest_coverage_skips target result)
  set(${result} ON PARENT_SCOPE)
  if(target MATCHES "^BlinkyTest::" OR NOT TARGET ${target})
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  get_target_property(mock ${target} BLINKYTEST_MOCK)
  if(imported OR mock OR target MATCHES "^blinkytest_"
     OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link MATCHES "^(BlinkyTest::cmock|blinkytest_cmock)$")
      return()
    endif()
  endforeach()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# The libraries that target links, directly and through the interfaces of
# what it links, each once, in result.
function(_blinkytest_coverage_libraries target result)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      foreach(link IN LISTS links)
        # $<LINK_ONLY:x> and $<BUILD_INTERFACE:x> name x.
        string(REGEX REPLACE "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.*)>$" "\\2" link "${link}")
        if(TARGET ${link} AND NOT link IN_LIST seen)
          list(APPEND seen ${link})
          list(APPEND queue ${link})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${result} ${seen} PARENT_SCOPE)
endfunction()

function(_blinkytest_coverage_finalize)
  get_property(runners GLOBAL PROPERTY BLINKYTEST_COVERAGE_RUNNERS)
  get_property(flags GLOBAL PROPERTY BLINKYTEST_COVERAGE_FLAGS)
  get_property(stream GLOBAL PROPERTY BLINKYTEST_COVERAGE_STREAM)
  get_property(gcov GLOBAL PROPERTY BLINKYTEST_COVERAGE_GCOV)
  get_property(script GLOBAL PROPERTY BLINKYTEST_COVERAGE_SCRIPT)
  get_property(tests GLOBAL PROPERTY BLINKYTEST_COVERAGE_TESTS)
  if(tests)
    set(tests "-DTESTS=${tests}")
  endif()
  set(instrumented "")
  foreach(runner IN LISTS runners)
    # The runner's own sources, but the test file and the runner.
    get_target_property(sources ${runner} SOURCES)
    get_target_property(source_dir ${runner} SOURCE_DIR)
    get_target_property(left_out ${runner} BLINKYTEST_NOT_INSTRUMENTED)
    foreach(source IN LISTS sources)
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      if(NOT path IN_LIST left_out AND path MATCHES "\\.(c|cc|cpp|cxx)$")
        set_property(SOURCE ${source} TARGET_DIRECTORY ${runner} APPEND PROPERTY
                     COMPILE_OPTIONS ${flags})
      endif()
    endforeach()
    target_link_options(${runner} PRIVATE --coverage)
    _blinkytest_coverage_libraries(${runner} libraries)
    foreach(library IN LISTS libraries)
      _blinkytest_coverage_skips(${library} skip)
      if(NOT skip AND NOT library IN_LIST instrumented)
        list(APPEND instrumented ${library})
        target_compile_options(${library} PRIVATE ${flags})
      endif()
    endforeach()
  endforeach()
  list(JOIN instrumented " " shown)
  message(STATUS "Coverage: instrumented ${shown} and the runners ${runners}")

  set(covlog "")
  if(stream)
    if(NOT TARGET BlinkyTest::covlog)
      message(FATAL_ERROR "BLINKYTEST_COVERAGE: BlinkyTest::covlog is missing; install the package from a host build")
    endif()
    set(covlog -DCOVLOG=$<TARGET_FILE:BlinkyTest::covlog>)
  endif()
  add_custom_target(blinkytest_coverage
    COMMAND ${CMAKE_COMMAND}
            -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DGCOV=${gcov}
            -DCTEST=${CMAKE_CTEST_COMMAND}
            ${covlog} ${tests}
            -P ${script}
    COMMENT "Coverage of every CTest test"
    USES_TERMINAL
    VERBATIM)
  if(runners)
    add_dependencies(blinkytest_coverage ${runners})
  endif()
endfunction()
