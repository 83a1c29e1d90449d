# What a dictionary pack's README.txt says, made from the tables (read by
# pack_table.cmake) and from what the tool reported while building it.
# Included by make_pack.cmake; with_thousands by pack_readme.cmake too.

# Text from outside (a source's headwords, a copyright file, X-SAMPA) may hold
# the characters at which CMake's lists split, across which they join, or
# that escape the split (; [ ] \): they stand in for themselves as @@59@@
# @@91@@ @@93@@ @@92@@ while the text goes through lists, and come back once
# it is written.
function(hide_list_characters text out)
  string(REPLACE "\\" "@@92@@" text "${text}")
  string(REPLACE ";" "@@59@@" text "${text}")
  string(REPLACE "[" "@@91@@" text "${text}")
  string(REPLACE "]" "@@93@@" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(show_list_characters text out)
  string(REPLACE "@@59@@" ";" text "${text}")
  string(REPLACE "@@91@@" "[" text "${text}")
  string(REPLACE "@@93@@" "]" text "${text}")
  string(REPLACE "@@92@@" "\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# 1234567 as "1,234,567".
function(with_thousands number out)
  set(text "")
  while(number GREATER_EQUAL 1000)
    math(EXPR group "${number} % 1000")
    math(EXPR number "${number} / 1000")
    string(LENGTH "${group}" digits)
    if(digits LESS 3)
      math(EXPR zeros "3 - ${digits}")
      string(REPEAT "0" ${zeros} padding)
      set(group "${padding}${group}")
    endif()
    set(text ",${group}${text}")
  endwhile()
  set(${out} "${number}${text}" PARENT_SCOPE)
endfunction()

# text as lines of at most 76 columns, broken at spaces; the first line
# begins with first, the others with rest (such as "  - " and "    ").
function(wrap_text text first rest out)
  string(REGEX MATCHALL "[^ ]+" words "${text}")
  set(result "")
  set(line "${first}")
  set(line_is_empty TRUE)
  foreach(word IN LISTS words)
    # Measured as it is written, without hide_list_characters' stand-ins.
    show_list_characters("${line} ${word}" shown)
    string(LENGTH "${shown}" length)
    if(line_is_empty)
      set(line "${line}${word}")
      set(line_is_empty FALSE)
    elseif(length GREATER 76)
      string(APPEND result "${line}\n")
      set(line "${rest}${word}")
    else()
      set(line "${line} ${word}")
    endif()
  endforeach()
  set(${out} "${result}${line}" PARENT_SCOPE)
endfunction()

# Paragraphs (one list item each, so written without ";", and text from
# outside with hide_list_characters' stand-ins)
# wrapped and separated by empty lines; an item that begins with "- " is
# indented as a point of a list, and follows the item before it without an
# empty line.
function(wrap_paragraphs out)
  set(result "")
  foreach(paragraph IN LISTS ARGN)
    if(paragraph MATCHES "^- (.*)")
      wrap_text("${CMAKE_MATCH_1}" "  - " "    " wrapped)
      if(result)
        string(APPEND result "\n")
      endif()
    else()
      wrap_text("${paragraph}" "" "" wrapped)
      if(result)
        string(APPEND result "\n\n")
      endif()
    endif()
    string(APPEND result "${wrapped}")
  endforeach()
  show_list_characters("${result}" result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The number the build's report gives on the line that matches pattern, whose
# first group is the number; a report without such a line ends the build, as
# the README would tell the user something wrong.
function(report_count report pattern out)
  if(NOT report MATCHES "${pattern}")
    message(FATAL_ERROR "${NAME}: the build's report has no line \"${pattern}\":\n${report}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# "N", or "N of them" words: "1 headword", "2 headwords".
function(counted number one many out)
  with_thousands(${number} text)
  if(number EQUAL 1)
    set(${out} "${text} ${one}" PARENT_SCOPE)
  else()
    set(${out} "${text} ${many}" PARENT_SCOPE)
  endif()
endfunction()

# The languages' names joined: "English and Hindi".
function(language_names codes out)
  set(names "")
  foreach(code IN LISTS codes)
    list(APPEND names "${LANGUAGE_${code}_NAME}")
  endforeach()
  list(JOIN names " and " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# The section on the Windows setting the pack needs, as paragraphs.
function(setting_paragraphs name out)
  set(code_page ${PACK_${name}_CODE_PAGE})
  set(code_page_name "${CODE_PAGE_${code_page}_NAME}")
  set(paragraphs "")
  if(code_page STREQUAL "utf-8")
    language_names("${PACK_${name}_LANGUAGES}" names)
    if(NOT PACK_${name}_LETTERS STREQUAL "-")
      string(APPEND names " (${PACK_${name}_LETTERS})")
    endif()
    list(APPEND paragraphs
      "The word files are written in UTF-8, since no one Windows code page holds all the letters of ${names}. Wordquill shows them correctly only on Windows 10 (version 1903 or later) or Windows 11, with the box \"Beta: Use Unicode UTF-8 for worldwide language support\" ticked: it makes Windows run the programs that are not Unicode, such as Wordquill, in UTF-8. Windows asks to be restarted after the change. Windows XP, Vista, 7 and 8 have no such box: there the letters beyond A to Z show as other characters."
      "The box is for every program that is not Unicode: one that needs a code page of its own shows its letters wrong while the box is ticked. Untick it again to go back."
      "Where to find it: Control Panel, \"Clock and Region\", \"Region\", the \"Administrative\" tab, \"Change system locale...\". Or: Settings, \"Time & language\", \"Language & region\", \"Administrative language settings\", \"Change system locale...\". The setting \"Language for non-Unicode programs\" in the same window does not matter for this pack.")
  else()
    pack_setting_summary(${name} setting)
    set(others_named "${CODE_PAGE_${code_page}_OTHERS_NAMED}")
    if(NOT others_named STREQUAL "-")
      string(APPEND setting " (${others_named})")
    endif()
    if(code_page STREQUAL "1252")
      set(after "Most Windows in Western Europe and the Americas are set so already.")
    else()
      set(after "Windows asks to be restarted after the change.")
    endif()
    list(APPEND paragraphs
      "The word files are written in Windows code page ${code_page} (${code_page_name}). Wordquill shows their letters correctly only when Windows runs the programs that are not Unicode in that code page, that is when the setting \"Language for non-Unicode programs\" (the system locale) is ${setting}. ${after}"
      "On Windows 10 and 11, leave the box \"Beta: Use Unicode UTF-8 for worldwide language support\" below that setting unticked: ticked, it makes Windows run such programs in UTF-8 instead, whatever the language, and the letters beyond A to Z show wrong."
      "Where to find it: Control Panel, \"Clock and Region\" (or \"Region and Language\"), \"Region\", the \"Administrative\" tab, \"Change system locale...\". On Windows 10 and 11 also: Settings, \"Time & language\", \"Language & region\", \"Administrative language settings\". On Windows XP: Control Panel, \"Regional and Language Options\", the \"Advanced\" tab."
      "Under another setting the program works just the same, but the letters beyond A to Z show as other characters.")
  endif()
  set(notes "")
  foreach(code IN LISTS PACK_${name}_LANGUAGES)
    if(NOT LANGUAGE_${code}_NOTE STREQUAL "-")
      list(APPEND notes "- ${LANGUAGE_${code}_NAME}: ${LANGUAGE_${code}_NOTE}")
    endif()
  endforeach()
  if(notes)
    list(APPEND paragraphs "Of its languages:" ${notes})
  endif()
  set(${out} "${paragraphs}" PARENT_SCOPE)
endfunction()

# The section on typing words, from the build's report.
function(typing_paragraphs report out)
  set(paragraphs "Words are typed in lower case.")
  report_count("${report}" "wrote ([0-9]+) headwords under the base letter of their first letter"
               folded)
  if(folded GREATER 0)
    string(REGEX MATCH "base letter of their first letter[^\n]*, such as ([^\n]*)" examples
           "${report}")
    hide_list_characters("${CMAKE_MATCH_1}" examples)
    counted(${folded} "headword of this dictionary is typed so, and its meaning opens"
            "headwords of this dictionary are typed so, and the meaning of each opens" count)
    list(APPEND paragraphs
      "A word that begins with a letter with an accent or another mark is typed with the plain letter first, such as ${examples}: typing the marked letter itself gives \"No Result\". ${count} with the word as the dictionary spells it.")
  endif()
  report_count("${report}" "wrote ([0-9]+) headwords without their leading apostrophe" apostrophes)
  if(apostrophes GREATER 0)
    counted(${apostrophes} "headword" "headwords" count)
    list(APPEND paragraphs
      "A word that begins with an apostrophe is typed without it, such as \"neath\" for \"'neath\": ${count} of this dictionary.")
  endif()
  report_count("${report}"
               "wrote ([0-9]+) headwords with their typographic marks as a keyboard types them"
               marks)
  if(marks GREATER 0)
    # The first example alone: another may hold quotes, which the report escapes.
    string(REGEX MATCH "as a keyboard types them[^\n]*, such as (\"[^\"\n]*\" for \"[^\"\n]*\")"
           example "${report}")
    hide_list_characters("${CMAKE_MATCH_1}" example)
    counted(${marks} "headword of this dictionary is typed so, and its meaning opens"
            "headwords of this dictionary are typed so, and the meaning of each opens" count)
    set(sentence "A typographic mark in a word, which a keyboard does not type (a curly quote or apostrophe, a dash, an ellipsis), is typed as the keyboard's character for it")
    if(example)
      string(APPEND sentence ", such as ${example}")
    endif()
    list(APPEND paragraphs "${sentence}: typing the mark itself gives \"No Result\". ${count} with the word as the dictionary spells it.")
  endif()
  if(report MATCHES "gave ([0-9]+) irregular forms")
    counted(${CMAKE_MATCH_1} "irregular form" "irregular forms" count)
    list(APPEND paragraphs
      "${count} of English words from WordNet's lists have entries of their own where the dictionary has none: \"went\" says \"form of the verb go\" and shows the meaning of \"go\".")
  endif()
  report_count("${report}" "skipped ([0-9]+) headwords that do not begin with a to z" skipped)
  if(skipped GREATER 0)
    string(REGEX MATCH "skipped [0-9]+ headwords that do not begin with a to z, such as ([^\n]*)"
           examples "${report}")
    hide_list_characters("${CMAKE_MATCH_1}" examples)
    counted(${skipped} "headword begins" "headwords begin" count)
    set(sentence "${count} with neither a letter a to z nor one with marks")
    if(examples)
      string(APPEND sentence ", such as ${examples}")
    endif()
    if(skipped EQUAL 1)
      string(APPEND sentence ": it cannot be typed, so it is not in the pack.")
    else()
      string(APPEND sentence ": they cannot be typed, so they are not in the pack.")
    endif()
    list(APPEND paragraphs "${sentence}")
  endif()
  set(${out} "${paragraphs}" PARENT_SCOPE)
endfunction()

# The section on what the code page made of the source's text.
function(text_paragraphs name report out)
  set(code_page ${PACK_${name}_CODE_PAGE})
  set(points "")
  if(code_page STREQUAL "utf-8")
    set(paragraphs
        "The word files keep the dictionary's text in UTF-8 as it comes, every character and pronunciation included.")
  else()
    set(paragraphs
        "The dictionary comes in Unicode (UTF-8), and its word files are in code page ${code_page}, which lacks some of its characters:")
    report_count("${report}" "wrote ([0-9]+) characters that [^\n]* as their base letters" base)
    report_count("${report}" "wrote ([0-9]+) characters as \"[?]\"" marks)
    report_count("${report}" "wrote ([0-9]+) pronunciations in X-SAMPA" pronunciations)
    report_count("${report}" "wrote ([0-9]+) bytes as \"[?]\" that are not UTF-8" invalid)
    if(base GREATER 0)
      counted(${base} "character is written as its base letters"
              "characters are written as their base letters" count)
      list(APPEND points
        "- ${count}: a letter with a mark as the plain letter, a curly quote as a straight one.")
    endif()
    if(marks GREATER 0)
      counted(${marks} "character" "characters" count)
      list(APPEND points "- ${count} that have no base letters are written as \"?\".")
    endif()
    if(pronunciations GREATER 0)
      counted(${pronunciations} "pronunciation is" "pronunciations are" count)
      list(APPEND points
        "- ${count} written in X-SAMPA, since the code page cannot hold their symbols of the International Phonetic Alphabet (see \"Pronunciations\" below).")
    endif()
    if(invalid GREATER 0)
      counted(${invalid} "byte" "bytes" count)
      list(APPEND points "- ${count} of the source that are not UTF-8 are written as \"?\".")
    endif()
    if(NOT points)
      set(paragraphs
          "The dictionary comes in Unicode (UTF-8), and code page ${code_page} holds every character of it: its text is as it comes.")
    endif()
  endif()
  # The source's own faults that the build mended first.
  string(REGEX MATCHALL "repaired \"[^\n]*\" as \"[^\n]*\" [0-9]+ times" repairs "${report}")
  if(repairs)
    set(total 0)
    set(named "")
    foreach(repair IN LISTS repairs)
      string(REGEX MATCH "^repaired (\"[^\n]*\") as (\"[^\n]*\") ([0-9]+) times" repair "${repair}")
      math(EXPR total "${total} + ${CMAKE_MATCH_3}")
      list(LENGTH named count)
      if(count LESS 3 AND CMAKE_MATCH_3 GREATER 0)
        hide_list_characters("${CMAKE_MATCH_1} as ${CMAKE_MATCH_2}" example)
        list(APPEND named "${example}")
      endif()
    endforeach()
    if(total GREATER 0)
      list(JOIN named ", " named)
      counted(${total} "fault" "faults" count)
      list(APPEND points
        "- ${count} of the source's own text, mended before anything else, such as ${named}.")
    endif()
  endif()
  report_count("${report}" "replaced ([0-9]+) \"#\"" hashes)
  if(hashes GREATER 0)
    counted(${hashes} "\"#\" is" "\"#\" are" count)
    list(APPEND points "- ${count} written \"No.\": a word file cannot hold one.")
    if(paragraphs MATCHES "as it comes")
      list(APPEND paragraphs "But:")
    endif()
  endif()
  list(APPEND paragraphs ${points})
  set(${out} "${paragraphs}" PARENT_SCOPE)
endfunction()

# The section on the source and its license.
function(license_paragraphs info_file license_files license_sentence out)
  if(info_file STREQUAL "LICENSE.txt")
    set(info "words\\LICENSE.txt is the license the dictionary comes with.")
  else()
    set(info
        "words\\INFO.txt is the dictionary's own description of itself: its authors, its edition, its sources.")
  endif()
  set(record "COPYRIGHT.txt is Debian's record of who holds the dictionary's copyright and of its license")
  if(license_sentence)
    string(APPEND record ": ${license_sentence}.")
  else()
    list(REMOVE_ITEM license_files COPYRIGHT.txt)
    list(JOIN license_files " and " files)
    string(APPEND record ". The full text of the license it names is in ${files}.")
  endif()
  set(${out} "${info}"
      "${record} Keep these files with the word files, and pass them on with every copy."
      PARENT_SCOPE)
endfunction()

# The section on pronunciations, with the key to the X-SAMPA symbols the
# build wrote (key_file, one "symbol TAB IPA TAB name" a line), or "" when it
# wrote none.
function(pronunciation_section name key_file out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS "${key_file}")
    return()
  endif()
  file(READ "${key_file}" lines)
  hide_list_characters("${lines}" lines)
  string(STRIP "${lines}" lines)
  if(lines STREQUAL "")
    return()
  endif()
  string(REPLACE "\n" ";" lines "${lines}")
  set(code_page ${PACK_${name}_CODE_PAGE})
  wrap_paragraphs(text
    "The pronunciations stand between slashes after a headword. Those that code page ${code_page} cannot hold whole, in the symbols of the International Phonetic Alphabet, are written in X-SAMPA, which spells each symbol with letters and signs of ASCII: \"S\" for \"ʃ\", \"@\" for \"ə\", \"{\" for \"æ\". The symbols of this dictionary's pronunciations:")
  set(key "  X-SAMPA  IPA  name")
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 3)
      message(FATAL_ERROR "${NAME}: ${key_file} has a line that is not symbol, IPA and name: ${line}")
    endif()
    list(GET fields 0 symbol)
    list(GET fields 1 ipa)
    list(GET fields 2 description)
    show_list_characters("${symbol}" shown)
    string(LENGTH "${shown}" length)
    set(padding "")
    if(length LESS 9)
      math(EXPR spaces "9 - ${length}")
      string(REPEAT " " ${spaces} padding)
    endif()
    string(APPEND key "\n  ${symbol}${padding}${ipa}    ${description}")
  endforeach()
  show_list_characters("${key}" key)
  set(${out} "\n\n\nPronunciations\n--------------\n\n${text}\n\n${key}" PARENT_SCOPE)
endfunction()
