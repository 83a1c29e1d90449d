# The test of the list of packs against its tables and against Debian:
#   cmake -DTABLE=packs.tsv -DOUT=DIR -P check_pack_list.cmake
#   - each pack's code page holds the letters of both its languages (and the
#     pack's own), as iconv converts them, and is the code page of one of
#     them; a UTF-8 pack is one whose languages' code pages each lack some of
#     those letters;
#   - each code page the packs use has a pack that the real window is
#     tested with ("window"), a dictd one, whose source the test reads;
#     none has two such packs of headwords in their own letters, nor two of
#     one romanisation;
#   - every FreeDict dictionary Debian has is a pack or left out
#     (left_out.tsv), none both, and the list names no package Debian lacks.
# Debian's dictionaries are apt's list of dict-freedict-* packages where apt
# has its package lists; else (a machine that has not run apt-get update) the
# ones installed in /usr/share/dictd, which scripts/setup.sh installs for the
# tests.
cmake_minimum_required(VERSION 3.18)
include("${CMAKE_CURRENT_LIST_DIR}/pack_table.cmake")
read_packs("${TABLE}")
get_filename_component(tables "${TABLE}" DIRECTORY)
read_table("${tables}/left_out.tsv" LEFT_OUT LEFT_OUT_NAMES)
file(MAKE_DIRECTORY "${OUT}")
find_program(ICONV iconv REQUIRED)
set(problems "")

