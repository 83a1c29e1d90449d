# Every pack of packaging/packs.tsv has rows in tests/packs/pack_expectations.tsv
# (what it must hold, which pack-source-check --expect holds it to), and that
# table names no other pack:
#   cmake -DTABLE=packs.tsv -DEXPECTATIONS=pack_expectations.tsv [-DDROP=PACK]
#         -P expectations_cover_packs.cmake
# DROP leaves that pack's rows out, as its test of a pack not stated does.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/pack_table.cmake)
read_packs("${TABLE}")
# Each row's first field, read without CMake's lists, which the rows'
# texts (brackets, semicolons) would confuse; the header's is "pack".
file(READ "${EXPECTATIONS}" text)
string(REGEX MATCHALL "\n[a-z0-9-]+\t" rows "\n${text}")
set(stated "")
foreach(row IN LISTS rows)
  string(STRIP "${row}" name)
  list(APPEND stated "${name}")
endforeach()
list(REMOVE_ITEM stated pack ${DROP})
list(REMOVE_DUPLICATES stated)
set(missing ${PACKS})
list(REMOVE_ITEM missing ${stated})
set(unknown ${stated})
list(REMOVE_ITEM unknown ${PACKS})
if(missing OR unknown)
  message(FATAL_ERROR "${EXPECTATIONS} states nothing of the packs: ${missing}; "
                      "it names packs that ${TABLE} lacks: ${unknown}")
endif()
list(LENGTH stated count)
message("every one of the ${count} packs has its expectations stated")
