# scripts/test --fuzz: the fuzz targets of fuzz/, built with clang in build-fuzz/.
# shellcheck shell=bash

build_fuzzers() {
  local dir=$1
  cmake -S "$QUILLORY_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUILLORY_FUZZ=ON
  timed_build "$dir" --target quillory_fuzzers
}

# run_fuzzers <build dir> <seconds a target>: runs every target in turn. The corpus grows in the
# build folder, so the seeds in fuzz/<reader>/corpus/ stay as they are; an input that crashed,
# leaked, hung or ran out of memory is copied to fuzz/<reader>/regressions/ for the replay test.
run_fuzzers() {
  local dir=$1 seconds=$2
  local passed=0 failed=0 name src
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$QUILLORY_ROOT/cmake/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # Targets that lay out a folder for every input run several times faster in memory than on a
  # disk that discards the blocks of every removed file.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
  while read -r name src; do
    local corpus="$dir/fuzz-corpus/$name" artifacts="$dir/fuzz-artifacts/$name" log="$dir/fuzz-logs/$name.log"
    mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
    local options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
                   -artifact_prefix="$artifacts/")
    [ -f "$src/dict" ] && options+=(-dict="$src/dict")
    local status=0
    "$dir/fuzzers/fuzz_$name" "${options[@]}" "$corpus" "$src/corpus" >"$log" 2>&1 || status=$?
    local runs speed
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
      passed=$((passed + 1))
      echo "fuzz $name: ${runs:-?} inputs in $seconds s, ${speed:-?} a second, corpus $(find "$corpus" -type f | wc -l) files"
    else
      failed=$((failed + 1))
      mkdir -p "$src/regressions"
      find "$artifacts" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) -exec cp {} "$src/regressions/" \; -exec rm {} \;
      echo "fuzz $name: FAILED after ${runs:-?} inputs (exit $status); input kept in $src/regressions/"
      grep -E -A40 '^==[0-9]+==ERROR|runtime error|fuzz target:|ALARM|out-of-memory' "$log" | head -n 60 || tail -n 40 "$log"
    fi
  done <"$dir/fuzzers.txt"
  echo "fuzz: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
