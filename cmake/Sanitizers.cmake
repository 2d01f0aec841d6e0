if(QUILLORY_SANITIZE)
  set(_san_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # -O1: the sanitizers' own advice, and an instrumented suite that compiles and runs faster than at -O0.
  add_compile_options(${_san_flags} -O1)
  add_link_options(-fsanitize=address,undefined)
  # Leaks inside Qt, fontconfig, Mesa and D-Bus are not ours to fix; everything else is reported.
  set(QUILLORY_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
else()
  set(QUILLORY_SANITIZER_ENV "")
endif()
