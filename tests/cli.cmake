# The command-line front end, run as a user runs it: the built executable
# against fixture folders.
if(TARGET klatwomat-cli)
  file(GLOB CLI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cli/*_test.cpp)
  add_executable(cli_tests ${CLI_TEST_SOURCES})
  set_target_properties(cli_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(cli_tests PRIVATE klatwomat_core GTest::gtest GTest::gtest_main)
  target_compile_definitions(cli_tests PRIVATE KLATWOMAT_CLI="$<TARGET_FILE:klatwomat-cli>")
  add_dependencies(cli_tests klatwomat-cli)
  gtest_discover_tests(cli_tests DISCOVERY_TIMEOUT 60)
endif()
