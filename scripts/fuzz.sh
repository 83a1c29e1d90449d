#!/usr/bin/env bash
# Runs one libFuzzer target for a while and fails on a finding.
#   scripts/fuzz.sh TARGET SECONDS
# The targets are the rows of fuzz/targets.tsv; without arguments the script
# names them, with what each fuzzes. Sets up what is missing, builds the
# targets with clang++ into the build folder's fuzz/ (scripts/lib/common.sh),
# and fuzzes a scratch copy of fuzz/corpus/TARGET, so the committed seeds
# never grow by themselves. A finding is kept under that folder's
# findings/TARGET/ and can be replayed by passing that file to the target's
# executable.
# No set -e: the fuzzer's exit status is looked at, not fatal.
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
targets_table=$root/fuzz/targets.tsv
mapfile -t targets < <(table_field "$targets_table" name)
[ ${#targets[@]} -gt 0 ] || { say "no targets in $targets_table"; exit 1; }

usage() {
  local inputs i
  mapfile -t inputs < <(table_field "$targets_table" input)
  {
    echo "usage: scripts/fuzz.sh TARGET SECONDS, where TARGET is one of"
    for i in "${!targets[@]}"; do
      echo "  ${targets[$i]}"
      fold -s -w 72 <<<"${inputs[$i]}" | sed 's/^/      /'
    done
  } >&2
  exit 2
}
[ $# = 2 ] || usage
target=$1
seconds=$2
is_one_of "$target" "${targets[@]}" || usage
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage
say_name="fuzz $target"

build=$build/fuzz
set_up native || exit 1
mkdir -p "$build"

# Two runs may start at once (scripts/test.sh runs the targets side by side):
# one builds while the other waits for the lock.
(
  flock 9
  CC=clang CXX=clang++ build_targets "$build" "$build/build.log" "${targets[*]/#/fuzz_}" \
    -DWORDQUILL_FUZZ=ON -DWORDQUILL_WERROR=ON
) 9>"$build/.lock" || { say "build failed"; exit 1; }

scratch=$(mktemp -d "$build/corpus-$target.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$root/fuzz/corpus/$target/"* "$scratch/"
findings="$build/findings/$target"
mkdir -p "$findings"

say "$seconds s on a copy of fuzz/corpus/$target"
"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$scratch"
status=$?
if [ $status != 0 ]; then
  say "FINDING (exit $status); the input is in $findings/"
  exit 1
fi
say "no finding in $seconds s"
