#!/usr/bin/env bash
# Builds every dictionary pack of packaging/packs.tsv, from a fresh machine:
# installs what is missing with every pack's source (scripts/setup.sh packs),
# builds the Windows build's packs target ($jobs packs at a time, each by the
# packaged wordquill-words.exe under Wine) and prints each pack's figures,
# the totals and the time the target took. The ZIPs are in
# build/windows/packs; the packs_readme target then puts their table into
# docs/packs.md.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

set_up packs
log=$build/packs.log
# The programs and the source check first, so that the time below is the
# packs'.
build_targets "$build/windows" "$log" "Wordquill wordquill-words pack-source-check" \
  "$windows_toolchain"
started=$(date +%s.%N)
status=0
logged "$log" cmake --build "$build/windows" -j "$jobs" --target packs || status=$?
ended=$(date +%s.%N)
grep -E -- '^-- [a-z0-9-]+: [0-9]+ entries' "$log" | sed 's/^-- //' || true
grep -E -- '^[0-9]+ packs \(' "$log" || true
say "the packs target took $(awk -v a="$started" -v b="$ended" 'BEGIN { printf "%.0f", b - a }') s" \
    "with $jobs jobs; the ZIPs are in $build/windows/packs"
exit "$status"
