# The project's tables (packaging/packs.tsv, fuzz/targets.tsv), read by the
# build, by the CMake scripts and, through this file run as a script, by the
# shell scripts: one reader, so that every reader sees a table alike.
#
# A table is a UTF-8 text file. Empty lines and lines that begin with # are
# comments; the first other line names the fields, and each line after it is
# one row; fields are separated by one tab. A row's first field is its name.
# Readers take a field by its name, never by its place, so that a table can
# gain fields without its readers changing.
#
#   include(cmake/table.cmake)
#   read_table(TABLE PREFIX NAMES)
# sets NAMES to the rows' names in the table's order, PREFIX_FIELDS to the
# field names as the header gives them, and for each row NAME and field F
# PREFIX_<NAME>_<F in upper case>.
#
#   cmake -DTABLE=FILE -DFIELD=F [-DNAME=ROW] -P cmake/table.cmake
# prints field F of the row ROW, or of every row, one a line; it fails when the
# table has no such field or row.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  # Before the function below, which keeps the policies it was defined under.
  cmake_minimum_required(VERSION 3.18)
endif()

function(read_table table prefix names_var)
  if(NOT EXISTS "${table}")
    message(FATAL_ERROR "no table ${table}")
  endif()
  file(STRINGS "${table}" lines ENCODING UTF-8)
  set(fields "")
  set(header_read FALSE)
  set(names "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    # CMake lists would split a field at ; or keep one whole across [ ].
    if(line MATCHES "[][;]")
      message(FATAL_ERROR "${table}:${number}: a field may not hold ; [ or ]: ${line}")
    endif()
    string(REPLACE "\t" ";" values "${line}")
    if(NOT header_read)
      foreach(field IN LISTS values)
        if(NOT field MATCHES "^[a-z][a-z0-9_]*$" OR field IN_LIST fields)
          message(FATAL_ERROR "${table}:${number}: the field name \"${field}\" is not new or "
                              "not a letter a-z, then a-z 0-9 _")
        endif()
        list(APPEND fields "${field}")
      endforeach()
      list(LENGTH fields field_count)
      set(header_read TRUE)
      continue()
    endif()
    list(LENGTH values count)
    if(NOT count EQUAL field_count)
      message(FATAL_ERROR "${table}:${number}: ${count} fields, where the header names "
                          "${field_count}: ${line}")
    endif()
    list(GET values 0 name)
    if(NOT name MATCHES "^[A-Za-z0-9_-]+$" OR name IN_LIST names)
      message(FATAL_ERROR "${table}:${number}: the name \"${name}\" is not new or not "
                          "A-Z a-z 0-9 _ -")
    endif()
    list(APPEND names "${name}")
    foreach(field value IN ZIP_LISTS fields values)
      string(TOUPPER "${field}" field)
      set(${prefix}_${name}_${field} "${value}" PARENT_SCOPE)
    endforeach()
  endforeach()
  if(NOT header_read)
    message(FATAL_ERROR "${table}: no line names the fields")
  endif()
  set(${prefix}_FIELDS "${fields}" PARENT_SCOPE)
  set(${names_var} "${names}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED TABLE OR NOT DEFINED FIELD)
    message(FATAL_ERROR "usage: cmake -DTABLE=FILE -DFIELD=F [-DNAME=ROW] -P table.cmake")
  endif()
  read_table("${TABLE}" row rows)
  list(JOIN row_FIELDS ", " fields)
  list(JOIN rows ", " names)
  if(NOT FIELD IN_LIST row_FIELDS)
    message(FATAL_ERROR "${TABLE} has no field \"${FIELD}\"; its fields: ${fields}")
  endif()
  if(DEFINED NAME)
    if(NOT NAME IN_LIST rows)
      message(FATAL_ERROR "${TABLE} has no row named \"${NAME}\"; its rows: ${names}")
    endif()
    set(rows "${NAME}")
  endif()
  string(TOUPPER "${FIELD}" field)
  set(text "")
  foreach(name IN LISTS rows)
    string(APPEND text "${row_${name}_${field}}\n")
  endforeach()
  # To standard output, where message() would write to standard error.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo_append "${text}")
endif()
