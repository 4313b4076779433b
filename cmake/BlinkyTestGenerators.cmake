# Build-time generation of mock modules and runners.
#
#   add_mock(<Name> HEADER <driver header> [ONLY <glob>...] [LANGUAGE C]
#            [OPTIONS])
#     Library target Mock<Name> built from Mock<Name>.h/.cpp, which mockgen
#     writes from the header (its file name must be <Name>.h) whenever the
#     header or any header it includes changes. ONLY mocks just the
#     functions whose names match one of the globs (* and ?), as mockgen's
#     --only does. LANGUAGE C compiles the mock as C, for a driver header
#     that only C reads. The target links the framework and the arena; its
#     users see the generated header and the driver header. Link more to it
#     when the driver header includes headers of other targets. OPTIONS
#     adds the flexible expectations (mockgen --options).
#
#   add_test_runner(<target> TEST_FILE <test file> [SOURCE_PATH <text>]
#                   [MOCKS <Name>...])
#     Adds <test stem>_Runner.cpp, which runnergen writes from the test file,
#     to the executable <target>: every void test_...(void) in file order
#     with its line. SOURCE_PATH, the first field of every result line, is
#     the test file as given by default. MOCKS are the drivers whose mock
#     modules the runner resets, verifies and releases, in that order.
#
# Both read their input with the include directories and definitions of
# the target they serve (its own and those it links), as the compiler will.
include_guard(GLOBAL)

function(_blinkytest_need_tool tool)
  if(NOT TARGET BlinkyTest::${tool})
    message(FATAL_ERROR
            "BlinkyTest::${tool} is not available: the generators build "
            "only where libclang (Debian's libclang-dev) is found")
  endif()
endfunction()

function(add_mock name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIONS" "HEADER;LANGUAGE" "ONLY")
  if(NOT arg_HEADER OR arg_UNPARSED_ARGUMENTS OR (arg_LANGUAGE AND NOT arg_LANGUAGE STREQUAL "C"))
    message(FATAL_ERROR
            "add_mock(<Name> HEADER <driver header> [ONLY <glob>...] [LANGUAGE C] [OPTIONS])")
  endif()
  set(options_flag "")
  if(arg_OPTIONS)
    set(options_flag --options)
  endif()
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
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_FILE;SOURCE_PATH" "MOCKS")
  if(NOT arg_TEST_FILE OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
            "add_test_runner(<target> TEST_FILE <file> [SOURCE_PATH <text>] [MOCKS <Name>...])")
  endif()
  _blinkytest_need_tool(runnergen)
  if(NOT DEFINED arg_SOURCE_PATH)
    set(arg_SOURCE_PATH ${arg_TEST_FILE})
  endif()
  get_filename_component(test_file ${arg_TEST_FILE} ABSOLUTE)
  get_filename_component(stem ${test_file} NAME_WE)

  # The runner parses the test file, which includes the generated mock
  # headers: those are written first.
  set(mock_targets "")
  foreach(mock IN LISTS arg_MOCKS)
    if(TARGET Mock${mock})
      list(APPEND mock_targets Mock${mock})
    endif()
  endforeach()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_runner)
  set(runner ${out_dir}/${stem}_Runner.cpp)
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(defs "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  add_custom_command(
    OUTPUT ${runner}
    COMMAND BlinkyTest::runnergen -o ${out_dir} -p ${arg_SOURCE_PATH}
            "$<$<BOOL:${dirs}>:-I$<JOIN:${dirs},;-I>>"
            "$<$<BOOL:${defs}>:-D$<JOIN:${defs},;-D>>"
            ${test_file} ${arg_MOCKS}
    DEPENDS ${test_file} BlinkyTest::runnergen ${mock_targets}
    COMMENT "Generating the runner of ${arg_TEST_FILE}"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  target_sources(${target} PRIVATE ${runner})
endfunction()
