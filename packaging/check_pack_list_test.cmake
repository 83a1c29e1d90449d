# The test of the list's test of its window packs: check_pack_list.cmake must
# refuse a list that marks a second pack of one code page for the window
# test, of headwords in their own letters or of one romanisation, and name
# both packs.
#   cmake -DTABLES=DIR -DOUT=DIR -P check_pack_list_test.cmake
# DIR holds packs.tsv and the tables it leans on.
cmake_minimum_required(VERSION 3.18)
file(READ "${TABLES}/packs.tsv" list)
set(problems "")
# Each case: the pack marked "window" besides its code page's, and the
# message that must name them.
set(both "are both the window test's pack of code page")
foreach(case "eng-fra;eng-fra and eng-deu ${both} 1252"
             "ell-lat;ell-lat and ell-eng ${both} 1253 and romanisation greek")
  list(GET case 0 pack)
  list(GET case 1 wanted)
  set(folder "${OUT}/${pack}")
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  foreach(table languages.tsv code_pages.tsv left_out.tsv)
    file(COPY "${TABLES}/${table}" DESTINATION "${folder}")
  endforeach()
  # The pack's test field, the sixth, becomes "window".
  string(REGEX REPLACE "\n(${pack}\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t)[^\t]*\t" "\n\\1window\t"
                       marked "${list}")
  if(marked STREQUAL list)
    string(APPEND problems "\n  ${pack}: no row of it to mark")
    continue()
  endif()
  file(WRITE "${folder}/packs.tsv" "${marked}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${folder}/packs.tsv -DOUT=${folder}/out
                          -P ${CMAKE_CURRENT_LIST_DIR}/check_pack_list.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  if(status EQUAL 0)
    string(APPEND problems "\n  ${pack} marked \"window\": the list was taken")
  else()
    string(FIND "${output}" "${wanted}" at)
    if(at LESS 0)
      string(APPEND problems
             "\n  ${pack} marked \"window\": refused without \"${wanted}\": ${output}")
    endif()
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "check_pack_list.cmake:${problems}")
endif()
message(STATUS "a second window pack of a code page, or of one and a romanisation, is refused")
