# Tests the reader of the project's tables, table.cmake, as the build uses it
# (read_table) and as the shell scripts do (run as a script):
#   cmake -DOUT=DIR -P table_test.cmake
# writes its tables into DIR and fails with the first thing that is wrong.
cmake_minimum_required(VERSION 3.18)
set(reader "${CMAKE_CURRENT_LIST_DIR}/table.cmake")
include("${reader}")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

function(expect what actual wanted)
  if(NOT actual STREQUAL wanted)
    message(FATAL_ERROR "${what}: \"${actual}\", not \"${wanted}\"")
  endif()
endfunction()

# Runs the reader as a script on TABLE; sets status and output.
function(query table)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DTABLE=${table} ${ARGN} -P "${reader}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
  # CMake wraps its error messages' lines.
  string(REGEX REPLACE "\n +" " " error "${error}")
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(error "${error}" PARENT_SCOPE)
endfunction()

# A table with comments, an empty line, an empty field and a field with spaces.
set(good "${OUT}/good.tsv")
file(WRITE "${good}" "# a comment\n\nname\tcolour\tnote\n# another\n"
                     "pear\tgreen\t\nplum\tdark blue\tripe in August\n")
read_table("${good}" FRUIT fruits)
expect("names" "${fruits}" "pear;plum")
expect("fields" "${FRUIT_FIELDS}" "name;colour;note")
expect("plum's colour" "${FRUIT_plum_COLOUR}" "dark blue")
expect("plum's note" "${FRUIT_plum_NOTE}" "ripe in August")
expect("pear's note" "${FRUIT_pear_NOTE}" "")
expect("pear's name" "${FRUIT_pear_NAME}" "pear")

# The same rows with the fields after the name in another order, and one more:
# read alike.
set(grown "${OUT}/grown.tsv")
file(WRITE "${grown}" "name\tshape\tnote\tcolour\n"
                      "pear\ttapering\t\tgreen\nplum\tround\tripe in August\tdark blue\n")
read_table("${grown}" GROWN grown_names)
expect("names of the grown table" "${grown_names}" "pear;plum")
expect("plum's colour in the grown table" "${GROWN_plum_COLOUR}" "dark blue")
expect("plum's note in the grown table" "${GROWN_plum_NOTE}" "ripe in August")
expect("pear's shape in the grown table" "${GROWN_pear_SHAPE}" "tapering")

# As a script: one row's field, every row's field, and the failures.
query("${good}" -DFIELD=colour -DNAME=plum)
expect("the script's status" "${status}" "0")
expect("the script's plum colour" "${output}" "dark blue\n")
query("${good}" -DFIELD=note)
expect("the script's notes" "${output}" "\nripe in August\n")
query("${good}" -DFIELD=name)
expect("the script's names" "${output}" "pear\nplum\n")
query("${good}" -DFIELD=taste)
expect("a field the table lacks fails" "${status}" "1")
if(NOT error MATCHES "has no field \"taste\"; its fields: name, colour, note")
  message(FATAL_ERROR "a field the table lacks: ${error}")
endif()
query("${good}" -DFIELD=colour -DNAME=fig)
expect("a row the table lacks fails" "${status}" "1")
if(NOT error MATCHES "has no row named \"fig\"; its rows: pear, plum")
  message(FATAL_ERROR "a row the table lacks: ${error}")
endif()

# Tables the reader refuses, each with the message that says why (a list, so
# <semicolon> and <bracket> stand for the characters that would split it).
set(bad_tables
  "short row" "name\tcolour\npear\n" "2: 1 fields, where the header names 2"
  "long row" "name\tcolour\npear\tgreen\tripe\n" "2: 3 fields, where the header names 2"
  "the same name twice" "name\tcolour\npear\tgreen\npear\tyellow\n" "3: the name \"pear\" is not new"
  "an empty name" "name\tcolour\n\tgreen\n" "2: the name \"\" is not new"
  "the same field twice" "name\tname\npear\tpear\n" "1: the field name \"name\" is not new"
  "a field name in capitals" "Name\tcolour\npear\tgreen\n" "1: the field name \"Name\""
  "a semicolon" "name\tcolour\npear\tgreen<semicolon>yellow\n" "2: a field may not hold"
  "a bracket" "name\tcolour\npear\t<bracket>green\n" "2: a field may not hold"
  "no header" "# only a comment\n\n" "no line names the fields")
while(bad_tables)
  list(POP_FRONT bad_tables case text wanted)
  string(REPLACE " " "-" file "${case}")
  set(table "${OUT}/${file}.tsv")
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<bracket>" "[" text "${text}")
  file(WRITE "${table}" "${text}")
  query("${table}" -DFIELD=name)
  if(status EQUAL 0 OR NOT error MATCHES "${file}\\.tsv:?[^\n]*${wanted}")
    message(FATAL_ERROR "${case}: status ${status}, \"${output}\", not the error "
                        "\"${wanted}\":\n${error}")
  endif()
endwhile()
message(STATUS "table.cmake reads good tables by their fields' names and refuses bad ones")
