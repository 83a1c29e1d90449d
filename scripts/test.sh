#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test of Wordquill, and ends
# with one summary line. Works from any directory; builds go to the build
# folder with $jobs parallel jobs building and testing (scripts/lib/common.sh).
# Every test runs, the ones labelled long included.
# No set -e: a stage that fails is counted, and the others still run.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# A test without a timeout of its own (each CMakeLists gives one) is stopped
# after this many seconds, so that nothing can hang the run.
timeout=600

set_up || exit 1

passed=0
failed=0
broken=()

# Runs ctest in a build folder and adds its counts to the totals.
count_ctest() {
  local name=$1 dir=$2 log
  log=$(mktemp)
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout "$timeout" "${@:3}" 2>&1 |
    tee "$log"
  local line
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  rm -f "$log"
  if [ -z "$line" ]; then
    broken+=("$name: no tests ran")
    return
  fi
  local bad total
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  [ "$bad" = 0 ] || broken+=("$name")
}

# Configures and builds one build folder; extra arguments go to cmake.
build_tree() {
  local name=$1 dir=$2
  build_targets "$dir" "$dir.log" "" -DWORDQUILL_WERROR=ON "${@:3}" && return 0
  broken+=("$name: build failed")
  return 1
}

# The benchmarks are built with the native and Windows trees, not run
# (scripts/bench.sh runs them): a change that stops them compiling or
# linking shows here.
stage_native() {
  echo "== native build and tests"
  build_tree native "$build/native" -DWORDQUILL_BENCH=ON && count_ctest native "$build/native"
}

stage_sanitize() {
  echo "== native tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  build_tree sanitize "$build/sanitize" -DWORDQUILL_SANITIZE=ON &&
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
      UBSAN_OPTIONS=print_stacktrace=1 count_ctest sanitize "$build/sanitize"
}

# Each libFuzzer target for 20 seconds, all side by side; each counts as one
# test, and a finding fails it.
stage_fuzz() {
  echo "== fuzzers, 20 s each"
  local targets pids=() i log
  mapfile -t targets < <(table_field "$root/fuzz/targets.tsv" name)
  [ ${#targets[@]} -gt 0 ] || { broken+=("fuzz: no targets in fuzz/targets.tsv"); return; }
  for i in "${!targets[@]}"; do
    WORDQUILL_BUILD_DIR="$build" "$root/scripts/fuzz.sh" "${targets[$i]}" 20 \
      >"$build/fuzz-${targets[$i]}.log" 2>&1 &
    pids[$i]=$!
  done
  for i in "${!targets[@]}"; do
    log="$build/fuzz-${targets[$i]}.log"
    if wait "${pids[$i]}"; then
      passed=$((passed + 1))
      grep -E '^(Done|fuzz )' "$log"
    else
      failed=$((failed + 1))
      broken+=("fuzz ${targets[$i]}")
      grep -vE '^#[0-9]+' "$log" | tail -80
    fi
  done
}

# Wordquill.exe and every test built for Windows, the core's included, run
# under 32-bit Wine with a Wine prefix of the build's own (made while building).
# The native tool, built first, is what the Windows tool's word files are
# compared with.
stage_windows() {
  echo "== Windows build and tests under Wine"
  build_tree windows "$build/windows" "$windows_toolchain" -DWORDQUILL_BENCH=ON \
    -DWORDQUILL_NATIVE_WORDS_TOOL="$build/native/tools/wordquill-words/wordquill-words" &&
    count_ctest windows "$build/windows"
}

mkdir -p "$build"
stage_native
stage_sanitize
stage_fuzz
stage_windows

echo
for problem in "${broken[@]}"; do echo "problem: $problem"; done
echo "wordquill: $passed passed, $failed failed"
[ "$failed" = 0 ] && [ ${#broken[@]} = 0 ]
