# Reads the list of the dictionary packs (packs.tsv) with the tables it leans
# on, the languages (languages.tsv) and the code pages (code_pages.tsv), all
# three from the list's folder. Included by the build (packs.cmake,
# tests/windows) and by the scripts run from it (make_pack.cmake,
# check_pack_list.cmake). wordquill-words has languages.tsv and
# code_pages.tsv compiled in (tools/wordquill-words/pack/), and the table of
# the packs is its make-packs-doc's.
#
#   read_packs(TABLE)
# sets PACKS to the pack names in the list's order and, for each pack NAME and
# field F of the list, PACK_<NAME>_<F in upper case>; LANGUAGES and
# LANGUAGE_<CODE>_<F> for the languages; CODE_PAGES and CODE_PAGE_<CP>_<F>
# for the code pages (cmake/table.cmake reads each by its header, so a table
# can gain fields). It also sets, for each pack, what follows from those:
#   PACK_<NAME>_LANGUAGES  its one or two language codes
#   PACK_<NAME>_TITLE      its name in the READMEs ("English-German")
#   PACK_<NAME>_LOCALE     the locale Wine runs the program under for it
#   PACK_<NAME>_SETTING    the Windows languages whose setting gives its code
#                          page, its own languages first ("-": none of them)
#   PACK_<NAME>_BUILD_OPTIONS  wordquill-words build's options for it beyond
#                          the source and --out: its code page, its repairs,
#                          its romanisation, and WordNet's irregular forms for
#                          English headwords
# and fails on a row that names a language, code page, kind or test that the
# tables do not know.
#
#   cmake -DFIELD=F [-DNAME=PACK] -P packaging/pack_table.cmake
# prints field F (any of the above, in lower case) of the pack PACK, or of
# every pack, one a line, for the scripts.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.18)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/table.cmake")
set(pack_fields FROM TO CODE_PAGE WORD TEST LETTERS REPAIRS KIND SOURCE PACKAGE TITLE ROMANISATION)
set(pack_derived_fields LANGUAGES LOCALE SETTING BUILD_OPTIONS)
set(language_fields NAME CODE_PAGE LOCALE WINDOWS_LANGUAGE LETTERS NOTE)
set(code_page_fields NAME WINDOWS_CODE_PAGE ICONV LOCALE OTHERS OTHERS_NAMED)
set(pack_kinds wordnet dictd stardict)
set(pack_tests window build -)

# A macro, so that read_table's variables land in the caller's scope.
macro(read_packs table)
  get_filename_component(pack_tables_dir "${table}" DIRECTORY)
  read_table("${pack_tables_dir}/code_pages.tsv" CODE_PAGE CODE_PAGES)
  require_fields("${pack_tables_dir}/code_pages.tsv" "${CODE_PAGE_FIELDS}" ${code_page_fields})
  read_table("${pack_tables_dir}/languages.tsv" LANGUAGE LANGUAGES)
  require_fields("${pack_tables_dir}/languages.tsv" "${LANGUAGE_FIELDS}" ${language_fields})
  read_table("${table}" PACK PACKS)
  require_fields("${table}" "${PACK_FIELDS}" ${pack_fields})
  check_languages("${pack_tables_dir}/languages.tsv")
  foreach(pack_name IN LISTS PACKS)
    check_pack("${table}" ${pack_name})
    derive_pack(${pack_name})
  endforeach()
endmacro()

function(require_fields table have)
  foreach(field IN LISTS ARGN)
    string(TOLOWER "${field}" field)
    if(NOT field IN_LIST have)
      message(FATAL_ERROR "${table} has no field \"${field}\"; its fields: ${have}")
    endif()
  endforeach()
endfunction()

function(check_languages table)
  foreach(code IN LISTS LANGUAGES)
    if(NOT LANGUAGE_${code}_CODE_PAGE IN_LIST CODE_PAGES)
      message(FATAL_ERROR "${table}: ${code} has the code page \"${LANGUAGE_${code}_CODE_PAGE}\", "
                          "which code_pages.tsv lacks")
    endif()
  endforeach()
endfunction()

function(check_pack table name)
  if(NOT name MATCHES "^[a-z0-9-]+$")
    message(FATAL_ERROR "${table}: the pack name \"${name}\" is not a-z 0-9 -")
  endif()
  set(to "${PACK_${name}_TO}")
  foreach(code ${PACK_${name}_FROM} ${to})
    if(NOT code IN_LIST LANGUAGES AND NOT (code STREQUAL "-" AND code STREQUAL to))
      message(FATAL_ERROR "${table}: ${name} names the language \"${code}\", which "
                          "languages.tsv lacks")
    endif()
  endforeach()
  if(to STREQUAL "-" AND PACK_${name}_TITLE STREQUAL "-")
    message(FATAL_ERROR "${table}: ${name} has one language, so it needs a title")
  endif()
  foreach(check "CODE_PAGE;CODE_PAGES" "KIND;pack_kinds" "TEST;pack_tests")
    list(GET check 0 field)
    list(GET check 1 known)
    if(NOT PACK_${name}_${field} IN_LIST ${known})
      string(TOLOWER "${field}" field)
      message(FATAL_ERROR "${table}: ${name} has the ${field} \"${PACK_${name}_${field}}\"; "
                          "there are: ${${known}}")
    endif()
  endforeach()