# Whether the code page holds every letter of text, as iconv converts it.
function(holds code_page text out)
  set(${out} TRUE PARENT_SCOPE)
  if(code_page STREQUAL "utf-8" OR text STREQUAL "")
    return()
  endif()
  file(WRITE "${OUT}/letters.txt" "${text}")
  execute_process(COMMAND ${ICONV} -f UTF-8 -t ${CODE_PAGE_${code_page}_ICONV} "${OUT}/letters.txt"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(result TRUE)
  else()
    set(result FALSE)
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The letters a pack needs: its languages' and its own.
function(pack_letters name out)
  set(letters "")
  foreach(code IN LISTS PACK_${name}_LANGUAGES)
    if(NOT LANGUAGE_${code}_LETTERS STREQUAL "-")
      string(APPEND letters " ${LANGUAGE_${code}_LETTERS}")
    endif()
  endforeach()
  if(NOT PACK_${name}_LETTERS STREQUAL "-")
    string(APPEND letters " ${PACK_${name}_LETTERS}")
  endif()
  string(STRIP "${letters}" letters)
  set(${out} "${letters}" PARENT_SCOPE)
endfunction()

# The code page of each pack.
set(window_packs "")
foreach(name IN LISTS PACKS)
  set(code_page ${PACK_${name}_CODE_PAGE})
  pack_letters(${name} letters)
  set(own_code_pages "")
  foreach(code IN LISTS PACK_${name}_LANGUAGES)
    list(APPEND own_code_pages ${LANGUAGE_${code}_CODE_PAGE})
  endforeach()
  list(REMOVE_DUPLICATES own_code_pages)
  if(code_page STREQUAL "utf-8")
    foreach(own IN LISTS own_code_pages)
      holds(${own} "${letters}" held)
      if(held AND NOT own STREQUAL "utf-8")
        string(APPEND problems "\n  ${name} is UTF-8, but code page ${own} holds its letters ${letters}")
      endif()
    endforeach()
  else()
    if(NOT code_page IN_LIST own_code_pages)
      list(JOIN own_code_pages " and " own_code_pages)
      string(APPEND problems "\n  ${name} is in code page ${code_page}, which none of its "
                             "languages has (they have ${own_code_pages})")
    endif()
    holds(${code_page} "${letters}" held)
    if(NOT held)
      string(APPEND problems "\n  ${name} is in code page ${code_page}, which lacks some of "
                             "its letters ${letters}")
    endif()
  endif()
  if(PACK_${name}_TEST STREQUAL "window")
    # One of each code page for headwords in their own letters, and one of
    # each code page and romanisation for headwords in another script.
    set(romanisation ${PACK_${name}_ROMANISATION})
    set(kind "code page ${code_page}")
    if(NOT romanisation STREQUAL "-")
      string(APPEND kind " and romanisation ${romanisation}")
    endif()
    if(DEFINED window_${code_page}_${romanisation})
      string(APPEND problems "\n  ${name} and ${window_${code_page}_${romanisation}} are both the "
                             "window test's pack of ${kind}")
    endif()
    set(window_${code_page}_${romanisation} ${name})
    set(window_${code_page} ${name})
    if(NOT PACK_${name}_KIND STREQUAL "dictd")
      string(APPEND problems "\n  ${name} is a window test's pack, but not a dictd one")
    endif()
  endif()
endforeach()
set(code_pages_used "")
foreach(name IN LISTS PACKS)
  set(code_page ${PACK_${name}_CODE_PAGE})
  if(NOT DEFINED window_${code_page} AND NOT code_page IN_LIST code_pages_used)
    string(APPEND problems "\n  no pack of code page ${code_page} is the window test's "
                           "(test \"window\" in ${TABLE})")
  endif()
  list(APPEND code_pages_used ${code_page})
endforeach()

# Debian's FreeDict dictionaries against the packs and those left out.
execute_process(COMMAND apt-cache search --names-only "^dict-freedict-"
                RESULT_VARIABLE status OUTPUT_VARIABLE apt_list ERROR_QUIET)
string(REGEX MATCHALL "(^|\n)dict-freedict-[a-z0-9-]+" debian "${apt_list}")
list(TRANSFORM debian STRIP)
if(debian)
  set(compared "apt's list of Debian's packages")
else()
  file(GLOB installed RELATIVE /usr/share/dictd /usr/share/dictd/freedict-*.index)
  list(TRANSFORM installed REPLACE "^freedict-(.*)\\.index$" "dict-freedict-\\1")
  set(debian ${installed})
  set(compared "the dictionaries installed in /usr/share/dictd (apt has no list of packages)")
endif()
list(REMOVE_DUPLICATES debian)
set(packed "")
foreach(name IN LISTS PACKS)
  list(APPEND packed ${PACK_${name}_PACKAGE})
endforeach()
set(left "")
foreach(name IN LISTS LEFT_OUT_NAMES)
  list(APPEND left ${LEFT_OUT_${name}_PACKAGE})
  if(LEFT_OUT_${name}_PACKAGE IN_LIST packed)
    string(APPEND problems "\n  ${name} is both a pack and left out")
  endif()
  if(LEFT_OUT_${name}_REASON STREQUAL "-")
    string(APPEND problems "\n  ${name} is left out without a reason")
  endif()
endforeach()
foreach(package IN LISTS debian)
  if(NOT package IN_LIST packed AND NOT package IN_LIST left)
    string(APPEND problems "\n  Debian's ${package} is neither a pack nor left out "
                           "(add it to packs.tsv, or to left_out.tsv with the reason)")
  endif()
endforeach()
if(compared MATCHES "^apt")
  foreach(package IN LISTS packed left)
    if(package MATCHES "^dict-freedict-" AND NOT package IN_LIST debian)
      string(APPEND problems "\n  ${package} is not a package of Debian")
    endif()
  endforeach()
endif()

if(problems)
  message(FATAL_ERROR "the list of packs ${TABLE}:${problems}")
endif()
list(LENGTH PACKS pack_count)
list(LENGTH LEFT_OUT_NAMES left_count)
list(LENGTH debian debian_count)
message(STATUS "${pack_count} packs, each in a code page of its languages that holds their "
               "letters, or in UTF-8 where none does; one of each code page tested in the "
               "window; ${left_count} dictionaries left out; all ${debian_count} of ${compared} "
               "are one or the other")
