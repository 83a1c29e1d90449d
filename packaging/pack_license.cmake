# The license files of a dictionary pack, from Debian's record of its package
# (/usr/share/doc/PACKAGE/copyright), as a Windows user needs to receive them:
#   COPYRIGHT.txt   who holds the copyright of the dictionary, and under which
#                   license it may be used and shared;
#   LICENSE.txt...  the full text of each license it names that Debian keeps
#                   in /usr/share/common-licenses, such as GPL-2.txt.
# A copyright file in Debian's machine-readable format with a paragraph of
# the dictionary's own (FreeDict's packages share one file among all their
# dictionaries, "Files: eng-deu/*") gives its header, that paragraph and the
# texts of the licenses it names; any other, the whole file. Included by
# make_pack.cmake:
#   write_pack_license(PACKAGE DICTIONARY DIR FILES_VAR NAMES_VAR)
# writes them into DIR, sets FILES_VAR to the names of the files written and
# NAMES_VAR to the licenses as a sentence for the README ("" when the record
# names none in the machine-readable way); fails when a license named has no
# full text, in the record or in /usr/share/common-licenses.
include("${CMAKE_CURRENT_LIST_DIR}/pack_notes.cmake")
set(pack_common_licenses /usr/share/common-licenses)

# The paragraphs of a copyright file: PREFIX_COUNT, and PREFIX_<I> for each,
# its lines joined by \n, with hide_list_characters' stand-ins; blank lines
# separate them.
function(read_paragraphs file prefix)
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "${text}")
  hide_list_characters("${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n\n" text "${text}")
  string(REGEX REPLACE "\n\n+" ";" paragraphs "${text}")
  set(count 0)
  foreach(paragraph IN LISTS paragraphs)
    string(STRIP "${paragraph}" paragraph)
    if(paragraph STREQUAL "")
      continue()
    endif()
    set(${prefix}_${count} "${paragraph}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endforeach()
  set(${prefix}_COUNT ${count} PARENT_SCOPE)
endfunction()

# The license names of a "License:" field: "GPL-3+ and GFDL-1.2+" gives
# GPL-3+;GFDL-1.2+.
function(license_names field out)
  string(REGEX REPLACE "[ \t]+(and|or)[ \t]+" ";" names "${field}")
  string(REPLACE "," ";" names "${names}")
  list(TRANSFORM names STRIP)
  list(REMOVE_ITEM names "")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# A license name as a reader knows it: "GPL-2+" is "the GNU General Public
# License, version 2 or any later version".
function(license_title name out)
  string(TOUPPER "${name}" upper)
  set(title "\"${name}\"")
  if(upper MATCHES "^(L?GPL|GFDL|AGPL)-([0-9.]+)(\\+?)$")
    set(families GPL "GNU General Public License" LGPL "GNU Lesser General Public License"
                 GFDL "GNU Free Documentation License" AGPL "GNU Affero General Public License")
    list(FIND families ${CMAKE_MATCH_1} at)
    math(EXPR at "${at} + 1")
    list(GET families ${at} family)
    set(title "the ${family}, version ${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_3)
      string(APPEND title " or any later version")
    endif()
  elseif(upper MATCHES "^CC-BY(-SA)?-([0-9.]+)$")
    set(kind "Attribution")
    if(CMAKE_MATCH_1)
      set(kind "Attribution-ShareAlike")
    endif()
    set(title "the Creative Commons ${kind} ${CMAKE_MATCH_2} license")
  elseif(upper MATCHES "^WORDNET")
    set(title "the WordNet 3.0 license")
  endif()
  set(${out} "${title}" PARENT_SCOPE)
endfunction()

# A "License:" field as a sentence, each license with the file that holds its
# full text: "GPL-3+ and CC-BY-3.0" is "the GNU General Public License,
# version 3 or any later version (its full text: GPL-3.txt), and the Creative
# Commons Attribution 3.0 license (its full text: COPYRIGHT.txt)".
function(license_sentence field out)
  string(REGEX MATCHALL "[^ \t,]+" words "${field}")
  set(sentence "")
  foreach(word IN LISTS words)
    if(word STREQUAL "and")
      string(APPEND sentence ", and")
    elseif(word STREQUAL "or")
      string(APPEND sentence ", or at your choice")
    else()
      license_title("${word}" title)
      common_license("${word}" common)
      if(common)
        set(where "${common}.txt")
      else()
        set(where "COPYRIGHT.txt")
      endif()
      string(APPEND sentence " ${title} (its full text: ${where})")
    endif()
  endforeach()
  string(STRIP "${sentence}" sentence)
  set(${out} "${sentence}" PARENT_SCOPE)
endfunction()

# The file of /usr/share/common-licenses with the full text of a license,
# "" when Debian keeps none there: "GPL-2+" is GPL-2.
function(common_license name out)
  string(REGEX REPLACE "\\+$" "" base "${name}")
  string(TOUPPER "${base}" wanted)
  set(found "")
  file(GLOB candidates RELATIVE "${pack_common_licenses}" "${pack_common_licenses}/*")
  foreach(candidate IN LISTS candidates)
    string(TOUPPER "${candidate}" upper)
    if(upper STREQUAL wanted)
      set(found "${candidate}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# text as a Windows text file: CR LF line ends, and UTF-8 with a byte-order
# mark when it is not ASCII, so that Notepad reads it right (XP's included).
function(write_windows_text file text)
  string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
  if(text MATCHES "[^\t\r\n -~]")
    string(ASCII 239 187 191 mark)
    set(text "${mark}${text}")
  endif()
  file(WRITE "${file}" "${text}")
endfunction()

# Fails unless file reads right in Notepad as write_windows_text means it to:
# every line ending in CR LF, and ASCII unless it opens with the UTF-8
# byte-order mark (Notepad would take other bytes for the ANSI code page).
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

function(write_pack_license package dictionary dir files_var names_var)
  set(record "/usr/share/doc/${package}/copyright")
  if(NOT EXISTS "${record}")
    message(FATAL_ERROR "${dictionary}: no ${record}, Debian's copyright record of ${package}")
  endif()
  read_paragraphs("${record}" paragraph)
  math(EXPR last "${paragraph_COUNT} - 1")
  set(all "")
  foreach(i RANGE ${last})
    list(APPEND all ${i})
  endforeach()

  # The dictionary's own paragraph ("Files: eng-deu/*"), else the one of the
  # whole package ("Files: *"), in a machine-readable record.
  set(machine_readable FALSE)
  if(paragraph_0 MATCHES "^Format: [^\n]*copyright-format")
    set(machine_readable TRUE)
  endif()
  set(own "")
  set(whole "")
  if(machine_readable)
    foreach(i IN LISTS all)
      if(paragraph_${i} MATCHES "^Files:([^\n]*)")
        string(REGEX MATCHALL "[^ \t]+" patterns "${CMAKE_MATCH_1}")
        if("${dictionary}/*" IN_LIST patterns)
          set(own ${i})
        elseif("*" IN_LIST patterns)
          set(whole ${i})
        endif()
      endif()
    endforeach()
  endif()
  if(NOT own STREQUAL "")
    set(kept 0 ${own})
    set(searched ${own})
  else()
    set(kept ${all})
    set(searched ${all})
  endif()

  # Its license, as a sentence for the README, and the names of every license
  # the kept paragraphs name.
  set(sentence "")
  set(names "")
  if(machine_readable)
    foreach(i IN LISTS searched)
      if(paragraph_${i} MATCHES "(^|\n)License:[ \t]*([^\n]*)")
        set(field "${CMAKE_MATCH_2}")
        license_names("${field}" found)
        list(APPEND names ${found})
        if(i STREQUAL own OR i STREQUAL whole)
          license_sentence("${field}" sentence)
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
  endif()

  # The full text of each: Debian's own copy of the license, else the
  # record's (its text follows "License: NAME" there: the stand-alone
  # paragraph of it, kept, or the lines of the field itself).
  set(full_texts "")
  foreach(name IN LISTS names)
    string(TOUPPER "${name}" wanted)
    set(in_record FALSE)
    foreach(i IN LISTS all)
      if(paragraph_${i} MATCHES "(^|\n)License:[ \t]*([^\n]*)\n ")
        string(STRIP "${CMAKE_MATCH_2}" heading)
        string(TOUPPER "${heading}" heading)
        if(heading STREQUAL wanted)
          set(in_record TRUE)
          if(paragraph_${i} MATCHES "^License:")
            list(APPEND kept ${i})
          endif()
        endif()
      endif()
    endforeach()
    common_license("${name}" common)
    if(common)
      list(APPEND full_texts "${common}")
    elseif(NOT in_record)
      message(FATAL_ERROR "${dictionary}: ${record} names the license ${name}, whose full text "
                          "is neither in it nor in ${pack_common_licenses}")
    endif()
  endforeach()
  # A record in free form names Debian's copies by their paths.
  if(NOT machine_readable)
    file(READ "${record}" free_form)
    string(REGEX MATCHALL "${pack_common_licenses}/[A-Za-z0-9.+-]*[A-Za-z0-9+]" paths
           "${free_form}")
    foreach(path IN LISTS paths)
      get_filename_component(common "${path}" NAME)
      if(EXISTS "${pack_common_licenses}/${common}")
        list(APPEND full_texts "${common}")
        # "...either version 2 of the License, or (at your option) any later
        # version": GPL-2+.
        set(name "${common}")
        if(free_form MATCHES "any later version")
          set(name "${common}+")
        endif()
        if(NOT sentence)
          license_sentence("${name}" sentence)
        endif()
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES full_texts)
  list(REMOVE_DUPLICATES kept)
  list(SORT kept COMPARE NATURAL)

  set(files COPYRIGHT.txt)
  set(text "Debian's record of the copyright and license of this dictionary, from its\n")
  string(APPEND text "package ${package}: /usr/share/doc/${package}/copyright")
  if(NOT own STREQUAL "")
    string(APPEND text ",\nthe parts of it about this dictionary")
  endif()
  string(APPEND text ".\n")
  set(copies "")
  foreach(common IN LISTS full_texts)
    list(APPEND copies "${pack_common_licenses}/${common} is ${common}.txt")
    list(APPEND files "${common}.txt")
    file(READ "${pack_common_licenses}/${common}" license_text)
    write_windows_text("${dir}/${common}.txt" "${license_text}")
  endforeach()
  if(copies)
    list(JOIN copies ", " copies)
    string(APPEND text "Of the files it names, ${copies} beside this one.\n")
  endif()
  string(APPEND text "\n")
  foreach(i IN LISTS kept)
    show_list_characters("${paragraph_${i}}" paragraph)
    string(APPEND text "${paragraph}\n\n")
  endforeach()
  write_windows_text("${dir}/COPYRIGHT.txt" "${text}")
  show_list_characters("${sentence}" sentence)
  set(${files_var} "${files}" PARENT_SCOPE)
  set(${names_var} "${sentence}" PARENT_SCOPE)
endfunction()
