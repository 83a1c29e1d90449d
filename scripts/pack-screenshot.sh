#!/usr/bin/env bash
# Remakes docs/packs.png from the real program: seven dictionary packs side by
# side, Russian (code page 1251), Greek (1253), Polish (1250), Japanese (932,
# a double-byte code page) and Arabic (1256, written right to left), then
# Greek and Japanese headwords typed in Latin letters, each listed with its
# own spelling; each shown by scripts/run.sh without a display under its own
# locale after typing the pack's first word of packaging/packs.tsv.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
packs=(eng-rus eng-ell eng-pol eng-jpn eng-ara ell-eng jpn-eng)

shots=()
for pack in "${packs[@]}"; do
  shot=$build/run/screenshot-$pack.png
  env -u DISPLAY WORDQUILL_SCREENSHOT="$shot" "$root/scripts/run.sh" "$pack"
  shots+=("$shot")
done
convert "${shots[@]}" -bordercolor white -border 8 +append "$root/docs/packs.png"
say "${packs[*]} side by side in $root/docs/packs.png"
