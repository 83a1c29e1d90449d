#!/usr/bin/env bash
# What a user waits after selecting the longest meanings of every real pack:
# builds each pack of packaging/packs.tsv whose source is installed, and
# GCIDE, with the native tool (which writes what the Windows tool writes:
# same_word_files tests), finds in its word files the meaning with the
# longest line and the largest meaning, and times each from its selection
# until Wordquill.exe is idle again (bench/windows/meaning_bench.cpp), under
# Wine in the pack's locale; then the same for made-up meanings of one line
# of 1 to 16 KiB and of many short lines, which show how the time grows.
# Prints Markdown: one row per pack, the slowest first.
#   bench/long_meanings.sh [NAME...]        default every pack of the list
# Builds into the build folder's bench/long-meanings/ (scripts/lib/common.sh).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
build=$build/bench/long-meanings
table=$root/packaging/packs.tsv
repetitions=3

set_up packs
mkdir -p "$build"
build_targets "$build/native" "$build/build.log" "wordquill-words"
build_targets "$build/windows" "$build/build.log" "Wordquill meaning_bench" -DWORDQUILL_BENCH=ON \
  "$windows_toolchain"
tool=$build/native/tools/wordquill-words/wordquill-words
program=$build/windows/Wordquill.exe
driver=$build/windows/bench/windows/meaning_bench.exe
work=$build/work
rm -rf "$work"
mkdir -p "$work"

# The packs to measure: NAME KIND SOURCE LOCALE ICONV OPTION..., one a line.
names=("$@")
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(table_field "$table" name)
: >"$work/packs"
for name in "${names[@]}"; do
  source=$(table_field "$table" source "$name")
  [ -e "$source" ] || { say "$name: source not installed: $source"; continue; }
  code_page=$(table_field "$table" code_page "$name")
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$(table_field "$table" kind "$name")" "$source" \
    "$(pack_field locale "$name")" \
    "$(table_field "$root/packaging/code_pages.tsv" iconv "$code_page")" \
    "$(pack_field build_options "$name")" >>"$work/packs"
done
# GCIDE is no pack, but a real dictionary the tool is built for.
gcide=/usr/share/dictd/gcide.index
if [ $# = 0 ] && [ -e "$gcide" ]; then
  printf 'gcide\tdictd\t%s\tC.UTF-8\tCP1252\t--codepage;1252\n' "$gcide" >>"$work/packs"
fi

say "building $(wc -l <"$work/packs") packs with the native tool"
build_pack() {
  local name kind source locale iconv options
  IFS=$'\t' read -r name kind source locale iconv options <<<"$1"
  IFS=';' read -r -a options <<<"$options"
  "$tool" build --"$kind" "$source" --out "$work/$name/words" "${options[@]}" \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; return 1; }
}
export -f build_pack
export tool work
# shellcheck disable=SC2016  # $1 is the inner shell's, as xargs hands it over
tr '\n' '\0' <"$work/packs" | xargs -0 -n 1 -P "$jobs" bash -c 'build_pack "$1"' _

# figures FOLDER: two lines, the meaning with the longest line and the largest
# meaning, each as LETTER:RECORD, word, meaning bytes, longest line, lines
# (ties go to the first in file order).
figures() {
  LC_ALL=C awk -v RS='#' '
    FNR % 2 == 1 { word = $0; next }
    {
      lines = split($0, part, "\r\n")
      longest = 0
      for (i = 1; i <= lines; ++i) if (length(part[i]) > longest) longest = length(part[i])
      place = substr(FILENAME, length(FILENAME) - 4, 1) ":" FNR / 2
      row = place "\t" word "\t" length($0) "\t" longest "\t" lines
      if (longest > bestLine) { bestLine = longest; byLine = row }
      if (length($0) > bestSize) { bestSize = length($0); bySize = row }
    }
    END { print byLine; print bySize }' "$1"/words/[a-z].txt
}

# measure FOLDER LOCALE SELECTION...: the driver's rows, LETTER:RECORD|wall
# ms|CPU ms|length shown.
measure() {
  local folder=$1 locale=$2
  shift 2
  WORDQUILL_LOCALE=$locale "$root/cmake/wine-run.sh" "$build/windows/wine" "$driver" "$program" \
    "$folder" "$repetitions" "$@" | tr -d '\r'
}

