# Reads packs.tsv, the one list of the dictionary packs. Included by the build
# (packs.cmake, tests/windows) and by the scripts run from it (make_pack.cmake,
# pack_readme.cmake).
#
#   read_packs(TABLE)
# sets PACKS to the names in the table's order, and for each NAME
# PACK_<NAME>_LANGUAGE, _CODE_PAGE, _LOCALE, _WINDOWS_LANGUAGE, _KIND, _SOURCE
# _PACKAGE and _WORD: the fields of that name (cmake/table.cmake reads them by
# the table's header, so a field the packs do not use yet is no harm).
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/table.cmake")
set(pack_fields LANGUAGE CODE_PAGE LOCALE WINDOWS_LANGUAGE KIND SOURCE PACKAGE WORD)

# A macro, so that read_table's variables land in the caller's scope.
macro(read_packs table)
  read_table("${table}" PACK PACKS)
  check_packs("${table}")
endmacro()

# The table has every field the packs need, and names fit for a file name.
function(check_packs table)
  foreach(field IN LISTS pack_fields)
    string(TOLOWER "${field}" field)
    if(NOT field IN_LIST PACK_FIELDS)
      message(FATAL_ERROR "${table} has no field \"${field}\"; its fields: ${PACK_FIELDS}")
    endif()
  endforeach()
  foreach(name IN LISTS PACKS)
    if(NOT name MATCHES "^[a-z0-9-]+$")
      message(FATAL_ERROR "${table}: the pack name \"${name}\" is not a-z 0-9 -")
    endif()
  endforeach()
endfunction()

# What Windows calls each code page the packs use.
function(code_page_name code_page out)
  set(names 1250 "Central European" 1251 Cyrillic 1252 "Western European" 1253 Greek
            1254 Turkish)
  list(FIND names ${code_page} at)
  if(at LESS 0)
    message(FATAL_ERROR "no name for code page ${code_page}")
  endif()
  math(EXPR at "${at} + 1")
  list(GET names ${at} name)
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Where the tests build the packs (each a CTest fixture named pack_NAME), so
# that the Windows tests can run the program on them.
set(PACK_TEST_FOLDER "${CMAKE_BINARY_DIR}/packaging/pack-tests")
