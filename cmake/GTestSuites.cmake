# Registers one CTest test per GoogleTest suite of a test program, named
# after the suite and running it with --gtest_filter=Suite.*: a few hundred
# short-lived processes instead of one per test, each still rerunnable alone
# (ctest -R '^Suite$'). The suites are listed when ctest runs, from the
# program as last built, so new test files join without a CMake change.
#
# usage: qv_add_gtest_suites(TARGET [TIMEOUT seconds])
function(qv_add_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(qv_suites_binary [==[$<TARGET_FILE:${target}>]==])
set(qv_suites_timeout ${arg_TIMEOUT})
include([==[${CMAKE_SOURCE_DIR}/cmake/GTestSuitesAtTestTime.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
