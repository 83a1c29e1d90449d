#!/usr/bin/env bash
# Remakes docs/screenshot.png from the real program: scripts/run.sh without a
# display, which types a sample prefix on a virtual X server and saves the
# window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
env -u DISPLAY WORDQUILL_SCREENSHOT="$root/docs/screenshot.png" "$root/scripts/run.sh"
