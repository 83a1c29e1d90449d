# Makes one dictionary pack of packs.tsv:
#   cmake -DTOOL=... -DTABLE=packs.tsv -DNAME=eng-rus -DOUT=DIR -DVERSION=1.0
#         [-DSOURCE_CHECK=...] -P make_pack.cmake
# TOOL is wordquill-words' command line, emulator first; SOURCE_CHECK, when
# given, pack-source-check's, which holds the words against the source after
# wordquill-words pack (pack_source_check.cmake). wordquill-words pack writes
# the pack into DIR/NAME/Wordquill-NAME (README.txt, the license files, and
# words/ with the 26 word files and the source's license or information
# file): it builds and checks the word files and writes the texts itself
# (tools/wordquill-words/pack/). The folder becomes
# DIR/Wordquill-VERSION-NAME.zip; DIR/NAME.figures holds its entries, sizes
# and build time for the table of packs (make-packs-doc). The steps, in
# order: pack, the check against the source, the ZIP.
cmake_minimum_required(VERSION 3.18)
include("${CMAKE_CURRENT_LIST_DIR}/pack_table.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/pack_source_check.cmake")
read_packs("${TABLE}")
if(NOT NAME IN_LIST PACKS)
  message(FATAL_ERROR "no pack named \"${NAME}\" in ${TABLE}; there are: ${PACKS}")
endif()
foreach(field IN LISTS pack_fields pack_derived_fields)
  set(${field} "${PACK_${NAME}_${field}}")
endforeach()

set(source_file "${SOURCE}")
if(KIND STREQUAL "wordnet")
  set(source_file "${SOURCE}/index.noun")
endif()
if(NOT EXISTS "${source_file}")
  # The tests skip a pack on these first words.
  message(FATAL_ERROR "${NAME}: source not installed: no ${source_file}; install Debian's "
                      "${PACKAGE} (scripts/setup.sh packs installs every pack's)")
endif()

set(work "${OUT}/${NAME}")
set(stage "${work}/Wordquill-${NAME}")
set(words "${stage}/words")
set(zip "${OUT}/Wordquill-${VERSION}-${NAME}.zip")
file(REMOVE_RECURSE "${work}")
file(REMOVE "${zip}" "${OUT}/${NAME}.figures")
file(MAKE_DIRECTORY "${stage}")

# Runs the tool; its report goes to the pack's log, and to the error on failure.
function(run_tool)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE report
                  ERROR_VARIABLE report)
  file(APPEND "${work}/build.log" "${report}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NAME}: wordquill-words ${ARGN} failed:\n${report}")
  endif()
  # The tool under Wine writes CR LF.
  string(REPLACE "\r\n" "\n" report "${report}")
  set(report "${report}" PARENT_SCOPE)
endfunction()

# The build's options beyond the source (pack_table.cmake), and the key to
# the X-SAMPA symbols it writes, kept for the check against the source.
set(build_options ${BUILD_OPTIONS})
set(key_file "${work}/pronunciation-key.tsv")
list(APPEND build_options --pronunciation-key "${key_file}")

# The tool takes its arguments (the repairs) as UTF-8: on Windows, and so
# under Wine, only a program run under UTF-8 gets them so. The code page it
# writes is --codepage's, whatever the one it runs under.
set(ENV{WORDQUILL_LOCALE} "${CODE_PAGE_utf-8_LOCALE}")

# The pack's build's arguments and its report are kept for the check against
# the source (pack_source_check.cmake), which the tests run beside this step.
# pack gives build these very arguments, its --out the pack's words folder.
set(build_arguments --${KIND} "${SOURCE}" --out "${words}" ${build_options})
string(REPLACE ";" "\n" arguments_text "${build_arguments}")
file(WRITE "${work}/build-arguments.txt" "${arguments_text}\n")
# The pack's languages, title and Debian package; pack refuses the list's
# code page (in BUILD_OPTIONS) where it cannot hold their letters.
string(REPLACE ";" "," languages "${LANGUAGES}")
set(pack_arguments --${KIND} "${SOURCE}" --out "${stage}" --languages ${languages}
                   --title "${TITLE}" --debian-package ${PACKAGE} --name ${NAME})
if(NOT LETTERS STREQUAL "-")
  list(APPEND pack_arguments --letters "${LETTERS}")
endif()
string(TIMESTAMP started "%s%f" UTC)
run_tool(pack ${pack_arguments} ${build_options})
set(build_report "${report}")
file(WRITE "${work}/build-report.txt" "${build_report}")
# The tool got each repair as the list gives it: a repair that came to it in
# another code page would silently mend nothing. Its report names each as it
# took it (printed as the tool prints text, short ones whole).
set(repairs "")
if(NOT REPAIRS STREQUAL "-")
  string(REPLACE " " ";" repairs "${REPAIRS}")
