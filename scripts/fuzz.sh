#!/usr/bin/env bash
# Runs one libFuzzer target for a while and fails on a finding.
#   scripts/fuzz.sh TARGET SECONDS
# TARGET: word_file or prefix_search (the program's parser and search), or
# dictd_source, stardict_source, wordnet_source or tsv_source (the source
# readers of wordquill-words, each through the rest of a build).
# Sets up what is missing, builds the targets with clang++ into build/fuzz (or
# $WORDQUILL_BUILD_DIR/fuzz), and fuzzes a scratch copy of fuzz/corpus/TARGET,
# so the committed seeds never grow by themselves. A finding is kept under
# the build's findings/TARGET/ and can be replayed by passing that file to the
# target's executable.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
targets=(word_file prefix_search dictd_source stardict_source wordnet_source tsv_source)

usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: ${targets[*]})" >&2
  exit 2
}
[ $# = 2 ] || usage
target=$1
seconds=$2
[[ " ${targets[*]} " == *" $target "* ]] || usage
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage

build=${WORDQUILL_BUILD_DIR:-$root/build}/fuzz
"$root/scripts/setup.sh" native || exit 1
mkdir -p "$build"

# Two runs may start at once (scripts/test.sh runs the targets side by side):
# one builds while the other waits for the lock.
(
  flock 9
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DWORDQUILL_FUZZ=ON -DWORDQUILL_WERROR=ON \
    >"$build/configure.log" 2>&1 &&
    cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >"$build/build.log" 2>&1
) 9>"$build/.lock"
if [ $? != 0 ]; then
  cat "$build/configure.log" "$build/build.log" 2>/dev/null
  echo "fuzz $target: build failed" >&2
  exit 1
fi

scratch=$(mktemp -d "$build/corpus-$target.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$root/fuzz/corpus/$target/"* "$scratch/"
findings="$build/findings/$target"
mkdir -p "$findings"

echo "fuzz $target: $seconds s on a copy of fuzz/corpus/$target"
"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$scratch"
status=$?
if [ $status != 0 ]; then
  echo "fuzz $target: FINDING (exit $status); the input is in $findings/" >&2
  exit 1
fi
echo "fuzz $target: no finding in $seconds s"
