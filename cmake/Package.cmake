# Installs the framework and the arena as the CMake package BlinkyTest:
#   find_package(BlinkyTest CONFIG REQUIRED)
#   target_link_libraries(my_tests PRIVATE BlinkyTest::framework BlinkyTest::cmock)
# Headers go to <includedir>/BlinkyTest, the package files to
# <libdir>/cmake/BlinkyTest. A project that takes this tree in with
# add_subdirectory installs nothing of it unless it sets BLINKYTEST_INSTALL.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Installed beside other libraries, the archives carry the package's name:
# libblinkytest_framework.a, libblinkytest_cmock.a.
set_target_properties(framework PROPERTIES OUTPUT_NAME blinkytest_framework)
set_target_properties(cmock PROPERTIES OUTPUT_NAME blinkytest_cmock)

option(BLINKYTEST_INSTALL "Install the BlinkyTest package" ${PROJECT_IS_TOP_LEVEL})

if(BLINKYTEST_INSTALL)
  set(BLINKYTEST_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/BlinkyTest)

  install(TARGETS framework cmock
          EXPORT BlinkyTestTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/BlinkyTest)
  install(EXPORT BlinkyTestTargets
          NAMESPACE BlinkyTest::
          DESTINATION ${BLINKYTEST_CMAKE_DIR})

  configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfig.cmake
    INSTALL_DESTINATION ${BLINKYTEST_CMAKE_DIR})
  # 1.x users keep building against any later 1.y; 2.0 may break them.
  write_basic_package_version_file(
    ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfig.cmake
                ${CMAKE_CURRENT_BINARY_DIR}/BlinkyTestConfigVersion.cmake
                ${CMAKE_CURRENT_LIST_DIR}/BlinkyTestGenerators.cmake
          DESTINATION ${BLINKYTEST_CMAKE_DIR})
endif()