say "timing each pack's two longest meanings under Wine (a few minutes)"
rows=$work/rows
: >"$rows"
while IFS=$'\t' read -r name _ _ locale iconv _; do
  mapfile -t found < <(figures "$work/$name")
  IFS=$'\t' read -r line_place line_word line_bytes line_longest _ <<<"${found[0]}"
  IFS=$'\t' read -r size_place size_word size_bytes size_longest _ <<<"${found[1]}"
  mapfile -t timed < <(measure "$work/$name" "$locale" "$line_place" "$size_place" </dev/null)
  IFS='|' read -r _ line_wall line_cpu _ <<<"${timed[0]}"
  IFS='|' read -r _ size_wall size_cpu _ <<<"${timed[1]}"
  # The words as UTF-8, whatever code page the pack is written in.
  line_word=$(printf '%s' "$line_word" | iconv -f "$iconv" -t UTF-8 | tr '|' '/')
  size_word=$(printf '%s' "$size_word" | iconv -f "$iconv" -t UTF-8 | tr '|' '/')
  slowest=$(awk -v a="$line_wall" -v b="$size_wall" 'BEGIN { print (a > b ? a : b) }')
  printf '%s\t| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$slowest" "$name" \
    "$line_word" "$line_longest" "$line_bytes" "$line_wall" "$line_cpu" \
    "$size_word" "$size_bytes" "$size_longest" "$size_wall" "$size_cpu" >>"$rows"
  say "$name: ${line_wall} ms, ${size_wall} ms"
done <"$work/packs"

# Made-up meanings: one line of words of 3 to 9 letters, of 1 to 16 KiB, and
# 1 MiB in lines of 78 bytes, as a list for the tool (entries aa to af); its
# words folder written as the list says (raw/), and as a build writes it
# (built/).
made=$work/made-up
mkdir -p "$made/raw/words"
LC_ALL=C awk 'BEGIN {
    srand(1)
    sizes[1] = 1024; sizes[2] = 2048; sizes[3] = 4096; sizes[4] = 8192; sizes[5] = 16384
    for (n = 1; n <= 6; ++n) {
      size = n <= 5 ? sizes[n] : 1048576
      text = ""; column = 0
      while (length(text) < size) {
        length_ = 3 + int(rand() * 7); piece = ""
        for (i = 0; i < length_; ++i) piece = piece sprintf("%c", 97 + int(rand() * 26))
        column += length_
        if (n == 6 && column >= 76) { piece = piece "\\n"; column = 0 } else { piece = piece " "; ++column }
        text = text piece
      }
      printf "a%c\t%s\n", 96 + n, n == 6 ? text : substr(text, 1, size)
    }
  }' >"$made/list.tsv"
LC_ALL=C awk -F'\t' '{ gsub(/\\n/, "\r\n", $2); printf "%s#%s#", $1, $2 }' "$made/list.tsv" \
  >"$made/raw/words/a.txt"
for letter in {b..z}; do : >"$made/raw/words/$letter.txt"; done
"$tool" build --tsv "$made/list.tsv" --out "$made/built/words" >"$made/build.log" 2>&1 ||
  { cat "$made/build.log" >&2; exit 1; }
# longest FOLDER: the longest line of each meaning of a.txt, one a line.
longest() {
  LC_ALL=C awk -v RS='#' 'FNR % 2 == 0 {
      lines = split($0, part, "\r\n"); longest = 0
      for (i = 1; i <= lines; ++i) if (length(part[i]) > longest) longest = length(part[i])
      print longest
    }' "$1/words/a.txt"
}
mapfile -t raw_longest < <(longest "$made/raw")
mapfile -t built_longest < <(longest "$made/built")
say "timing the made-up meanings (a minute or so)"
mapfile -t raw_rows < <(measure "$made/raw" C.UTF-8 a:1 a:2 a:3 a:4 a:5 a:6 </dev/null)
mapfile -t built_rows < <(measure "$made/built" C.UTF-8 a:1 a:2 a:3 a:4 a:5 a:6 </dev/null)

echo "Median of $repetitions selections each; wait: from the selection until the program is idle"
echo "again, in ms; CPU: the program's processor time in that wait, in ms."
echo
echo "| pack | longest line: word | line bytes | meaning bytes | wait | CPU | largest meaning: word | bytes | longest line | wait | CPU |"
echo "| --- | --- | ---: | ---: | ---: | ---: | --- | ---: | ---: | ---: | ---: |"
sort -t$'\t' -k1,1 -g -r "$rows" | cut -f2-
echo
echo "| made-up meaning | bytes | longest line | wait | CPU | as a build writes it: longest line | wait | CPU |"
echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
for i in "${!raw_rows[@]}"; do
  IFS='|' read -r _ wall cpu shown <<<"${raw_rows[$i]}"
  IFS='|' read -r _ built_wall built_cpu _ <<<"${built_rows[$i]}"
  kind="one line"
  [ "${raw_longest[$i]}" = "$shown" ] || kind="short lines"
  echo "| $kind | $shown | ${raw_longest[$i]} | $wall | $cpu | ${built_longest[$i]} | $built_wall | $built_cpu |"
done
