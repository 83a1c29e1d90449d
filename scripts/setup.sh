#!/usr/bin/env bash
# Installs what building, running and testing Wordquill needs, and only what is
# missing. Safe to run again: a machine that has everything is left untouched.
#   scripts/setup.sh          everything
#   scripts/setup.sh native   only the native build and its tests
set -euo pipefail

# GNU time gives bench/hostile_sources.sh its peak memory figures.
# bzip2 decompresses Unicode's NormalizationTest.txt for its test; locales has
# glibc's charmaps, which the code page tables are made from.
native=(cmake g++ make googletest libgtest-dev libgmock-dev libbenchmark-dev
        clang libclang-rt-dev zlib1g-dev clang-format time bzip2 locales)
# The real dictionaries the tool is built and tested on, and independent
# readers of them (WordNet's own browser wn, the StarDict reader sdcv, and
# Unicode's own tables).
sources=(wordnet-base wordnet dict-gcide dict-freedict-deu-eng dict-freedict-fra-eng
         dict-freedict-eng-deu dict-freedict-eng-fra dict-freedict-eng-spa dict-freedict-eng-ita
         dict-freedict-eng-nld dict-freedict-eng-swe dict-freedict-eng-pol dict-freedict-eng-ces
         dict-freedict-eng-hun dict-freedict-eng-rus dict-freedict-eng-ell dict-freedict-eng-tur
         dict-freedict-eng-ara dict-freedict-eng-lit dict-freedict-eng-jpn dict-freedict-eng-hin
         stardict-czech stardict-xmlittre sdcv unicode-data)
windows=(g++-mingw-w64-i686 binutils-mingw-w64-i686 libz-mingw-w64-dev wine wine32:i386
         xvfb xdotool imagemagick xauth)
# Wine takes a program's ANSI code page from the locale: the dictionary packs
# are tried under one locale of each code page (C.UTF-8 gives 1252).
locales=(pl_PL.UTF-8 cs_CZ.UTF-8 hu_HU.UTF-8 ru_RU.UTF-8 el_GR.UTF-8 tr_TR.UTF-8)

wanted=("${native[@]}" "${sources[@]}")
[ "${1:-all}" = native ] || wanted+=("${windows[@]}")

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Generates the locales that are not there yet (locale -a names them
# "pl_PL.utf8").
generate_locales() {
  local wanted_locales=() name
  for name in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qx "${name%.UTF-8}.utf8" || wanted_locales+=("$name")
  done
  [ ${#wanted_locales[@]} -eq 0 ] && return 0
  echo "setup: generating the locales ${wanted_locales[*]}"
  for name in "${wanted_locales[@]}"; do
    grep -qx "$name UTF-8" /etc/locale.gen 2>/dev/null ||
      echo "$name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen >/dev/null
}

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
     ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ "${1:-all}" = native ] || generate_locales
