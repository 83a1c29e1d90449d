# The table of the dictionary packs, in Markdown, from packs.tsv and the
# figures make_pack.cmake left in FIGURES, with the dictionaries left out
# (left_out.tsv):
#   cmake -DTABLE=packs.tsv -DFIGURES=DIR -DOUT=packs.md [-DDOC=docs/packs.md] -P pack_readme.cmake
# writes it to OUT, and to DOC when given, and prints the totals. With
# -DCHECK=docs/packs.md instead, it checks that the document has a row for
# every pack, as the list describes it, and for every dictionary left out.
cmake_minimum_required(VERSION 3.18)
include("${CMAKE_CURRENT_LIST_DIR}/pack_table.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/pack_notes.cmake")
read_packs("${TABLE}")
get_filename_component(tables "${TABLE}" DIRECTORY)
read_table("${tables}/left_out.tsv" LEFT_OUT LEFT_OUT_NAMES)

# The parts of the rows that come from the tables alone.
function(row_start name out)
  set(code_page ${PACK_${name}_CODE_PAGE})
  pack_setting_summary(${name} setting)
  set(${out}
      "| `${name}` | ${PACK_${name}_TITLE} | ${code_page} (${CODE_PAGE_${code_page}_NAME}) | ${setting} |"
      PARENT_SCOPE)
endfunction()
function(left_out_row name out)
  set(${out} "| `${name}` | ${LEFT_OUT_${name}_PACKAGE} | ${LEFT_OUT_${name}_REASON} |" PARENT_SCOPE)
endfunction()

if(CHECK)
  if(NOT EXISTS "${CHECK}")
    message(FATAL_ERROR "no ${CHECK}: make it with the packs_readme target")
  endif()
  file(READ "${CHECK}" document)
  set(missing "")
  foreach(name IN LISTS PACKS)
    row_start(${name} start)
    string(FIND "${document}" "\n${start}" at)
    if(at LESS 0)
      string(APPEND missing "\n  ${start}")
    endif()
  endforeach()
  foreach(name IN LISTS LEFT_OUT_NAMES)
    left_out_row(${name} row)
    string(FIND "${document}" "\n${row}\n" at)
    if(at LESS 0)
      string(APPEND missing "\n  ${row}")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "${CHECK} lacks these rows (remake it with the packs_readme "
                        "target):${missing}")
  endif()
  list(LENGTH PACKS packs)
  list(LENGTH LEFT_OUT_NAMES left_out)
  message(STATUS "${CHECK} lists all ${packs} packs and the ${left_out} dictionaries left out")
  return()
endif()

# A size in kilobytes below a megabyte, else in megabytes with one decimal.
function(size_text bytes out)
  if(bytes LESS 1048576)
    math(EXPR kb "(${bytes} + 512) / 1024")
    set(${out} "${kb} KB" PARENT_SCOPE)
  else()
    math(EXPR tenths "(${bytes} * 10 + 524288) / 1048576")
    math(EXPR whole "${tenths} / 10")
    math(EXPR tenth "${tenths} % 10")
    set(${out} "${whole}.${tenth} MB" PARENT_SCOPE)
  endif()
endfunction()

set(rows "| pack | dictionary | code page | Windows setting it needs | entries | ZIP | unpacked |\n")
string(APPEND rows "| --- | --- | --- | --- | ---: | ---: | ---: |\n")
set(zip_total 0)
set(unpacked_total 0)
foreach(name IN LISTS PACKS)
  set(figures "${FIGURES}/${name}.figures")
  if(NOT EXISTS "${figures}")
    message(FATAL_ERROR "no ${figures}: build the pack ${name} first")
  endif()
  include("${figures}")
  row_start(${name} row)
  with_thousands(${PACK_ENTRIES} entries)
  size_text(${PACK_ZIP_BYTES} zip)
  size_text(${PACK_UNPACKED_BYTES} unpacked)
  string(APPEND rows "${row} ${entries} | ${zip} | ${unpacked} |\n")
  math(EXPR zip_total "${zip_total} + ${PACK_ZIP_BYTES}")
  math(EXPR unpacked_total "${unpacked_total} + ${PACK_UNPACKED_BYTES}")
  set(code_page ${PACK_${name}_CODE_PAGE})
  if(NOT DEFINED count_${code_page})
    set(count_${code_page} 0)
  endif()
  math(EXPR count_${code_page} "${count_${code_page}} + 1")
endforeach()
set(per_code_page "")
foreach(code_page IN LISTS CODE_PAGES)
  if(DEFINED count_${code_page})
    list(APPEND per_code_page "${count_${code_page}} in ${code_page}")
  endif()
endforeach()
list(JOIN per_code_page ", " per_code_page)
list(LENGTH PACKS count)
size_text(${zip_total} zip_total_text)
size_text(${unpacked_total} unpacked_total_text)
set(totals "${count} packs (${per_code_page}): ${zip_total_text} of ZIPs, ${unpacked_total_text} unpacked")

set(left_out_rows "| dictionary | Debian package | why it has no pack |\n| --- | --- | --- |\n")
foreach(name IN LISTS LEFT_OUT_NAMES)
  left_out_row(${name} row)
  string(APPEND left_out_rows "${row}\n")
endforeach()
list(LENGTH LEFT_OUT_NAMES left_out_count)

file(WRITE "${OUT}" "${rows}")
if(DOC)
  file(WRITE "${DOC}" "# Dictionary packs

<!-- The packs_readme target writes this file from packaging/packs.tsv,
     packaging/left_out.tsv and the figures of the latest build of the packs. -->

Each pack is one ZIP, `Wordquill-VERSION-NAME.zip`, made by
`cmake --build build/windows --target packs` from the list
`packaging/packs.tsv` (see the README's section on dictionaries in other
languages). ${totals}.

Before a pack is zipped, `pack-source-check` (`tests/packs/`, built for
Windows with the tests and run under Wine as the tool is) holds its words
against the source, given the build's very arguments and report: it reads
the dictd, StarDict or WordNet source with code of its own (zlib, the index
formats), makes each entry what the build's documented rules make it (the
headword a user types, the pack's repairs outside pronunciations, X-SAMPA,
base letters, NFC and NFKC, the conversion, \"No.\", the spelling line,
merging, irregular forms), each rule by the tool's own function for it, and
fails on the first few words or lines that are missing, changed or
unaccounted for, and on figures of the report that differ from its own
counts. The tests hold each pack they build against its source the same way
(`pack_source_NAME`). `bench/pack_source_check.sh` times the check on every
pack: all 182 hold 4,578,498 source entries and 14,708,417 lines, checked
one after another in 35 s natively and 134 s under Wine, where it takes 7 to
9 s for German-English, English-German and the Littré and 3 s or less for
each of the others; run beside the builds, it makes the packs target take
20 to 22 s instead of 14 on 16 cores.

${rows}
## Dictionaries left out

Wordquill finds a word by the letters a to z typed first, so the
${left_out_count} FreeDict dictionaries of Debian whose headwords are written
in another script have no pack (`packaging/left_out.tsv`):

${left_out_rows}")
  message(STATUS "wrote the table of the packs into ${DOC}")
endif()
message(STATUS "${totals}")
