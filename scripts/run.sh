#!/usr/bin/env bash
# Sets up, builds and starts Wordquill. The window program is not built yet:
# for now this builds the portable core and runs its tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" native
cmake -S "$root" -B "$root/build/native" >/dev/null
cmake --build "$root/build/native" -j "$(nproc)"
ctest --test-dir "$root/build/native" --output-on-failure
