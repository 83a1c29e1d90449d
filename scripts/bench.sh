#!/usr/bin/env bash
# Measures Wordquill on the WordNet dictionary and writes docs/performance.md.
# Sets up what is missing, builds the benchmarks natively and for Windows,
# makes the word files with wordquill-words, then runs
#   - core_bench (native, Google Benchmark): load and search,
#   - keystroke_bench.exe (under Wine, in-process): keystrokes and the load,
#   - startup_bench.exe (under Wine): Wordquill.exe's start-up and memory,
#   - bench/long_meanings.sh (under Wine): what a user waits after selecting
#     the longest meanings of every real pack,
#   - the size of Wordquill.exe, stripped;
# and the one-letter keystroke, start-up and memory on the largest packs'
# dictionaries beside WordNet's (keystroke_bench.exe and startup_bench.exe
# again, on each pack's word files as its build options make them).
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

# The packs of the most words: German-English, and Japanese-English, each
# reading filed under two romanised forms.
large_packs=(deu-eng jpn-eng)

set_up "${large_packs[@]}"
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
for pack in "${large_packs[@]}"; do
  say "the pack $pack: its word files, its one-letter keystroke, start-up and memory under Wine"
  IFS=';' read -r -a options <<<"$(pack_field build_options "$pack")"
  rm -rf "${build:?}/$pack"
  logged "$build/words.log" "$words_tool" build "--$(pack_field kind "$pack")" \
    "$(pack_field source "$pack")" --out "$build/$pack/words" "${options[@]}"
  (cd "$build/$pack" && wine_run "$build/windows/bench/windows/keystroke_bench.exe") |
    tr -d '\r' >"$build/keystroke-$pack.md"
  wine_run "$build/windows/bench/windows/startup_bench.exe" "$build/windows/Wordquill.exe" \
    "$build/$pack" "$build/empty" | tr -d '\r' >"$build/startup-$pack.md"
done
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
parts=(core keystroke startup long size)
for pack in "${large_packs[@]}"; do parts+=("keystroke-$pack" "startup-$pack"); done
for part in "${parts[@]}"; do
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

# One row of a dictionary's figures from its drivers' tables (SUFFIX "" for
# WordNet's, "-PACK" for a pack's): the one-letter keystroke of its largest
# letter list, start-up and memory.
large_row() {
  local name=$1 suffix=$2
  awk -F' *[|] *' -v name="$name" '
    FILENAME ~ /keystroke/ && $3 ~ /^one letter: its whole list/ {
      letter = $2; items = $4; handler = $5; bare = $6; ratio = $7 }
    FILENAME ~ /keystroke/ && $2 ~ /^the dictionary.s bytes under its types: / {
      split($2, words, " "); entries = words[7] }
    FILENAME ~ /startup/ && $2 ~ /^process start/ { full = $3; empty = $4; start = $5 }
    FILENAME ~ /startup/ && $2 ~ /^committed memory/ { committed = $3 }
    FILENAME ~ /startup/ && $2 ~ /^memory the dictionary costs/ { files = $4; memory = $5 }
    END {
      printf "| %s | %s | %.1f MB | %s, %s items | %s ms | %s ms | %s | %s | %s | %s | %s |\n",
        name, entries, files / 1e6, letter, items, handler, bare, ratio, full, start,
        committed, memory
    }' "$build/keystroke$suffix.md" "$build/startup$suffix.md"
}
large_table() {
  echo "| dictionary | words | word files | largest letter list | one letter: onWordChanged | bare list box | ratio | start-up | / 26 empty files | committed memory | (full - empty) / word files |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  large_row "WordNet" ""
  local pack
  for pack in "${large_packs[@]}"; do large_row "$pack ($(pack_field title "$pack"))" "-$pack"; done
}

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
  echo "## The largest packs beside WordNet, under Wine"
  echo
  echo "The same drivers on each pack's word files: the one-letter keystroke of its"
  echo "largest letter list (median of 31, against the bare list box), the start-up"
  echo "(median of 11, against 26 empty files) and the committed memory."
  echo
  large_table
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
large_table
echo
say "wrote $report"
