# Makes one dictionary pack of packs.tsv:
#   cmake -DTOOL=... -DTABLE=packs.tsv -DNAME=eng-rus -DOUT=DIR -DVERSION=1.0
#         [-DSOURCE_CHECK=...] -P make_pack.cmake
# TOOL is wordquill-words' command line, emulator first; SOURCE_CHECK, when
# given, pack-source-check's, which holds the words against the source after
# wordquill-words check (pack_source_check.cmake). The pack is staged in
# DIR/NAME/Wordquill-NAME (README.txt, and words/ with the 26 word files and
# the source's license or information file), which becomes
# DIR/Wordquill-VERSION-NAME.zip; DIR/NAME.figures holds its entries, sizes
# and build time for the README's table.
cmake_minimum_required(VERSION 3.18)
include("${CMAKE_CURRENT_LIST_DIR}/pack_table.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/pack_source_check.cmake")
read_packs("${TABLE}")
if(NOT NAME IN_LIST PACKS)
  message(FATAL_ERROR "no pack named \"${NAME}\" in ${TABLE}; there are: ${PACKS}")
endif()
foreach(field IN LISTS pack_fields)
  set(${field} "${PACK_${NAME}_${field}}")
endforeach()

set(source_file "${SOURCE}")
if(KIND STREQUAL "wordnet")
  set(source_file "${SOURCE}/index.noun")
endif()
if(NOT EXISTS "${source_file}")
  # The tests skip a pack on these first words.
  message(FATAL_ERROR "${NAME}: source not installed: no ${source_file}; install Debian's "
                      "${PACKAGE} (scripts/setup.sh does)")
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
  set(report "${report}" PARENT_SCOPE)
endfunction()

# The build's arguments and its report are kept for the check against the
# source (pack_source_check.cmake), which the tests run beside this step.
set(build_arguments --${KIND} "${SOURCE}" --out "${words}" --codepage ${CODE_PAGE})
string(REPLACE ";" "\n" arguments_text "${build_arguments}")
file(WRITE "${work}/build-arguments.txt" "${arguments_text}\n")
string(TIMESTAMP started "%s%f" UTC)
run_tool(build ${build_arguments})
string(REPLACE "\r\n" "\n" build_report "${report}")
file(WRITE "${work}/build-report.txt" "${build_report}")
run_tool(check "${words}")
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

# WordNet comes with its license, the other sources with their own information.
foreach(candidate LICENSE.txt INFO.txt)
  if(EXISTS "${words}/${candidate}")
    set(info_file ${candidate})
    break()
  endif()
endforeach()
if(NOT info_file)
  message(FATAL_ERROR "${NAME}: the tool wrote neither LICENSE.txt nor INFO.txt into ${words}")
endif()

# The README for users, with what this pack needs.
code_page_name(${CODE_PAGE} CODE_PAGE_NAME)
get_filename_component(source_name "${SOURCE}" NAME)
set(kind_names wordnet "the WordNet database" dictd "the dictd dictionary ${source_name}"
               stardict "the StarDict dictionary ${source_name}")
list(FIND kind_names ${KIND} at)
math(EXPR at "${at} + 1")
list(GET kind_names ${at} SOURCE_NAME)
if(CODE_PAGE EQUAL 1252)
  set(SETTING_NOTE "Most Windows in Western Europe and the Americas are set so already.")
else()
  set(SETTING_NOTE "Windows asks to be restarted after the change.")
endif()
set(TITLE "Wordquill dictionary: ${LANGUAGE}")
string(LENGTH "${TITLE}" length)
string(REPEAT "=" ${length} UNDERLINE)
set(ENTRIES ${entries})
set(INFO_FILE ${info_file})
configure_file("${CMAKE_CURRENT_LIST_DIR}/pack-README.txt" "${stage}/README.txt" @ONLY
               NEWLINE_STYLE WIN32)

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip "Wordquill-${NAME}"
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME}: cannot make ${zip}: ${error}")
endif()
string(TIMESTAMP zipped "%s%f" UTC)

# The ZIP holds all a user needs.
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zip}" OUTPUT_VARIABLE listing)
set(wanted README.txt words/${info_file})
foreach(letter a b c d e f g h i j k l m n o p q r s t u v w x y z)
  list(APPEND wanted words/${letter}.txt)
endforeach()
foreach(file IN LISTS wanted)
  if(NOT listing MATCHES "(^|\n)Wordquill-${NAME}/${file}\n")
    message(FATAL_ERROR "${NAME}: ${zip} lacks ${file}; it holds:\n${listing}")
  endif()
endforeach()

file(SIZE "${zip}" zip_bytes)
set(words_bytes 0)
file(GLOB word_files "${words}/*")
foreach(file IN LISTS word_files)
  file(SIZE "${file}" bytes)
  math(EXPR words_bytes "${words_bytes} + ${bytes}")
endforeach()
math(EXPR build_ms "(${built} - ${started}) / 1000")
math(EXPR zip_ms "(${zipped} - ${checked}) / 1000")
file(WRITE "${OUT}/${NAME}.figures"
     "set(PACK_ENTRIES ${entries})\nset(PACK_ZIP_BYTES ${zip_bytes})\n"
     "set(PACK_WORDS_BYTES ${words_bytes})\nset(PACK_BUILD_MS ${build_ms})\n"
     "set(PACK_ZIP_MS ${zip_ms})\n")
message(STATUS "${NAME}: ${entries} entries, code page ${CODE_PAGE}, ${words_bytes} bytes of "
               "word files, ${zip_bytes} bytes zipped; built and checked in ${build_ms} ms, "
               "zipped in ${zip_ms} ms${source_note}")
