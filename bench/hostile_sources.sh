#!/usr/bin/env bash
# Times `wordquill-words build` on the hostile sources of the hostile source
# test (tests/tools/hostile_sources.cpp), the same files made the same way by
# hostile-sources, and prints for each its exit status, wall time, peak memory
# and message as a table. Builds both natively (default build type) into the
# build folder's bench/hostile/ (scripts/lib/common.sh).
#   bench/hostile_sources.sh [CASE...]    every case, or the named ones
#   WORDQUILL_WORDS_TOOL=PATH bench/hostile_sources.sh DictdGzipBomb
#                                         another build of the tool, such as an older one
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
build=$build/bench/hostile

set_up native
build_targets "$build/native" "$build/build.log" "wordquill-words hostile-sources"
tool=${WORDQUILL_WORDS_TOOL:-$build/native/tools/wordquill-words/wordquill-words}
maker=$build/native/tests/tools/hostile-sources

cases=("$@")
[ ${#cases[@]} -gt 0 ] || mapfile -t cases < <("$maker")

echo "Tool: $tool"
echo
echo "| case | exit status | wall time | peak memory | files on disk | message |"
echo "| --- | ---: | ---: | ---: | ---: | --- |"
for name in "${cases[@]}"; do
  dir=$build/cases/$name
  rm -rf "$dir"
  mkdir -p "$dir/out"
  mapfile -t args < <("$maker" "$name" "$dir/source")
  [ ${#args[@]} -gt 0 ] || { echo "hostile-sources wrote no case $name" >&2; exit 1; }
  # What the files really take: sparse ones take next to nothing.
  disk=$(du -sh "$dir/source" | cut -f1)
  status=0
  /usr/bin/time -f "%e %M" -o "$dir/time" "$tool" build "${args[@]}" --out "$dir/out" \
    >"$dir/stdout" 2>"$dir/stderr" || status=$?
  # The last line: a killed run's first line says which signal ended it.
  read -r seconds kilobytes < <(tail -n 1 "$dir/time")
  message=$(head -n 1 "$dir/stderr" | cut -c 1-400 | sed "s|$dir/source/||g")
  [ -n "$message" ] || message="(none; $(grep -c . "$dir/stdout") lines of report)"
  written=$(find "$dir/out" -type f | wc -l)
  [ "$written" -eq 0 ] || message="$message; wrote $written files into --out"
  printf '| %s | %s | %s s | %s MB | %s | %s |\n' "$name" "$status" "$seconds" \
    "$(awk -v kb="$kilobytes" 'BEGIN { printf "%.0f", kb / 1024 }')" "$disk" "$message"
  rm -rf "$dir"
done
