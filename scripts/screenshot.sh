#!/usr/bin/env bash
# Remakes docs/screenshot.png from the real program: scripts/run.sh without a
# display, on the WordNet pack, typing the start of its word so that the list
# shows the words that begin with it.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
env -u DISPLAY WORDQUILL_SCREENSHOT="$root/docs/screenshot.png" WORDQUILL_TYPE=quil \
  "$root/scripts/run.sh" wordnet
