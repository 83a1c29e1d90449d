#!/usr/bin/env bash
# Times pack-source-check on every pack of packaging/packs.tsv whose source is
# installed, with the build's repairs and irregular forms, and prints the
# figures: the entries and lines it holds against the pack and its wall time,
# natively and under Wine (the Windows build's checker, as the packs target
# runs it), with the build's time beside them.
#   bench/pack_source_check.sh [NAME...]        default every pack of the list
# Builds the native tool and checker (default build type) into the build
# folder's bench/pack-source-check/ (scripts/lib/common.sh), and the packs
# with that tool, which writes what the Windows tool writes (same_word_files
# tests); the Windows checker is the one build/windows holds, when it is
# there (scripts/test.sh builds it).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
windows=$build/windows
build=$build/bench/pack-source-check
table=$root/packaging/packs.tsv

set_up native
build_targets "$build/native" "$build/build.log" "wordquill-words pack-source-check"
tool=$build/native/tools/wordquill-words/wordquill-words
check=$build/native/tests/packs/pack-source-check
windows_check=$windows/tests/packs/pack-source-check.exe
wine=("$root/cmake/wine-run.sh" "$windows/wine")
[ -e "$windows_check" ] || windows_check=""
work=$build/work
# Under Wine the checker reads the repairs as UTF-8 only under a UTF-8 locale,
# as the packs target runs it.
WORDQUILL_LOCALE=$(table_field "$root/packaging/code_pages.tsv" locale utf-8)
export WORDQUILL_LOCALE
rm -rf "$work"
mkdir -p "$work"

# seconds COMMAND...: the wall time of COMMAND in seconds; fails as it does.
seconds() {
  local start end status=0
  start=$(date +%s.%N)
  "$@" >"$work/last.out" 2>&1 || status=$?
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }'
  return "$status"
}

names=("$@")
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(table_field "$table" name)
echo "Checker: $check${windows_check:+ and, under Wine, $windows_check}"
echo
echo "| pack | entries | lines | skipped | words | build | check | check under Wine |"
echo "| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: |"
for name in "${names[@]}"; do
  kind=$(table_field "$table" kind "$name")
  source=$(table_field "$table" source "$name")
  [ -e "$source" ] || { say "$name: source not installed: $source"; continue; }
  # The build's options as the packs target gives them (pack_table.cmake).
  mapfile -t options < <(pack_field build_options "$name" | tr ';' '\n')
  arguments=(--"$kind" "$source" --out "$work/$name" "${options[@]}")
  built=$(seconds "$tool" build "${arguments[@]}")
  cp "$work/last.out" "$work/$name.report"
  checked=$(seconds "$check" --report "$work/$name.report" build "${arguments[@]}") ||
    { cat "$work/last.out" >&2; exit 1; }
  figures=$(sed -nE 's/.*: ([0-9]+) entries, ([0-9]+) lines, ([0-9]+) headwords skipped, ([0-9]+) words.*/\1 | \2 | \3 | \4/p' \
    "$work/last.out")
  under_wine="-"
  if [ -n "$windows_check" ]; then
    under_wine=$(seconds "${wine[@]}" "$windows_check" --report "$work/$name.report" build \
      "${arguments[@]}") || { cat "$work/last.out" >&2; exit 1; }
    under_wine="$under_wine s"
  fi
  echo "| $name | $figures | $built s | $checked s | $under_wine |"
done
