# Run by ctest (through qv_add_gtest_suites' include file): asks the test
# program for its tests and adds one test per suite.
if(NOT EXISTS "${qv_suites_binary}")
  get_filename_component(qv_name "${qv_suites_binary}" NAME)
  add_test("${qv_name}_NOT_BUILT" "${qv_suites_binary}")
  return()
endif()
execute_process(COMMAND "${qv_suites_binary}" --gtest_list_tests
                OUTPUT_VARIABLE qv_listing ERROR_VARIABLE qv_listing_errors
                RESULT_VARIABLE qv_listing_result TIMEOUT 60)
if(NOT qv_listing_result EQUAL 0)
  message(FATAL_ERROR "${qv_suites_binary} --gtest_list_tests failed (${qv_listing_result}):\n"
                      "${qv_listing}${qv_listing_errors}")
endif()
string(REPLACE ";" "\\;" qv_listing "${qv_listing}")
string(REPLACE "\n" ";" qv_lines "${qv_listing}")
foreach(qv_line IN LISTS qv_lines)
  # A suite line starts in column one and ends in '.', perhaps followed by a
  # comment naming its type parameter; test lines are indented.
  if(qv_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(qv_suite "${CMAKE_MATCH_1}")
    add_test("${qv_suite}" "${qv_suites_binary}" "--gtest_filter=${qv_suite}.*")
    set_tests_properties("${qv_suite}" PROPERTIES TIMEOUT ${qv_suites_timeout})
    # The fuzz suites run longest: started first, they do not finish last
    # (ctest orders by the last run's times once it has one).
    if(qv_suite MATCHES "Fuzz")
      set_tests_properties("${qv_suite}" PROPERTIES COST 1000)
    endif()
  endif()
endforeach()
