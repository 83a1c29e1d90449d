#!/usr/bin/env bash
# Measures what the 32-bit Wordquill.exe can load under Wine: words folders
# at the bounds that check and the tool's build hold word files to
# (store/load_limits.h), each of which it must load, then the largest folder
# of each shape that it still loads, found by bisection. Prints the driver's
# Markdown tables (bench/windows/load_limit_bench.cpp). Builds into the build
# folder's bench/windows (scripts/lib/common.sh); the folders it tries are
# written into bench/load-limits there, up to 2 GB of disk, and removed.
#   bench/program_load_limits.sh [NAME...]    every folder, or the named ones
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
build=$build/bench

set_up
say "building Wordquill.exe and load_limit_bench"
build_targets "$build/windows" "$build/windows.log" "Wordquill load_limit_bench" \
  -DWORDQUILL_BENCH=ON "$windows_toolchain"
work=$build/load-limits
rm -rf "$work"
mkdir -p "$work"
"$root/cmake/wine-run.sh" "$build/windows/wine" "$build/windows/bench/windows/load_limit_bench.exe" \
  "$build/windows/Wordquill.exe" "$work" "$@" | tr -d '\r'
rm -rf "$work"
