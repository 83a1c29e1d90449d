#!/usr/bin/env bash
# Sets up what is missing, builds Wordquill.exe and starts it under Wine in a
# folder that holds a words directory: WordNet's, or a dictionary pack's.
#
# With a display the window opens there, and the script returns when it is
# closed. Without one (no DISPLAY) the program runs on a virtual X server: the
# script types a sample prefix, selects a word, saves a screenshot, closes the
# window and says where the screenshot is.
#
#   scripts/run.sh                              WordNet
#   scripts/run.sh eng-rus                      a pack of packaging/packs.tsv, built with the
#                                               packs' own step and run under its locale
#   WORDQUILL_SCREENSHOT=FILE scripts/run.sh    the screenshot goes to FILE
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${WORDQUILL_BUILD_DIR:-$root/build}
pack=${1:-}

# The dictionary the program shows, the one place that chooses it: WordNet 3.0
# (Debian's wordnet-base, which setup.sh installs), made into word files by
# wordquill-words, built natively for that; or the pack named.
wordnet=/usr/share/wordnet

# What the headless run types, and which item of the list it then selects.
sample_prefix=quil
sample_item=0

if [ -n "$pack" ]; then
  # The pack's locale and word, from the one list of the packs.
  row=$(awk -F '\t' -v name="$pack" '$1 == name' "$root/packaging/packs.tsv")
  [ -n "$row" ] || {
    echo "run: no pack named $pack; there are: $(awk -F '\t' '!/^#/ {printf "%s ", $1}' \
      "$root/packaging/packs.tsv")"
    exit 2
  }
  export WORDQUILL_LOCALE=$(cut -f4 <<<"$row")
  # Typed whole, the word is the first item of the list.
  sample_prefix=$(cut -f9 <<<"$row")
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build/windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/windows" --target Wordquill -j "$(nproc)" >"$build/windows-run.log" 2>&1 ||
  { cat "$build/windows-run.log"; exit 1; }
program=$build/windows/Wordquill.exe

run=$build/run
rm -rf "$run/folder"
mkdir -p "$run/folder"
if [ -n "$pack" ]; then
  cmake --build "$build/windows" --target "pack-$pack" >"$run/words.log" 2>&1 ||
    { cat "$run/words.log"; exit 1; }
  # The folder as a user unpacks the pack: README.txt and words.
  cp -r "$build/windows/packs/$pack/Wordquill-$pack/." "$run/folder"
  entries=$(sed -n 's/^set(PACK_ENTRIES \(.*\))$/\1/p' "$build/windows/packs/$pack.figures")
  echo "run: the pack $pack ($entries entries) in $run/folder/words, under the locale" \
    "$WORDQUILL_LOCALE"
else
  cmake -S "$root" -B "$build/native" >/dev/null
  cmake --build "$build/native" --target wordquill-words -j "$(nproc)" >"$build/native-run.log" 2>&1 ||
    { cat "$build/native-run.log"; exit 1; }
  words_tool=$build/native/tools/wordquill-words/wordquill-words
  "$words_tool" build --wordnet "$wordnet" --out "$run/folder/words" >"$run/words.log" ||
    { cat "$run/words.log"; exit 1; }
  "$words_tool" check "$run/folder/words" >>"$run/words.log" || { cat "$run/words.log"; exit 1; }
  echo "run: WordNet from $wordnet in $run/folder/words, its license beside: $(tail -1 "$run/words.log")"
fi

# Wine prefixes of this run's own, made by the same script as the tests'
# but drawing with the X11 driver.
wine_run=("$root/cmake/wine-run.sh" --x11)

if [ -n "${DISPLAY:-}" ]; then
  echo "run: starting $program in $run/folder"
  status=0
  (cd "$run/folder" && "${wine_run[@]}" "$run/wine" "$program") || status=$?
  echo "run: Wordquill ended with exit code $status"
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

echo "run: starting $program in $run/folder on the virtual display $DISPLAY"
(cd "$run/folder" && exec "${wine_run[@]}" "$prefix" "$program") &
program_pid=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Wordquill v1\.0' 2>/dev/null | head -1) &&
    [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "run: the window did not appear"; exit 1; }
# The window is shown once the whole dictionary is loaded; let it take the focus.
sleep 1

# The focus is in the word box from the start. The list's items are 13
# pixels high; its first one is centred 86 pixels below the window's top.
xdotool type --delay 80 "$sample_prefix"
sleep 0.5
xdotool mousemove --window "$window" 110 $((86 + 13 * sample_item)) click 1
sleep 0.5
mkdir -p "$(dirname "$screenshot")"
import -window root -crop 300x350+400+200 +repage "$screenshot"

xdotool key --window "$window" alt+F4 2>/dev/null
status=0
wait "$program_pid" || status=$?
program_pid=
WINEPREFIX=$prefix wineserver -w  # Wine's own helper processes end too, before the display goes
echo "run: Wordquill ended with exit code $status"
echo "run: screenshot of the window after typing \"$sample_prefix\" saved to $screenshot"
