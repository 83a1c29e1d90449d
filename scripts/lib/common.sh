# What the scripts of scripts/ and bench/ share. Each sources it first:
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# and sets its own shell options. It sets
#   root     the checkout, so that the scripts work from any directory;
#   build    the build folder: $WORDQUILL_BUILD_DIR, or build/ in the checkout;
#   jobs     parallel jobs for builds and tests: $WORDQUILL_JOBS, or one per core;
#   windows_toolchain   the cmake option of a Windows build (MinGW-w64 i686,
#            its programs run under Wine);
# and the helpers below.
# shellcheck shell=bash disable=SC2034  # the variables are the sourcing script's

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${WORDQUILL_BUILD_DIR:-$root/build}
jobs=${WORDQUILL_JOBS:-$(nproc)}
windows_toolchain=-DCMAKE_TOOLCHAIN_FILE=$root/cmake/mingw-i686.cmake

# Messages start with the script's name ("run: ..."); a script may set
# say_name to say more ("fuzz word_file: ...").
say_name=$(basename "$0" .sh)
say() { echo "$say_name: $*" >&2; }

# set_up [native | packs | PACK...]: installs what is missing (scripts/setup.sh).
# shellcheck disable=SC2120  # its arguments are its own, not the script's
set_up() { "$root/scripts/setup.sh" "$@"; }

# logged LOG COMMAND...: runs COMMAND with its output added to the file LOG;
# when it fails, shows LOG and returns COMMAND's status.
logged() {
  local log=$1 status=0
  shift
  "$@" >>"$log" 2>&1 || status=$?
  [ "$status" = 0 ] || cat "$log" >&2
  return "$status"
}

# build_targets DIR LOG TARGETS [CMAKE_OPTION...]: configures the build folder
# DIR from the checkout with the options, then builds TARGETS (names separated
# by spaces; "" for all of them), $jobs at a time, into the new log LOG.
build_targets() {
  local dir=$1 log=$2 targets=$3
  shift 3
  mkdir -p "$(dirname "$log")"
  : >"$log"
  # shellcheck disable=SC2086  # TARGETS is a list of words
  logged "$log" cmake -S "$root" -B "$dir" "$@" &&
    logged "$log" cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
}

# table_field TABLE FIELD [NAME]: prints the field FIELD of the row NAME of one
# of the project's tables (such as packaging/packs.tsv), or of every row, one
# a line; cmake/table.cmake, which the build reads them with, reads it.
table_field() {
  cmake -DTABLE="$1" -DFIELD="$2" ${3+"-DNAME=$3"} -P "$root/cmake/table.cmake"
}

# pack_field FIELD [PACK]: a field of packaging/packs.tsv for the pack PACK,
# or of every pack one a line, or one that follows from its tables (the
# locale), as the build reads it.
pack_field() {
  cmake -DFIELD="$1" ${2+"-DNAME=$2"} -P "$root/packaging/pack_table.cmake"
}

# is_one_of WORD CHOICE...: whether WORD is one of the choices.
is_one_of() {
  local word=$1 choice
  shift
  for choice in "$@"; do [ "$choice" = "$word" ] && return 0; done
  return 1
}
