# Build-time generation of mock modules and runners.
#
#   add_mock(<Name> HEADER <driver header> [ONLY <glob>...] [LANGUAGE C]
#            [OPTIONS [<glob>...]])
#     Library target Mock<Name> built from Mock<Name>.h/.cpp, which mockgen
#     writes from the header (its file name must be <Name>.h) whenever the
#     header or any header it includes changes. ONLY mocks just the
#     functions whose names match one of the globs (* and ?), as mockgen's
#     --only does. LANGUAGE C compiles the mock as C, for a driver header
#     that only C reads. The target links the framework and the arena; its
#     users see the generated header and the driver header. Link more to it
#     when the driver header includes headers of other targets. OPTIONS
#     adds the flexible expectations (mockgen --options) to every function,
#     or with globs only to the functions whose names match one
#     (mockgen --options=GLOB); the others cost no more than in a plain
#     mock, and using an option of one stops the build at a name that says
#     OPTIONS.
#
#   add_test_runner(<target> TEST_FILE <test file> [SOURCE_PATH <text>]
#                   [MOCKS <Name>...] [FALLBACK_RUNNER <file>] [ADD_TESTS]
#                   [TIMEOUT <seconds>])
#     Adds <test stem>_Runner.cpp (_Runner.c for a C test file), which
#     runnergen writes from the test file, to the executable <target>: a
#     table of every void test_...(void) in file order with its line, run
#     by the framework's UnityRunTable. SOURCE_PATH, the first field of
#     every result line, is the test file as given by default. MOCKS are
#     the drivers whose mock modules the runner resets, verifies and
#     releases, in that order, before every other generated mock header
#     that the test file includes; naming a mock that the file does not
#     include fails the build. FALLBACK_RUNNER is a checked-in runner built
#     in its place where runnergen is not available (a cross build of this
#     tree), with the <stem>_Runner.cmake that runnergen writes beside it
#     when ADD_TESTS is given. ADD_TESTS registers one CTest test
#     <target>.<test> per test (see _blinkytest_add_tests below) from the
#     list that runnergen writes, so a cross build registers them without
#     running anything.
#     TIMEOUT (with ADD_TESTS; none by default) runs each of those tests
#     with --timeout=<seconds>: a test that crashes or runs longer fails
#     with its own FAIL line where the platform port keeps a time limit.
#
#   add_mutation_test(<runner> SOURCES <file>... [THRESHOLD <percent>]
#                     [TIMEOUT <seconds>])
#     Proves the tests of <runner> by mutation. mutate rewrites the named
#     sources of the module under test (never the framework, the mocks or
#     the test file, which is refused) at build time into mutant-schemata
#     sources: every mutation point becomes a choice on the run's mutant
#     number. They are
#     compiled into <runner>_Mutation, a copy of <runner> (its sources,
#     libraries, include directories, definitions and options as they stand
#     when this is called), which takes --mutant=N. The CTest test
#     <runner>.mutation, labelled mutation, runs the copy once per mutant,
#     several at once (CTEST_PARALLEL_LEVEL, or the machine's cores), and
#     through the cross build's emulator on a target; it prints one line
#     per survivor and the score, writes <build>/mutation/<runner>.json in
#     the mutation-testing report schema, and fails when the score is under
#     THRESHOLD (0 by default). TIMEOUT (seconds) is each test's limit in a
#     mutant's run; by default ten times the whole run without a mutant.
#     Where <build>/coverage/reached-by.txt (blinkytest_coverage, in a
#     coverage build) is newer than the copy and names the runner's tests
#     (ADD_TESTS), each mutant runs only the tests that reach its lines, and
#     one that none reaches counts as not reached without a run.
#     The module's own library, if the runner links one, must be static, so
#     that the mutated copy of its code is the one linked. The copy's
#     property BLINKYTEST_MUTANT_TABLE names the table of its mutants, and
#     the test is also the fixture <runner>.mutation for tests that read
#     the JSON report.
#
# They read their input with the include directories and definitions of
# the target they serve (its own and those it links), as the compiler will.
#
# BLINKYTEST_COVERAGE and the target blinkytest_coverage: see
# BlinkyTestCoverage.cmake beside this file.
include_guard(GLOBAL)

