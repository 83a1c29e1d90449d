#!/usr/bin/env bash
# Installs what building, running and testing Wordquill needs, and only what is
# missing. Safe to run again: a machine that has everything is left untouched.
#   scripts/setup.sh          everything the tests need, with the sources of the
#                             dictionary packs they build
#   scripts/setup.sh native   only the native build and its tests
#   scripts/setup.sh packs    everything, with the sources of every pack, for
#                             the packs target
#   scripts/setup.sh PACK...  everything the tests need, with the sources of
#                             those packs too (scripts/run.sh PACK)
set -euo pipefail
mode=${1:-all}
extra_packs=()
case $mode in
  all | native | packs) ;;
  -*) echo "usage: scripts/setup.sh [native | packs | PACK...]" >&2; exit 2 ;;
  *) extra_packs=("$@"); mode=all ;;
esac
# shellcheck source-path=SCRIPTDIR source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# GNU time gives bench/hostile_sources.sh its peak memory figures.
# bzip2 decompresses Unicode's NormalizationTest.txt for its test; locales has
# glibc's charmaps, which the code page tables are made from.
native=(cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev
        clang libclang-rt-dev zlib1g-dev clang-format time bzip2 locales)
# The real dictionaries the tool is built and tested on (one FreeDict
# dictionary of each code page that has one, for the native and the Windows
# tool alike), and independent readers of them (WordNet's own browser wn, the
# StarDict reader sdcv, Unicode's own tables, and HTML's named characters as
# Python's standard library lists them); the dictionaries of other scripts
# whose romanisation ICU's transforms (uconv) implement too, which the tests
# hold the tool's against. The packs' sources come from packaging/packs.tsv.
sources=(wordnet-base wordnet dict-gcide dict-freedict-deu-eng dict-freedict-fra-eng
         dict-freedict-eng-pol dict-freedict-eng-rus dict-freedict-eng-fra dict-freedict-eng-ell
         dict-freedict-eng-tur dict-freedict-eng-ara dict-freedict-eng-lit dict-freedict-eng-jpn
         dict-freedict-eng-hin stardict-czech stardict-xmlittre sdcv unicode-data
         libpython3-stdlib dict-freedict-ell-eng dict-freedict-srp-eng dict-freedict-mkd-bul
         dict-freedict-san-deu icu-devtools)
# iconv (libc-bin) tells the test of the pack list which letters a code page
# holds. Wine draws Japanese only with a CJK font, Arabic with DejaVu and
# Hindi with a Devanagari font.
windows=(g++-mingw-w64-i686 binutils-mingw-w64-i686 libz-mingw-w64-dev wine wine32:i386
         xvfb xdotool imagemagick xauth libc-bin fonts-noto-cjk fonts-dejavu-core
         fonts-lohit-deva)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# install PACKAGE...: installs those of the packages that are missing.
install() {
  local installed missing=() pkg
  # One query for all (it fails for a package it does not know), each
  # installed one named alone and with its architecture, as wine32:i386.
  installed=$({ dpkg-query -W -f='${Package} ${Architecture} ${db:Status-Abbrev}\n' "$@" \
                2>/dev/null || true; } | awk '$3 == "ii" { print $1; print $1 ":" $2 }')
  for pkg in "$@"; do
    grep -qx -- "$pkg" <<<"$installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "setup: installing ${missing[*]}"
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
     ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Once a run: the packs' sources come after the rest.
  [ -n "${apt_updated:-}" ] || as_root apt-get update -qq
  apt_updated=yes
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The packs' tables, read by the one reader of the build (cmake, installed
# above): every pack's package for "packs", else those the tests build and
# those of the packs named.
pack_packages() {
  local names tests packages i
  mapfile -t tests < <(pack_field test)
  mapfile -t packages < <(pack_field package)
  mapfile -t names < <(pack_field name)
  for i in "${!packages[@]}"; do
    if [ "$mode" = packs ] || [ "${tests[$i]}" != - ] ||
       is_one_of "${names[$i]}" "${extra_packs[@]}"; then
      echo "${packages[$i]}"
    fi
  done
}

# The locales Wine runs the packs under (packaging/languages.tsv and
# code_pages.tsv name them), generated where they are not yet: locale -a
# names "pl_PL.UTF-8" "pl_PL.utf8". Wine reads a name that glibc lacks,
# such as sr_RS.UTF-8@cyrillic, all the same; glibc's own locale without the
# modifier (its sr_RS is Cyrillic) is generated for it.
generate_locales() {
  local wanted=() name base modifier table
  for table in languages code_pages; do
    while read -r name; do
      [ "$name" = - ] || [ "$name" = C.UTF-8 ] && continue
      base=${name%%@*}
      modifier=${name#"$base"}
      [ -n "$modifier" ] && [ ! -e "/usr/share/i18n/locales/${base%%.*}$modifier" ] && modifier=
      name=$base$modifier
      is_one_of "$name" "${wanted[@]}" && continue
      locale -a 2>/dev/null | grep -qx "${base%%.*}.utf8$modifier" || wanted+=("$name")
    done < <(table_field "$root/packaging/$table.tsv" locale)
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  echo "setup: generating the locales ${wanted[*]}"
  for name in "${wanted[@]}"; do
    grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null ||
      echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
}

wanted=("${native[@]}" "${sources[@]}")
[ "$mode" = native ] || wanted+=("${windows[@]}")
install "${wanted[@]}"
if [ "$mode" != native ]; then
  mapfile -t packs < <(pack_packages)
  install "${packs[@]}"
  generate_locales
fi
