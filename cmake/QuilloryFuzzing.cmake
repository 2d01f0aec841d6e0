# Fuzz targets of the readers of outside data (see fuzz/CMakeLists.txt).
#
# With QUILLORY_FUZZ=ON (clang only) the whole build is instrumented for libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, and every reader gets a fuzzer executable
# fuzz_<reader>. Without it, the same target code still builds into a plain Qt Test,
# tst_fuzz_<reader>, that feeds the reader every seed and every kept regression input.

option(QUILLORY_FUZZ "Build the libFuzzer targets (clang, with ASan and UBSan)" OFF)

if(QUILLORY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUILLORY_FUZZ needs clang as the C and C++ compiler")
  endif()
  if(NOT QUILLORY_BUILD_TESTS)
    message(FATAL_ERROR "QUILLORY_FUZZ needs QUILLORY_BUILD_TESTS: the targets use the tests' fakes")
  endif()
  if(QUILLORY_SANITIZE)
    message(FATAL_ERROR "QUILLORY_FUZZ brings its own sanitizers; leave QUILLORY_SANITIZE off")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Every fuzzer, so that scripts/test --fuzz builds only what it runs.
  add_custom_target(quillory_fuzzers)
  set(QUILLORY_FUZZ_LIST "${CMAKE_BINARY_DIR}/fuzzers.txt")
  file(WRITE "${QUILLORY_FUZZ_LIST}" "")
endif()

# quillory_add_fuzz_target(<reader> SOURCES ... [LIBRARIES ...])
# Call it from fuzz/<reader>/CMakeLists.txt. The sources define LLVMFuzzerTestOneInput; the seeds
# are fuzz/<reader>/corpus/, the optional dictionary fuzz/<reader>/dict, and inputs that once
# crashed are kept in fuzz/<reader>/regressions/.
function(quillory_add_fuzz_target reader)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(QUILLORY_BUILD_TESTS)
    quillory_add_test(tst_fuzz_${reader}
      SOURCES "${CMAKE_SOURCE_DIR}/fuzz/support/tst_fuzzreplay.cpp" ${ARG_SOURCES}
      LIBRARIES quillory_fuzz_support ${ARG_LIBRARIES})
    target_compile_definitions(tst_fuzz_${reader} PRIVATE QUILLORY_FUZZ_DIR="${dir}")
  endif()
  if(QUILLORY_FUZZ)
    add_executable(fuzz_${reader} ${ARG_SOURCES})
    target_link_libraries(fuzz_${reader} PRIVATE quillory_fuzz_support ${ARG_LIBRARIES})
    target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${reader} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzzers")
    add_dependencies(quillory_fuzzers fuzz_${reader})
    # One line a fuzzer: its name and the folder of its seeds, dictionary and regressions.
    file(APPEND "${QUILLORY_FUZZ_LIST}" "${reader} ${dir}\n")
  endif()
endfunction()
