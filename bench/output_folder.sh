#!/usr/bin/env bash
# Measures what keeps a words folder whole, on the real tool natively, and
# prints the figures:
#   - a build of GCIDE into a new folder and into one that holds an earlier
#     build (the files moved aside and in, the lock, the build's own folder);
#   - builds of GCIDE stopped with SIGTERM at a random moment: how soon each
#     ends, and whether the folder is then as it was with nothing beside it;
#   - two builds of small lists into one folder started together, many
#     times: how often each outcome comes (one refused, both done, the folder
#     mixed from the two).
#   bench/output_folder.sh [STOPS [PAIRS]]       default 10 stops, 400 pairs
#   WORDQUILL_WORDS_TOOL=PATH bench/output_folder.sh   another build of the tool
# Builds natively (default build type) into the build folder's
# bench/output-folder/ (scripts/lib/common.sh). Needs dict-gcide.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
build=$build/bench/output-folder
stops=${1:-10}
pairs=${2:-400}
gcide=/usr/share/dictd/gcide.index

set_up native
build_targets "$build/native" "$build/build.log" "wordquill-words"
tool=${WORDQUILL_WORDS_TOOL:-$build/native/tools/wordquill-words/wordquill-words}
[ -e "$gcide" ] || { say "$gcide is not there (dict-gcide)"; exit 1; }
work=$build/work
rm -rf "$work"
mkdir -p "$work"

# seconds COMMAND...: the wall time of COMMAND, in seconds.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }'
}

# state DIR: what DIR and the folder it is in hold, as one checksum.
state() {
  (cd "$(dirname "$1")" &&
    { find . -type f -print0 | sort -z | xargs -0 -r md5sum; find . | sort; } | md5sum |
    cut -c 1-12)
}

echo "Tool: $tool"
echo
echo "| build of GCIDE | wall time |"
echo "| --- | ---: |"
echo "| into a new folder | $(seconds "$tool" build --dictd "$gcide" --out "$work/gcide/words") s |"
echo "| into a folder that holds an earlier build | $(seconds "$tool" build --dictd "$gcide" \
  --out "$work/gcide/words") s |"

echo
echo "| stopped with SIGTERM after | ended after | folder as it was | beside it |"
echo "| ---: | ---: | --- | --- |"
for _ in $(seq "$stops"); do
  before=$(state "$work/gcide/words")
  delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + r / 32767 * 2.4 }')
  "$tool" build --dictd "$gcide" --out "$work/gcide/words" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  sent=$(date +%s.%N)
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  ended=$(date +%s.%N)
  after=$(state "$work/gcide/words")
  same=no
  [ "$before" = "$after" ] && same=yes
  beside=$(cd "$work/gcide" && find . -mindepth 1 -maxdepth 2 -name '.wordquill*' -o \
    -mindepth 1 -maxdepth 1 -name 'words?*' | tr '\n' ' ')
  printf '| %s s | %s ms | %s | %s |\n' "$delay" \
    "$(awk -v a="$sent" -v b="$ended" 'BEGIN { printf "%.0f", (b - a) * 1000 }')" "$same" \
    "${beside:-nothing}"
done

# Two lists with a word under every letter, told apart by their meanings.
for list in one two; do
  for letter in {a..z}; do printf '%sword\tfrom list %s\n' "$letter" "$list"; done \
    >"$work/$list.tsv"
done
refused=0 both=0 mixed=0 other=0
for _ in $(seq "$pairs"); do
  rm -rf "$work/pair"
  "$tool" build --tsv "$work/one.tsv" --out "$work/pair/words" >/dev/null 2>"$work/one.err" &
  first=$!
  "$tool" build --tsv "$work/two.tsv" --out "$work/pair/words" >/dev/null 2>"$work/two.err" &
  second=$!
  one=0 two=0
  wait "$first" || one=$?
  wait "$second" || two=$?
  sources=$(cat "$work"/pair/words/?.txt 2>/dev/null | grep -o 'from list [a-z]*' | sort -u |
    wc -l)
  if [ "$sources" -gt 1 ]; then
    mixed=$((mixed + 1))
  elif [ "$one" = 0 ] && [ "$two" = 0 ]; then
    both=$((both + 1))
  elif [ $((one + two)) = 1 ] && grep -q "another build is writing" "$work/one.err" "$work/two.err"; then
    refused=$((refused + 1))
  else
    other=$((other + 1))
  fi
done
echo
echo "| two builds into one folder at once, $pairs times | times |"
echo "| --- | ---: |"
echo "| one done, the other refused as another build writes the folder | $refused |"
echo "| both done, the folder from one list | $both |"
echo "| the folder mixed from the two lists | $mixed |"
echo "| anything else (a failure of another kind) | $other |"
rm -rf "$work"
