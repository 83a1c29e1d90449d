#!/usr/bin/env bash
# Runs one Windows program under 32-bit Wine in a Wine prefix of the build's
# own:
#   wine-run.sh [--x11] PREFIX PROGRAM [ARGUMENTS...]
#   wine-run.sh [--x11] PREFIX            only makes the prefix, if it is not there yet
# The prefix is made on first use, with Wine's null graphics driver so that no
# display is needed; with --x11 it draws on $DISPLAY with Wine's X11 driver
# instead (a prefix made for the other driver is made again). Tests start many
# of these at once: a lock makes sure only the first one makes the prefix and
# the others wait for it. Wine takes the ANSI code page from the locale:
# WORDQUILL_LOCALE (such as ru_RU.UTF-8, for 1251) replaces the default
# C.UTF-8, which gives 1252.
set -euo pipefail
driver=null
while [ $# -gt 0 ]; do
  case $1 in
    --x11) driver=x11; shift ;;
    *) break ;;
  esac
done
prefix=$1
shift

export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all LC_ALL=${WORDQUILL_LOCALE:-C.UTF-8}
# No Mono or Gecko: Wordquill needs neither, and wineboot would ask for them.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The marker names the driver the prefix was made for (an empty one: null).
ready=$prefix/.wordquill-ready
made_for() { [ -e "$ready" ] && { cat "$ready"; [ -s "$ready" ] || echo null; }; }
if [ "$(made_for)" != "$driver" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ "$(made_for)" != "$driver" ]; then
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$driver" /f >/dev/null 2>&1
    wineserver -w
    echo "$driver" >"$ready"
  fi
  exec 9>&-
fi

[ $# -gt 0 ] || exit 0
# The first program in a prefix starts the Wine server and Wine's helper
# programs (explorer, services), which outlive it and hold whatever output it
# was given: a test run by CTest would then last until the server ends. So
# the program writes into files of its own, shown once it has ended.
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
trap 'kill "$program" 2>/dev/null' INT TERM
wine "$@" <&0 >"$output" 2>"$errors" &
program=$!
status=0
wait "$program" || status=$?
cat "$output"
cat "$errors" >&2
exit "$status"
