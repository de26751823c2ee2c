# Registers one ctest entry per GoogleTest suite of a test program: run after each
# build of the program (a POST_BUILD step), it lists the program's tests and writes
# the ctest file that CTest includes. One process per suite instead of one per test
# saves the start-up of the program and its sanitizers hundreds of times; the
# program's own output still names every test that runs and every one that fails.
#
#   cmake -DTEST_EXECUTABLE=<program> -DCTEST_FILE=<file> -DTEST_ENVIRONMENT=<a=b;...>
#         -P discover_suites.cmake
# Leaks at the end of a listing are no fault of the tests.
if(NOT DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} detect_leaks=0)
endif()
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

# Suite lines stand at the start of a line and end in a dot, maybe followed by a
# comment on the type parameter; test lines are indented.
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)
if(NOT suites)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suites")
endif()

set(content "")
foreach(suite IN LISTS suites)
  string(APPEND content
    "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${suite}]==] PROPERTIES ENVIRONMENT [==[${TEST_ENVIRONMENT}]==])\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