endif()
foreach(repair IN LISTS repairs)
  string(FIND "${repair}" ":" colon)
  string(FIND "${repair}" ">" arrow REVERSE)
  math(EXPR from_start "${colon} + 1")
  math(EXPR from_length "${arrow} - ${from_start}")
  math(EXPR to_start "${arrow} + 1")
  string(SUBSTRING "${repair}" ${from_start} ${from_length} from)
  string(SUBSTRING "${repair}" ${to_start} -1 to)
  set(named "")
  foreach(text IN ITEMS "${from}" "${to}")
    string(LENGTH "${text}" length)
    if(length GREATER 60)
      set(named "")
      break()
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    list(APPEND named "\"${text}\"")
  endforeach()
  if(named)
    list(JOIN named " as " named)
    string(FIND "${build_report}" "repaired ${named} " at)
    if(at LESS 0)
      message(FATAL_ERROR "${NAME}: the tool did not take the repair ${repair} as it is: its "
                          "report says:\n${build_report}")
    endif()
  endif()
endforeach()
string(TIMESTAMP built "%s%f" UTC)
if(NOT report MATCHES "check: ok: ([0-9]+) words in 26 files")
  message(FATAL_ERROR "${NAME}: no verdict in the check's report:\n${report}")
endif()
set(entries ${CMAKE_MATCH_1})
set(source_note "")
set(checked ${built})
if(SOURCE_CHECK)
  check_pack_source("${SOURCE_CHECK}" "${work}" source_figures)
  string(TIMESTAMP checked "%s%f" UTC)
  math(EXPR check_ms "(${checked} - ${built}) / 1000")
  set(source_note "; held against its source (${source_figures}) in ${check_ms} ms")
endif()

# WordNet comes with its license, the other sources with their own
# information; Debian's record and the licenses' texts beside README.txt.
foreach(candidate LICENSE.txt INFO.txt)
  if(EXISTS "${words}/${candidate}")
    set(info_file ${candidate})
    break()
  endif()
endforeach()
if(NOT info_file)
  message(FATAL_ERROR "${NAME}: the tool wrote neither LICENSE.txt nor INFO.txt into ${words}")
endif()
file(GLOB license_files RELATIVE "${stage}" "${stage}/*.txt")
list(REMOVE_ITEM license_files README.txt)

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip "Wordquill-${NAME}"
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME}: cannot make ${zip}: ${error}")
endif()
string(TIMESTAMP zipped "%s%f" UTC)

# The ZIP holds all a user needs.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zip}" OUTPUT_VARIABLE listing)
set(wanted README.txt ${license_files} words/${info_file})
foreach(letter a b c d e f g h i j k l m n o p q r s t u v w x y z)
  list(APPEND wanted words/${letter}.txt)
endforeach()
foreach(file IN LISTS wanted)
  if(NOT listing MATCHES "(^|\n)Wordquill-${NAME}/${file}\n")
    message(FATAL_ERROR "${NAME}: ${zip} lacks ${file}; it holds:\n${listing}")
  endif()
endforeach()
# The files for users to read read right in Notepad: every line ending in CR
# LF, and ASCII unless it opens with the UTF-8 byte-order mark (Notepad would
# take other bytes for the ANSI code page).
function(check_windows_text file)
  # The bytes as they are (file(READ) as text would drop the CRs), each as
  # two hex digits and a space.
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  if(bytes MATCHES "(^|([1-9a-f][0-9a-f]|0[0-9a-ce-f]) )0a ")
    message(FATAL_ERROR "${file} has a line that does not end in CR LF")
  endif()
  if(NOT bytes MATCHES "^ef bb bf " AND bytes MATCHES "(^| )([89a-f][0-9a-f]|0[0-8bcef]|1[0-9a-f]|7f) ")
    message(FATAL_ERROR "${file} is not ASCII, yet has no UTF-8 byte-order mark")
  endif()
endfunction()
foreach(file README.txt ${license_files})
  check_windows_text("${stage}/${file}")
endforeach()

file(SIZE "${zip}" zip_bytes)
# The word files, and all that a user unpacks.
set(words_bytes 0)
set(unpacked_bytes 0)
file(GLOB_RECURSE pack_files "${stage}/*")
foreach(file IN LISTS pack_files)
  file(SIZE "${file}" bytes)
  math(EXPR unpacked_bytes "${unpacked_bytes} + ${bytes}")
  string(FIND "${file}" "${words}/" at)
  if(at EQUAL 0)
    math(EXPR words_bytes "${words_bytes} + ${bytes}")
  endif()
endforeach()
math(EXPR build_ms "(${built} - ${started}) / 1000")
math(EXPR zip_ms "(${zipped} - ${checked}) / 1000")
file(WRITE "${OUT}/${NAME}.figures"
     "set(PACK_ENTRIES ${entries})\nset(PACK_ZIP_BYTES ${zip_bytes})\n"
     "set(PACK_WORDS_BYTES ${words_bytes})\nset(PACK_UNPACKED_BYTES ${unpacked_bytes})\n"
     "set(PACK_BUILD_MS ${build_ms})\n"
     "set(PACK_ZIP_MS ${zip_ms})\n")
message(STATUS "${NAME}: ${entries} entries, code page ${CODE_PAGE}, ${words_bytes} bytes of "
               "word files, ${zip_bytes} bytes zipped; built and checked in ${build_ms} ms, "
               "zipped in ${zip_ms} ms${source_note}")
