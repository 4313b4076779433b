# Installs the framework and the arena as the CMake package BlinkyTest:
#   find_package(BlinkyTest CONFIG REQUIRED)
#   target_link_libraries(my_tests PRIVATE BlinkyTest::framework BlinkyTest::cmock)
# Headers go to <includedir>/BlinkyTest, the package files to
# <libdir>/cmake/BlinkyTest. The board support goes to <datadir>/BlinkyTest:
# every board's toolchain file, a cross build with one of them finds the
# package by itself:
#   cmake -DCMAKE_TOOLCHAIN_FILE=<prefix>/share/BlinkyTest/<board>/toolchain.cmake
# and builds the framework and the arena for the target from the sources
# installed beside it (<datadir>/BlinkyTest/target). A project that takes this tree in with
# add_subdirectory installs nothing of it unless it sets BLINKYTEST_INSTALL.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The targets carry the package's prefix, so that a project that takes this
# tree in keeps its own target names free, and so do the archives installed
# beside other libraries (libblinkytest_framework.a); the package exports
# them under the names users write, BlinkyTest::framework and
# BlinkyTest::cmock.
set_target_properties(blinkytest_framework PROPERTIES EXPORT_NAME framework)
set_target_properties(blinkytest_cmock PROPERTIES EXPORT_NAME cmock)

option(BLINKYTEST_INSTALL "Install the BlinkyTest package" ${PROJECT_IS_TOP_LEVEL})

if(BLINKYTEST_INSTALL)
  set(BLINKYTEST_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/BlinkyTest)

  install(TARGETS blinkytest_framework blinkytest_cmock
          EXPORT BlinkyTestTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/BlinkyTest)
  install(EXPORT BlinkyTestTargets
          NAMESPACE BlinkyTest::
          DESTINATION ${BLINKYTEST_CMAKE_DIR})

  set(BLINKYTEST_TARGET_DIR ${CMAKE_INSTALL_DATADIR}/BlinkyTest/target)
  configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfig.cmake
    INSTALL_DESTINATION ${BLINKYTEST_CMAKE_DIR}
    PATH_VARS BLINKYTEST_TARGET_DIR)
  # 1.x users keep building against any later 1.y; 2.0 may break them.
  # The version file leaves the pointer size alone: a cross build for a
  # 32-bit target takes the package of a 64-bit host too, and builds the
  # framework itself. The configuration file checks the size for the host
  # libraries.
  write_basic_package_version_file(
    ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfig.cmake
                ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfigVersion.cmake
                ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestGenerators.cmake
                ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestCoverage.cmake
                ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestCoverageRun.cmake
          DESTINATION ${BLINKYTEST_CMAKE_DIR})
endif()

if(BLINKYTEST_INSTALL)
  # The boards without what only this project's own build runs: its target
  # tests, their probes and the footprint report.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/boards/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/BlinkyTest
          USE_SOURCE_PERMISSIONS
          PATTERN boards/CMakeLists.txt EXCLUDE
          PATTERN *Probe.c EXCLUDE
          PATTERN Check*.cmake EXCLUDE
          PATTERN Footprint*.cmake EXCLUDE
          PATTERN RunTargetTests.cmake EXCLUDE
          PATTERN TargetTools.cmake EXCLUDE)
  # The sources of the framework and the arena, with their own lists, for
  # a cross build to compile.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/framework/
          DESTINATION ${BLINKYTEST_TARGET_DIR}/framework
          FILES_MATCHING PATTERN *.h PATTERN *.c PATTERN *.cpp PATTERN CMakeLists.txt)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/mocks/
          DESTINATION ${BLINKYTEST_TARGET_DIR}/mocks
          FILES_MATCHING PATTERN cmock*.h PATTERN cmock*.cpp PATTERN CMakeLists.txt)
endif()