endfunction()

# A pack's languages, those other than English first: a pack's user is
# more likely to need the setting of the language that is not English.
function(languages_by_need languages out)
  set(ordered "")
  foreach(code IN LISTS languages)
    if(NOT code STREQUAL "eng")
      list(APPEND ordered ${code})
    endif()
  endforeach()
  if("eng" IN_LIST languages)
    list(APPEND ordered eng)
  endif()
  set(${out} "${ordered}" PARENT_SCOPE)
endfunction()

function(derive_pack name)
  set(languages ${PACK_${name}_FROM})
  if(NOT PACK_${name}_TO STREQUAL "-")
    list(APPEND languages ${PACK_${name}_TO})
  endif()
  set(PACK_${name}_LANGUAGES "${languages}" PARENT_SCOPE)
  if(PACK_${name}_TITLE STREQUAL "-")
    list(TRANSFORM languages PREPEND LANGUAGE_ OUTPUT_VARIABLE variables)
    list(TRANSFORM variables APPEND _NAME)
    set(names "")
    foreach(variable IN LISTS variables)
      list(APPEND names "${${variable}}")
    endforeach()
    list(JOIN names "-" title)
    set(PACK_${name}_TITLE "${title}" PARENT_SCOPE)
  endif()
  # The locale and the setting of the pack's own languages that have its code
  # page; a UTF-8 pack's come from its code page alone.
  set(code_page ${PACK_${name}_CODE_PAGE})
  set(locale "")
  set(setting "")
  if(NOT code_page STREQUAL "utf-8")
    languages_by_need("${languages}" ordered)
    foreach(code IN LISTS ordered)
      if(LANGUAGE_${code}_CODE_PAGE STREQUAL code_page)
        if(NOT locale AND NOT LANGUAGE_${code}_LOCALE STREQUAL "-")
          set(locale ${LANGUAGE_${code}_LOCALE})
        endif()
        if(NOT LANGUAGE_${code}_WINDOWS_LANGUAGE STREQUAL "-")
          list(APPEND setting "${LANGUAGE_${code}_WINDOWS_LANGUAGE}")
        endif()
      endif()
    endforeach()
  endif()
  if(NOT locale)
    set(locale ${CODE_PAGE_${code_page}_LOCALE})
  endif()
  if(NOT setting)
    set(setting "-")
  endif()
  # Kurmanji and Turkish both ask for Turkish (Turkey).
  list(REMOVE_DUPLICATES setting)
  list(JOIN setting " or " setting)
  set(PACK_${name}_LOCALE "${locale}" PARENT_SCOPE)
  set(PACK_${name}_SETTING "${setting}" PARENT_SCOPE)
  # The source's own faults mended, and the irregular forms of WordNet's
  # exception lists for English headwords (WordNet itself files its own).
  set(options --codepage ${code_page})
  if(NOT PACK_${name}_REPAIRS STREQUAL "-")
    string(REPLACE " " ";" repairs "${PACK_${name}_REPAIRS}")
    foreach(repair IN LISTS repairs)
      list(APPEND options --repair "${repair}")
    endforeach()
  endif()
  if(NOT PACK_${name}_ROMANISATION STREQUAL "-")
    list(APPEND options --romanise ${PACK_${name}_ROMANISATION})
  endif()
  if(PACK_${name}_FROM STREQUAL "eng" AND NOT PACK_${name}_KIND STREQUAL "wordnet")
    list(APPEND options --irregular-forms "${PACK_wordnet_SOURCE}")
  endif()
  set(PACK_${name}_BUILD_OPTIONS "${options}" PARENT_SCOPE)
endfunction()

# Where the tests build the packs (each a CTest fixture named pack_NAME), so
# that the Windows tests can run the program on them.
set(PACK_TEST_FOLDER "${CMAKE_BINARY_DIR}/packaging/pack-tests")

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED FIELD)
    message(FATAL_ERROR "usage: cmake -DFIELD=F [-DNAME=PACK] -P pack_table.cmake")
  endif()
  read_packs("${CMAKE_CURRENT_LIST_DIR}/packs.tsv")
  string(TOUPPER "${FIELD}" field)
  if(NOT field IN_LIST pack_fields AND NOT field IN_LIST pack_derived_fields AND
     NOT field STREQUAL "NAME")
    string(TOLOWER "${pack_fields};${pack_derived_fields}" fields)
    list(JOIN fields ", " fields)
    message(FATAL_ERROR "a pack has no field \"${FIELD}\"; its fields: name, ${fields}")
  endif()
  set(names ${PACKS})
  if(DEFINED NAME)
    if(NOT NAME IN_LIST PACKS)
      list(JOIN PACKS ", " all)
      message(FATAL_ERROR "no pack named \"${NAME}\"; there are: ${all}")
    endif()
    set(names ${NAME})
  endif()
  set(text "")
  foreach(name IN LISTS names)
    if(field STREQUAL "NAME")
      string(APPEND text "${name}\n")
    else()
      string(APPEND text "${PACK_${name}_${field}}\n")
    endif()
  endforeach()
  # To standard output, where message() would write to standard error.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo_append "${text}")
endif()
