# Lists the suites of a GoogleTest program and writes one CTest entry for each, which
# runs the program (through the emulator, when there is one) on that suite alone.
# Usage: cmake -DPROGRAM=<file> -DEMULATOR=<command list> -DPREFIX=<name>
#              -DWORKING_DIRECTORY=<dir> -DOUTPUT=<ctest file> -P GoogleTestListSuites.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the tests of ${PROGRAM} (${result}):\n${listing}${error}")
endif()

# A suite is a line of its own at the left margin, ending with a dot; a typed suite's
# line carries a comment after it.
set(runner "")
foreach(word IN LISTS EMULATOR)
  string(APPEND runner "[==[${word}]==] ")
endforeach()
string(REPLACE "\r" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND content
      "add_test([==[${PREFIX}.${suite}]==] ${runner}[==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()
file(WRITE ${OUTPUT} "${content}")
