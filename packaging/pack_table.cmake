# Reads packs.tsv, the one list of the dictionary packs. Included by the build
# (packs.cmake) and by the scripts run from it (make_pack.cmake,
# pack_readme.cmake).
#
#   read_packs(TABLE)
# sets PACKS to the names in the table's order, and for each NAME
# PACK_<NAME>_LANGUAGE, _CODE_PAGE, _LOCALE, _WINDOWS_LANGUAGE, _KIND, _SOURCE
# _PACKAGE and _WORD.
set(pack_fields LANGUAGE CODE_PAGE LOCALE WINDOWS_LANGUAGE KIND SOURCE PACKAGE WORD)

function(read_packs table)
  file(STRINGS "${table}" lines ENCODING UTF-8)
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 9)
      message(FATAL_ERROR "${table}: a line with ${count} fields, not 9: ${line}")
    endif()
    list(POP_FRONT fields name)
    if(NOT name MATCHES "^[a-z0-9-]+$" OR name IN_LIST names)
      message(FATAL_ERROR "${table}: the name \"${name}\" is not new or not a-z 0-9 -")
    endif()
    list(APPEND names ${name})
    foreach(field IN LISTS pack_fields)
      list(POP_FRONT fields value)
      set(PACK_${name}_${field} "${value}" PARENT_SCOPE)
    endforeach()
  endforeach()
  set(PACKS ${names} PARENT_SCOPE)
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
