# Run as a test of every test program split into processes per function (quillory_add_test with
# FUNCTIONS): fails when the program has a test function that its list leaves out, which would
# then run nowhere.
#   cmake -DPROGRAM=<test program> -DRUN=<function,function:row,...> -P CheckTestFunctions.cmake
cmake_minimum_required(VERSION 3.16)
execute_process(COMMAND "${PROGRAM}" -functions OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions ended with ${result}")
endif()
string(REPLACE "," ";" run "${RUN}")
# A function listed row by row ("function:row") is run.
set(rows "${run}")
list(TRANSFORM rows REPLACE ":.*" "")
list(APPEND run ${rows})
string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*\\(\\)" functions "${listed}")
set(unrun)
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  if(NOT function IN_LIST run)
    list(APPEND unrun "${function}")
  endif()
endforeach()
if(unrun)
  list(JOIN unrun ", " unrun)
  message(FATAL_ERROR "Test functions of ${PROGRAM} that no test runs: ${unrun}")
endif()
