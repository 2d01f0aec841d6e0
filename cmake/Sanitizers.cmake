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
  # A window on an X server loads Mesa's driver, which is unloaded before the leak check: its leaks
  # show no module of their own and are told apart only by the whole stack, through the GL library
  # that loaded it. Slow for every allocation, hence for those tests alone.
  set(QUILLORY_SANITIZER_X_ENV ${QUILLORY_SANITIZER_ENV})
  list(TRANSFORM QUILLORY_SANITIZER_X_ENV APPEND ":fast_unwind_on_malloc=0" REGEX "^LSAN_OPTIONS=")
else()
  set(QUILLORY_SANITIZER_ENV "")
  set(QUILLORY_SANITIZER_X_ENV "")
endif()
