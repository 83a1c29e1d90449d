#!/usr/bin/env bash
# Measures Wordquill on the WordNet dictionary and writes docs/performance.md.
# Sets up what is missing, builds the benchmarks natively and for Windows,
# makes the word files with wordquill-words, then runs
#   - core_bench (native, Google Benchmark): load and search,
#   - keystroke_bench.exe (under Wine, in-process): keystrokes and the load,
#   - startup_bench.exe (under Wine): Wordquill.exe's start-up and memory,
#   - bench/long_meanings.sh (under Wine): what a user waits after selecting
#     the longest meanings of every real pack,
#   - the size of Wordquill.exe, stripped.
# Every time and memory figure is a ratio to a floor measured in the same run. Prints the
# summary and the tables; builds go to the build folder's bench/
# (scripts/lib/common.sh).
#   scripts/bench.sh
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
build=$build/bench
wordnet=/usr/share/wordnet
report=$root/docs/performance.md

set_up
mkdir -p "$build"

say "building the native benchmarks and wordquill-words"
build_targets "$build/native" "$build/native.log" "core_bench wordquill-words" -DWORDQUILL_BENCH=ON
say "building Wordquill.exe and the Windows timing drivers"
build_targets "$build/windows" "$build/windows.log" "Wordquill keystroke_bench startup_bench" \
  -DWORDQUILL_BENCH=ON "$windows_toolchain"

# The full dictionary, and one of 26 empty word files for the start-up floor.
say "making the WordNet word files"
rm -rf "$build/full" "$build/empty"
mkdir -p "$build/full" "$build/empty/words"
words_tool=$build/native/tools/wordquill-words/wordquill-words
: >"$build/words.log"
logged "$build/words.log" "$words_tool" build --wordnet "$wordnet" --out "$build/full/words"
logged "$build/words.log" "$words_tool" check "$build/full/words"
for letter in {a..z}; do : >"$build/empty/words/$letter.txt"; done

wine_run() { "$root/cmake/wine-run.sh" "$build/windows/wine" "$@"; }

say "native load and search (a minute or so)"
WORDQUILL_WORDS_DIR=$build/full "$build/native/bench/core_bench" >"$build/core.md" 2>"$build/core.log" ||
  { cat "$build/core.log"; exit 1; }
say "keystrokes and the load under Wine"
(cd "$build/full" && wine_run "$build/windows/bench/windows/keystroke_bench.exe") |
  tr -d '\r' >"$build/keystroke.md"
say "start-up and memory under Wine"
wine_run "$build/windows/bench/windows/startup_bench.exe" "$build/windows/Wordquill.exe" \
  "$build/full" "$build/empty" | tr -d '\r' >"$build/startup.md"
say "the longest meanings of every real pack under Wine (several minutes)"
"$root/bench/long_meanings.sh" >"$build/long.md"
say "the size of Wordquill.exe, stripped"
i686-w64-mingw32-strip -o "$build/Wordquill-stripped.exe" "$build/windows/Wordquill.exe"
program_bytes=$(stat -c %s "$build/Wordquill-stripped.exe")
# The goal is set once, where the size test takes it from.
goal=$(sed -n 's/^ *set(WORDQUILL_MAX_PROGRAM_BYTES \([0-9]*\)).*/\1/p' "$root/tests/files/CMakeLists.txt")
[ -n "$goal" ] || { say "no WORDQUILL_MAX_PROGRAM_BYTES in tests/files/CMakeLists.txt"; exit 1; }
{
  echo "| figure | bytes | goal |"
  echo "|---|---|---|"
  echo "| Wordquill.exe, stripped | $program_bytes | <= $goal |"
  echo "SUMMARY|size: Wordquill.exe stripped, bytes|$program_bytes|<= $goal"
} >"$build/size.md"
for part in core keystroke startup long size; do
  grep -q '^|' "$build/$part.md" || { say "$part printed no table"; cat "$build/$part.md"; exit 1; }
done

# The summary: one row per ratio that the drivers marked, with its goal.
summary() {
  echo "| figure | ratio or value | goal | met |"
  echo "|---|---|---|---|"
  cat "$build"/core.md "$build"/keystroke.md "$build"/startup.md "$build"/size.md |
    grep '^SUMMARY|' |
    awk -F'|' '{
      met = "";
      if ($4 ~ /^<= /) { goal = substr($4, 4) + 0; met = ($3 + 0 <= goal) ? "yes" : "no" }
      printf "| %s | %s | %s | %s |\n", $2, $3, $4, met
    }'
}
section() { grep -v '^SUMMARY|' "$build/$1.md"; }

cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
memory=$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
compiler=$(g++ --version | head -1)
# The programs are built with the win32 thread model, the tests and drivers with posix.
cross=$(i686-w64-mingw32-g++-win32 --version | head -1)
wine_version=$(wine --version)

{
  echo "# Performance"
  echo
  echo "Written by \`scripts/bench.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'); rerun it to remake"
  echo "this file. Every time and memory figure is a ratio to a floor measured in the same run."
  echo
  echo "- Machine: $cpu, $(nproc) cores, $memory, $(uname -sr)"
  echo "- Compilers: $compiler (native); $cross (Windows, 32-bit, win32 thread model for the programs); default build type"
  echo "- Wine: $wine_version, null graphics driver, a prefix of the build's own"
  echo "- Dictionary: WordNet from $wordnet, made into word files by wordquill-words"
  echo "- Command: \`scripts/bench.sh\`"
  echo
  echo "## Summary"
  echo
  summary
  echo
  echo "## Load and search, native (Google Benchmark)"
  echo
  section core
  echo
  echo "## Keystrokes and load, 32-bit under Wine, in-process with the real controls"
  echo
  section keystroke
  echo
  echo "## Start-up and memory, Wordquill.exe as a process under Wine"
  echo
  section startup
  echo
  echo "## Long meanings, Wordquill.exe as a process under Wine"
  echo
  section long
  echo
  echo "## Size"
  echo
  section size
  echo
  cat "$root/bench/performance_notes.md"
} >"$build/performance.md"
cp "$build/performance.md" "$report"

echo
summary
echo
for part in core keystroke startup long size; do section "$part"; echo; done
say "wrote $report"
