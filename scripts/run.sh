#!/usr/bin/env bash
# Sets up what is missing (the pack's source included), builds Wordquill.exe
# and a dictionary pack of packaging/packs.tsv with the packs' own step, and
# starts the program under Wine, under the locale of the pack's language of
# its code page (packaging/languages.tsv), in a folder that holds the pack as
# a user unpacks it.
#
# With a display the window opens there, and the script returns when it is
# closed. Without one (no DISPLAY) the program runs on a virtual X server: the
# script types the pack's first word, selects the list's first item (the
# word itself, or its first headword in a romanised pack), saves a
# screenshot, closes the window and says where the screenshot is.
#
#   scripts/run.sh                              the wordnet pack, WordNet 3.0
#   scripts/run.sh NAME                         the pack NAME, such as eng-rus
#   WORDQUILL_SCREENSHOT=FILE scripts/run.sh    the screenshot goes to FILE
#   WORDQUILL_TYPE=TEXT scripts/run.sh          types TEXT instead of the word
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# The dictionary the program shows when no pack is named.
default_pack=wordnet

mapfile -t packs < <(pack_field name)
[ $# -le 1 ] || { echo "usage: scripts/run.sh [PACK]" >&2; exit 2; }
pack=${1:-$default_pack}
is_one_of "$pack" "${packs[@]}" || { say "no pack named $pack; there are: ${packs[*]}"; exit 2; }
locale=$(pack_field locale "$pack")
export WORDQUILL_LOCALE=$locale
# What the headless run types: the pack's first word whole, which makes it the
# list's first item, or the start of a word to show more of the list.
words=$(pack_field word "$pack")
typed=${WORDQUILL_TYPE:-${words%% *}}

# The pack's source too, when the tests do not build it.
set_up "$pack"
run=$build/run
rm -rf "$run/folder"
mkdir -p "$run/folder"
build_targets "$build/windows" "$run/build.log" "Wordquill pack-$pack" "$windows_toolchain"
program=$build/windows/Wordquill.exe
# The folder as a user unpacks the pack: README.txt and words.
cp -r "$build/windows/packs/$pack/Wordquill-$pack/." "$run/folder"
entries=$(sed -n 's/^set(PACK_ENTRIES \(.*\))$/\1/p' "$build/windows/packs/$pack.figures")
say "the pack $pack ($entries entries) in $run/folder/words, under the locale $locale"

# Wine prefixes of this run's own, made by the same script as the tests'
# but drawing with the X11 driver.
wine_run=("$root/cmake/wine-run.sh" --x11)

if [ -n "${DISPLAY:-}" ]; then
  say "starting $program in $run/folder"
  status=0
  (cd "$run/folder" && "${wine_run[@]}" "$run/wine" "$program") || status=$?
  say "Wordquill ended with exit code $status"
  exit "$status"
fi

screenshot=${WORDQUILL_SCREENSHOT:-$run/screenshot.png}
display=99
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
xvfb=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
export DISPLAY=:$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
# With no window manager, Wine draws the title bar and the frame itself.
prefix=$run/wine-xvfb
"${wine_run[@]}" "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1

say "starting $program in $run/folder on the virtual display $DISPLAY"
(cd "$run/folder" && exec "${wine_run[@]}" "$prefix" "$program") &
program_pid=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Wordquill v1\.0' 2>/dev/null | head -1) &&
    [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { say "the window did not appear"; exit 1; }
# The window is shown once the whole dictionary is loaded; let it take the focus.
sleep 1

# The focus is in the word box from the start. The list's first item is
# centred 86 pixels below the window's top.
xdotool type --delay 80 "$typed"
sleep 0.5
xdotool mousemove --window "$window" 110 86 click 1
sleep 0.5
mkdir -p "$(dirname "$screenshot")"
import -window root -crop 300x350+400+200 +repage "$screenshot"

xdotool key --window "$window" alt+F4 2>/dev/null
status=0
wait "$program_pid" || status=$?
program_pid=
WINEPREFIX=$prefix wineserver -w  # Wine's own helper processes end too, before the display goes
say "Wordquill ended with exit code $status"
say "screenshot of the window after typing \"$typed\" saved to $screenshot"