function(_blinkytest_need_tool tool)
  if(NOT TARGET BlinkyTest::${tool})
    message(FATAL_ERROR
            "BlinkyTest::${tool} is not available: the generators build "
            "only where libclang (Debian's libclang-dev) is found")
  endif()
endfunction()

# Stops the configure unless seconds, the TIMEOUT given to caller for
# target, is whole seconds from 1 to 86400.
function(_blinkytest_check_timeout caller target seconds)
  if(NOT seconds MATCHES "^[1-9][0-9]*$" OR seconds GREATER 86400)
    message(FATAL_ERROR "${caller}(${target}): TIMEOUT ${seconds} is not whole seconds from 1 to 86400")
  endif()
endfunction()

function(add_mock name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;LANGUAGE" "ONLY;OPTIONS")
  if(NOT arg_HEADER OR arg_UNPARSED_ARGUMENTS OR (arg_LANGUAGE AND NOT arg_LANGUAGE STREQUAL "C"))
    message(FATAL_ERROR
            "add_mock(<Name> HEADER <driver header> [ONLY <glob>...] [LANGUAGE C] "
            "[OPTIONS [<glob>...]])")
  endif()
  # A bare OPTIONS gives every function its options.
  set(options_flag "")
  if("OPTIONS" IN_LIST arg_KEYWORDS_MISSING_VALUES)
    set(options_flag --options)
  endif()
  foreach(glob IN LISTS arg_OPTIONS)
    list(APPEND options_flag --options=${glob})
  endforeach()
  _blinkytest_need_tool(mockgen)
  get_filename_component(header ${arg_HEADER} ABSOLUTE)
  get_filename_component(stem ${header} NAME_WE)
  if(NOT stem STREQUAL name)
    message(FATAL_ERROR "add_mock(${name}): the header must be ${name}.h, not ${arg_HEADER}")
  endif()
  get_filename_component(header_dir ${header} DIRECTORY)

  set(target Mock${name})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(outputs ${out_dir}/${target}.h ${out_dir}/${target}.cpp)
  set(depfile ${out_dir}/${target}.d)
  add_library(${target} ${out_dir}/${target}.cpp)
  if(arg_LANGUAGE)
    set_source_files_properties(${out_dir}/${target}.cpp PROPERTIES LANGUAGE C)
  endif()
  target_include_directories(${target} PUBLIC
                             $<BUILD_INTERFACE:${out_dir}>
                             $<BUILD_INTERFACE:${header_dir}>)
  target_link_libraries(${target} PUBLIC BlinkyTest::framework BlinkyTest::cmock)
  # Coverage leaves the mock alone: it is test code.
  set_property(TARGET ${target} PROPERTY BLINKYTEST_MOCK ON)

  set(only "")
  foreach(glob IN LISTS arg_ONLY)
    list(APPEND only --only ${glob})
  endforeach()
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  # The depfile names every header that the parse read, so an edited
  # typedef in an included header remakes the mock too.
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND BlinkyTest::mockgen ${options_flag} -o ${out_dir} --depfile ${depfile} ${only}
            "$<$<BOOL:${dirs}>:-I$<JOIN:${dirs},;-I>>"
            "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>"
            ${header}
    DEPENDS ${header} BlinkyTest::mockgen
    DEPFILE ${depfile}
    COMMENT "Generating ${target} from ${arg_HEADER}"
    COMMAND_EXPAND_LISTS
    VERBATIM)
endfunction()

