# Every test runs through tests/support/isolated-env, which gives it a fresh HOME and XDG folders,
# the offscreen platform and loopback-only networking. Add tests only through these functions.

set(QUILLORY_TEST_WRAPPER "${CMAKE_SOURCE_DIR}/tests/support/isolated-env")

# quillory_add_test(<name> SOURCES ... [LIBRARIES ...] [LABELS ...] [TIMEOUT s] [ENVIRONMENT ...]
#                   [FUNCTIONS f ...] [WHOLE_TIMEOUT s])
# With FUNCTIONS, each named test function runs alone in a process of its own, as test
# "<name>:<function>", so that the functions run in parallel, each within its time-out; the
# program also runs whole once, as a developer runs it (quillory_add_whole_run).
function(quillory_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;WHOLE_TIMEOUT" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT;FUNCTIONS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBRARIES})
  quillory_moc_own_includes(${name} ${ARG_SOURCES})
  if(NOT ARG_FUNCTIONS)
    add_test(NAME ${name} COMMAND "${QUILLORY_TEST_WRAPPER}" $<TARGET_FILE:${name}>)
    _quillory_test_properties(${name} "${ARG_TIMEOUT}" "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
  endif()
  foreach(function IN LISTS ARG_FUNCTIONS)
    add_test(NAME ${name}:${function} COMMAND "${QUILLORY_TEST_WRAPPER}" $<TARGET_FILE:${name}> ${function})
    _quillory_test_properties(${name}:${function} "${ARG_TIMEOUT}" "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
  endforeach()
  if(ARG_FUNCTIONS)
    quillory_add_functions_check(${name} FUNCTIONS ${ARG_FUNCTIONS} LABELS ${ARG_LABELS}
                                 ENVIRONMENT ${ARG_ENVIRONMENT})
    quillory_add_whole_run(${name} COMMAND $<TARGET_FILE:${name}> TIMEOUT ${ARG_WHOLE_TIMEOUT}
                           LABELS ${ARG_LABELS} ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
endfunction()

# quillory_add_whole_run(<name> COMMAND ... [TIMEOUT s] [LABELS ...] [ENVIRONMENT ...])
# Test "<name>:whole" of a test program that CTest otherwise runs in parts: the whole program in
# one process, so that a function that leaves something behind for the next one, or that passes
# only thanks to the one before it, fails here. Label "whole", which ./scripts/test runs where it
# has four cores or more (see .ci/run). Started first, as it takes the longest.
function(quillory_add_whole_run name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  add_test(NAME ${name}:whole COMMAND "${QUILLORY_TEST_WRAPPER}" ${ARG_COMMAND})
  _quillory_test_properties(${name}:whole ${ARG_TIMEOUT} "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
  set_property(TEST ${name}:whole APPEND PROPERTY LABELS whole)
  set_tests_properties(${name}:whole PROPERTIES COST 1000)
endfunction()

# quillory_add_functions_check(<name> FUNCTIONS f ... [LABELS ...] [ENVIRONMENT ...])
# Test "<name>:functions" of a test program split into processes per function ("function" or
# "function:row" each): a function or row the list leaves out would run nowhere.
function(quillory_add_functions_check name)
  cmake_parse_arguments(ARG "" "" "FUNCTIONS;LABELS;ENVIRONMENT" ${ARGN})
  list(JOIN ARG_FUNCTIONS "," run)
  add_test(NAME ${name}:functions COMMAND "${QUILLORY_TEST_WRAPPER}" "${CMAKE_COMMAND}"
           "-DPROGRAM=$<TARGET_FILE:${name}>" "-DRUN=${run}" -P "${CMAKE_SOURCE_DIR}/cmake/CheckTestFunctions.cmake")
  _quillory_test_properties(${name}:functions "" "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
endfunction()

# quillory_add_quick_test(<name> SOURCES ... QML_DIR <dir> [LIBRARIES ...] [EACH_FILE])
# A Qt Quick Test executable whose QML test files lie in QML_DIR. With EACH_FILE, every
# "tst_*.qml" there runs in a process of its own, as test "<name>:<file>": a directory whose
# files together take minutes under a sanitizer then runs in parallel, each within its time-out.
function(quillory_add_quick_test name)
  cmake_parse_arguments(ARG "EACH_FILE" "QML_DIR;TIMEOUT" "SOURCES;LIBRARIES;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::QuickTest Qt5::Quick Qt5::Qml ${ARG_LIBRARIES})
  quillory_moc_own_includes(${name} ${ARG_SOURCES})
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_QML_DIR}")
  if(NOT ARG_EACH_FILE)
    add_test(NAME ${name} COMMAND "${QUILLORY_TEST_WRAPPER}" $<TARGET_FILE:${name}> -input "${ARG_QML_DIR}")
    _quillory_test_properties(${name} "${ARG_TIMEOUT}" "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
    return()
  endif()
  quillory_add_whole_run(${name} COMMAND $<TARGET_FILE:${name}> -input "${ARG_QML_DIR}"
                         LABELS ${ARG_LABELS} ENVIRONMENT ${ARG_ENVIRONMENT})
  file(GLOB files CONFIGURE_DEPENDS "${ARG_QML_DIR}/tst_*.qml")
  foreach(file IN LISTS files)
    get_filename_component(base "${file}" NAME_WE)
    add_test(NAME ${name}:${base} COMMAND "${QUILLORY_TEST_WRAPPER}" $<TARGET_FILE:${name}> -input "${file}")
    _quillory_test_properties(${name}:${base} "${ARG_TIMEOUT}" "${ARG_LABELS}" "${ARG_ENVIRONMENT}")
  endforeach()
endfunction()

# quillory_add_fakes(<area> SOURCES ... [LIBRARIES ...])
# The fakes and shared fixtures of an area: sources in tests/support/<area>/, namespace Fakes, the
# static library quillory_fakes_<area>. Tests link it and include <fakes/<area>/X.h>.
set(QUILLORY_FAKES_INCLUDE_DIR "${CMAKE_BINARY_DIR}/tests/support-include")
file(MAKE_DIRECTORY "${QUILLORY_FAKES_INCLUDE_DIR}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/tests/support" "${QUILLORY_FAKES_INCLUDE_DIR}/fakes" SYMBOLIC)

function(quillory_add_fakes area)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(quillory_fakes_${area} STATIC ${ARG_SOURCES})
  target_include_directories(quillory_fakes_${area} PUBLIC "${QUILLORY_FAKES_INCLUDE_DIR}")
  target_link_libraries(quillory_fakes_${area} PUBLIC Qt5::Core ${ARG_LIBRARIES})
endfunction()

# quillory_add_benchmark(<name> COMMAND ...): label "bench", never part of the default run.
# Benchmarks are left out of the default build, which CI pays for on two cores; the target
# "benchmarks" builds them (scripts/test --bench).
if(NOT TARGET benchmarks)
  add_custom_target(benchmarks)
endif()

function(quillory_add_benchmark name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND" ${ARGN})
  if(TARGET ${name})
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(benchmarks ${name})
  endif()
  add_test(NAME ${name} COMMAND "${QUILLORY_TEST_WRAPPER}" ${ARG_COMMAND})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1800)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "${QUILLORY_SANITIZER_ENV}")
endfunction()

function(_quillory_test_properties name timeout labels environment)
  if(NOT timeout)
    set(timeout 300)
  endif()
  if(NOT labels)
    set(labels unit)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${timeout}
    LABELS "${labels}"
    ENVIRONMENT "${QUILLORY_SANITIZER_ENV};${environment}")
endfunction()