function(add_test_runner target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ADD_TESTS"
                        "TEST_FILE;SOURCE_PATH;FALLBACK_RUNNER;TIMEOUT" "MOCKS")
  if(NOT arg_TEST_FILE OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
            "add_test_runner(<target> TEST_FILE <file> [SOURCE_PATH <text>] "
            "[MOCKS <Name>...] [FALLBACK_RUNNER <file>] [ADD_TESTS] [TIMEOUT <seconds>])")
  endif()
  if(DEFINED arg_TIMEOUT)
    if(NOT arg_ADD_TESTS)
      message(FATAL_ERROR "add_test_runner(${target}): TIMEOUT applies to the tests of ADD_TESTS")
    endif()
    _blinkytest_check_timeout(add_test_runner ${target} "${arg_TIMEOUT}")
  endif()
  if(NOT DEFINED arg_SOURCE_PATH)
    set(arg_SOURCE_PATH ${arg_TEST_FILE})
  endif()
  get_filename_component(test_file ${arg_TEST_FILE} ABSOLUTE)
  # Said now rather than by a build that cannot find its input.
  if(NOT TARGET ${target})
    message(FATAL_ERROR "add_test_runner(${target}): no target ${target}; add the executable first")
  endif()
  if(NOT EXISTS ${test_file} OR IS_DIRECTORY ${test_file})
    message(FATAL_ERROR "add_test_runner(${target}): test file ${arg_TEST_FILE} not found (${test_file})")
  endif()
  # Coverage instruments the rest of what the runner is built from.
  set_property(GLOBAL APPEND PROPERTY BLINKYTEST_COVERAGE_RUNNERS ${target})
  set_property(TARGET ${target} APPEND PROPERTY BLINKYTEST_NOT_INSTRUMENTED ${test_file})
  if(TARGET BlinkyTest::runnergen)
    _blinkytest_generate_runner()
  elseif(arg_FALLBACK_RUNNER)
    target_sources(${target} PRIVATE ${arg_FALLBACK_RUNNER})
    # The list of tests that runnergen wrote beside the checked-in runner.
    get_filename_component(fallback ${arg_FALLBACK_RUNNER} ABSOLUTE)
    string(REGEX REPLACE "[.][^.]*$" ".cmake" test_list ${fallback})
    if(arg_ADD_TESTS AND NOT EXISTS ${test_list})
      message(FATAL_ERROR "add_test_runner(${target}): ADD_TESTS needs ${test_list}, "
                          "which runnergen writes beside the runner")
    endif()
    set_property(TARGET ${target} APPEND PROPERTY BLINKYTEST_NOT_INSTRUMENTED ${fallback})
  else()
    _blinkytest_need_tool(runnergen)
  endif()
  if(arg_ADD_TESTS)
    _blinkytest_add_tests()
    # Whether this folder enables testing is known once it is read whole.
    # A deferred call reads its arguments when it runs: EVAL fixes the name.
    cmake_language(EVAL CODE
                   "cmake_language(DEFER CALL _blinkytest_check_testing_enabled [[${target}]])")
  endif()
endfunction()

# Warns when the folder of an add_test_runner(... ADD_TESTS) ends without
# testing enabled: CMake then writes none of its tests and ctest finds no
# test at all, which reads like a pass. BUILD_TESTING OFF is a choice and
# passes without a word.
function(_blinkytest_check_testing_enabled target)
  if(CMAKE_TESTING_ENABLED OR (DEFINED BUILD_TESTING AND NOT BUILD_TESTING))
    return()
  endif()
  message(WARNING "add_test_runner(${target} ... ADD_TESTS): testing is not enabled here, so "
                  "ctest finds none of its tests; add include(CTest) to the top-level "
                  "CMakeLists.txt, before the folders that add tests")
endfunction()

# Writes the runner with runnergen at build time and adds it to target; a
# macro, so that it sees add_test_runner's arguments.
macro(_blinkytest_generate_runner)
  get_filename_component(stem ${test_file} NAME_WE)
  get_filename_component(extension ${test_file} LAST_EXT)
  # A C test file gets a C runner.
  set(runner_extension .cpp)
  if(extension STREQUAL ".c")
    set(runner_extension .c)
  endif()

  # The runner parses the test file, which includes the generated mock
  # headers: those are written first.
  set(mock_targets "")
  foreach(mock IN LISTS arg_MOCKS)
    if(TARGET Mock${mock})
      list(APPEND mock_targets Mock${mock})
    endif()
  endforeach()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_runner)
  set(runner ${out_dir}/${stem}_Runner${runner_extension})
  set(test_list ${out_dir}/${stem}_Runner.cmake)
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  add_custom_command(
    OUTPUT ${runner} ${test_list}
    COMMAND BlinkyTest::runnergen -o ${out_dir} -p ${arg_SOURCE_PATH}
            "$<$<BOOL:${dirs}>:-I$<JOIN:${dirs},;-I>>"
            "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>"
            ${test_file} ${arg_MOCKS}
    DEPENDS ${test_file} BlinkyTest::runnergen ${mock_targets}
    COMMENT "Generating the runner of ${arg_TEST_FILE}"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  target_sources(${target} PRIVATE ${runner})
  set_property(TARGET ${target} APPEND PROPERTY BLINKYTEST_NOT_INSTRUMENTED ${runner})
endmacro()

# One CTest test per test of the runner, named <target>.<test>: the runner
# with --filter=<test>. The list of tests is the one that runnergen wrote
# with the runner, read by a CTest include file when ctest runs, as CMake's
# GoogleTest module does, so nothing runs on the target to find them and a
# cross build registers them through its emulator. An IGNORE result line
# makes CTest report the test skipped; a FAIL ends with a nonzero status.
# Each test runs one test function, so its output, which CTest's JUnit
# report keeps as the case's system-out, is that test's result line and a
# summary. No FAIL pattern is set: CTest would report the pattern, never
# the line it matched, and a pattern once set cannot be taken back by a
# project that expects a test to fail (PASS_REGULAR_EXPRESSION).
# A macro, so that it sees add_test_runner's variables.
macro(_blinkytest_add_tests)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
  set(timeout_arg "")
  set(timeout_property "")
  if(DEFINED arg_TIMEOUT)
    set(timeout_arg " --timeout=${arg_TIMEOUT}")
    # The runner's limit covers setUp and the body, then tearDown: CTest
    # stops the test only when the runner could not.
    math(EXPR ctest_seconds "2 * ${arg_TIMEOUT} + 30")
    set(timeout_property " TIMEOUT ${ctest_seconds}")
  endif()
  set(emulator "")
  foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND emulator "[==[${word}]==] ")
  endforeach()
  set(program "$<TARGET_FILE:${target}>")
  # A test name is the pattern of its IGNORE line once its brackets and
  # dots are escaped.
  string(CONFIGURE [===[
# The CTest tests of @target@, one per test that runnergen listed.
if(EXISTS [==[@test_list@]==])
  include([==[@test_list@]==])
  foreach(test IN LISTS BLINKYTEST_TESTS)
    string(REGEX REPLACE "([][.])" "\\\\\\1" pattern "${test}")
    add_test("@target@.${test}" @emulator@[==[@program@]==] "--filter=${test}"@timeout_arg@)
    set_tests_properties("@target@.${test}" PROPERTIES
                         SKIP_REGULAR_EXPRESSION ":${pattern}:IGNORE" LABELS @target@@timeout_property@)
  endforeach()
else()
  add_test(@target@_NOT_BUILT @target@_NOT_BUILT)
endif()
]===] content @ONLY)
  file(GENERATE OUTPUT ${include_file} CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endmacro()

function(add_mutation_test runner)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "THRESHOLD;TIMEOUT" "SOURCES")
  if(NOT arg_SOURCES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
            "add_mutation_test(<runner> SOURCES <file>... [THRESHOLD <percent>] [TIMEOUT <seconds>])")
  endif()
  if(NOT TARGET ${runner})
    message(FATAL_ERROR "add_mutation_test(${runner}): no target ${runner}; add the runner first")
  endif()
  if(DEFINED arg_THRESHOLD AND NOT arg_THRESHOLD MATCHES "^(100|[0-9]?[0-9])(\\.[0-9]+)?$")
    message(FATAL_ERROR "add_mutation_test(${runner}): THRESHOLD ${arg_THRESHOLD} is not a percentage from 0 to 100")
  endif()
  if(DEFINED arg_TIMEOUT)
    _blinkytest_check_timeout(add_mutation_test ${runner} "${arg_TIMEOUT}")
  endif()
  # The test file and the generated runner: mutating them would prove
  # nothing about the module.
  get_target_property(test_code ${runner} BLINKYTEST_NOT_INSTRUMENTED)
  if(NOT test_code)
    set(test_code "")
  endif()
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    if(path IN_LIST test_code)
      message(FATAL_ERROR "add_mutation_test(${runner}): ${source} is the runner's test code; "
                          "SOURCES names the sources of the module under test")
    endif()
  endforeach()
  _blinkytest_need_tool(mutate)
  _blinkytest_need_tool(mutants)

  set(copy ${runner}_Mutation)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${runner}_mutants)
  set(table ${out_dir}/mutants.tsv)
  set(mutated "")
  set(schemata "")
  set(shown "")
  set(source_dirs "")
  foreach(source IN LISTS arg_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    if(NOT EXISTS ${path} OR IS_DIRECTORY ${path})
      message(FATAL_ERROR "add_mutation_test(${runner}): source ${source} not found (${path})")
    endif()
    get_filename_component(name ${path} NAME)
    get_filename_component(dir ${path} DIRECTORY)
    list(APPEND mutated ${path})
    list(APPEND schemata ${out_dir}/${name})
    list(APPEND shown -p ${source})
    # The schemata source lives in the build; what it includes by a
    # quoted name is still found beside the original.
    list(APPEND source_dirs ${dir})
  endforeach()

  # The copy: the runner's own sources without the mutated ones, which the
  # schemata sources replace.
  get_target_property(runner_dir ${runner} SOURCE_DIR)
  get_target_property(sources ${runner} SOURCES)
  set(kept "")
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE ${source} AND NOT source MATCHES "^\\$<")
      set(source ${runner_dir}/${source})
    endif()
    if(NOT source IN_LIST mutated)
      list(APPEND kept ${source})
    endif()
  endforeach()
  add_executable(${copy} ${kept} ${schemata})
  foreach(property LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS
                   LINK_OPTIONS COMPILE_FEATURES)
    get_target_property(value ${runner} ${property})
    if(value)
      set_property(TARGET ${copy} PROPERTY ${property} ${value})
    endif()
  endforeach()
  set_property(TARGET ${copy} APPEND PROPERTY INCLUDE_DIRECTORIES ${source_dirs})
  set_property(TARGET ${copy} PROPERTY BLINKYTEST_MUTANT_TABLE ${table})
  # The runner's generated sources are written once, for the runner.
  add_dependencies(${copy} ${runner})

  set(dirs "$<TARGET_PROPERTY:${copy},INCLUDE_DIRECTORIES>")
  set(defs "$<TARGET_PROPERTY:${copy},COMPILE_DEFINITIONS>")
  add_custom_command(
    OUTPUT ${schemata} ${table}
    COMMAND BlinkyTest::mutate -o ${out_dir} --table ${table} ${shown}
            "$<$<BOOL:${dirs}>:-I$<JOIN:${dirs},;-I>>"
            "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>"
            ${mutated}
    DEPENDS ${mutated} BlinkyTest::mutate
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Writing the mutants of ${runner}"
    COMMAND_EXPAND_LISTS
    VERBATIM)

  if(BUILD_TESTING)
    set(options "")
    if(DEFINED arg_THRESHOLD)
      list(APPEND options --threshold ${arg_THRESHOLD})
    endif()
    if(DEFINED arg_TIMEOUT)
      list(APPEND options --timeout ${arg_TIMEOUT})
    endif()
    foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
      list(APPEND options --emulator ${word})
    endforeach()
    # A path, not the target: the tool runs on the host, never through
    # the cross build's emulator.
    # The per-test coverage that blinkytest_coverage writes, where a
    # coverage build has it: each mutant then runs the tests that reach it.
    add_test(NAME ${runner}.mutation
             COMMAND $<TARGET_FILE:BlinkyTest::mutants> --table ${table}
                     --json ${CMAKE_BINARY_DIR}/mutation/${runner}.json ${options}
                     --coverage ${CMAKE_BINARY_DIR}/coverage/reached-by.txt --name ${runner}
                     -- $<TARGET_FILE:${copy}>)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    set_tests_properties(${runner}.mutation PROPERTIES LABELS mutation PROCESSORS ${cores})
    # Tests that read the report can require it as a fixture.
    set_tests_properties(${runner}.mutation PROPERTIES FIXTURES_SETUP ${runner}.mutation)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/BlinkyTestCoverage.cmake)
