# The dictionary packs of packs.tsv, one ZIP each beside the program's own:
#   cmake --build build/windows --target packs
# writes build/windows/packs/Wordquill-VERSION-NAME.zip, all of them side by
# side (-j), and packs.md, the table of them all, with the totals (and
# pack_figures.tsv, the figures it is made from); the target
# pack-NAME makes one alone. Each is built by the packaged wordquill-words.exe
# under Wine, as the program's own ZIP is: the very tool and code-page
# conversion users get, needing no native build beside this one. The sources
# are Debian's packages: scripts/setup.sh packs installs every one.
include(${CMAKE_CURRENT_LIST_DIR}/pack_table.cmake)
set(pack_table ${CMAKE_CURRENT_LIST_DIR}/packs.tsv)
set(pack_tables ${pack_table} ${CMAKE_CURRENT_LIST_DIR}/languages.tsv
    ${CMAKE_CURRENT_LIST_DIR}/code_pages.tsv ${CMAKE_CURRENT_LIST_DIR}/left_out.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pack_tables})
read_packs(${pack_table})

# The tests build the packs that the tests of the window use, and those the
# list marks "build" (scripts/test.sh, and CI, run them; setup.sh installs
# their sources alone); ON builds every pack as a test, where its source is
# installed.
option(WORDQUILL_TEST_ALL_PACKS "Build and check every dictionary pack as a test" OFF)

set(packs_folder ${CMAKE_BINARY_DIR}/packs)
set(pack_scripts ${pack_tables} ${CMAKE_CURRENT_LIST_DIR}/pack_table.cmake
    ${PROJECT_SOURCE_DIR}/cmake/table.cmake ${CMAKE_CURRENT_LIST_DIR}/make_pack.cmake)
# words_tool, the tool's command line, comes from CMakeLists.txt; it travels
# as one argument.
string(REPLACE ";" "$<SEMICOLON>" tool_argument "${words_tool}")
set(make_pack ${CMAKE_COMMAND} -DTOOL=${tool_argument} -DTABLE=${pack_table}
    -DVERSION=${PROJECT_VERSION})
# pack-source-check (tests/packs), built for Windows with the tests and run
# under Wine as the tool is: each pack the target builds is held against its
# source before it is zipped, and each pack the tests build by a test of its
# own after it.
set(source_check ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:pack-source-check>)
string(REPLACE ";" "$<SEMICOLON>" source_check_argument "${source_check}")
set(pack_source_check ${PROJECT_SOURCE_DIR}/packaging/pack_source_check.cmake)
set(pack_expectations ${PROJECT_SOURCE_DIR}/tests/packs/pack_expectations.tsv)
set(pack_zips "")
foreach(name IN LISTS PACKS)
  set(zip ${packs_folder}/Wordquill-${PROJECT_VERSION}-${name}.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${make_pack} -DNAME=${name} -DOUT=${packs_folder}
            -DSOURCE_CHECK=${source_check_argument} -P ${CMAKE_CURRENT_LIST_DIR}/make_pack.cmake
    DEPENDS wordquill-words ${WORDQUILL_WORDS_PROGRAM} ${pack_scripts} pack-source-check
            ${pack_source_check} ${pack_expectations}
    COMMENT "Building the dictionary pack ${name}" VERBATIM)
  list(APPEND pack_zips ${zip})
  # One pack alone, as scripts/run.sh NAME builds it.
  add_custom_target(pack-${name} DEPENDS ${zip})

  # The same into a folder of the tests' own.
  if(NOT PACK_${name}_TEST STREQUAL "-" OR WORDQUILL_TEST_ALL_PACKS)
    add_test(NAME pack_${name}
             COMMAND ${make_pack} -DNAME=${name} -DOUT=${PACK_TEST_FOLDER}
                     -P ${CMAKE_CURRENT_LIST_DIR}/make_pack.cmake)
    # Skipped, not failed, where the source's Debian package is not installed.
    set_tests_properties(pack_${name} PROPERTIES TIMEOUT ${WORDQUILL_TEST_TIMEOUT}
                         FIXTURES_SETUP pack_${name} SKIP_REGULAR_EXPRESSION "source not installed")
    # That pack held against its source, under the UTF-8 locale the build ran
    # under (make_pack.cmake): the checker reads the repairs as UTF-8 too.
    add_test(NAME pack_source_${name}
             COMMAND ${CMAKE_COMMAND} -DSOURCE_CHECK=${source_check_argument}
                     -DWORK=${PACK_TEST_FOLDER}/${name} -P ${pack_source_check})
    set_tests_properties(pack_source_${name} PROPERTIES TIMEOUT ${WORDQUILL_TEST_TIMEOUT}
                         FIXTURES_REQUIRED pack_${name} SKIP_REGULAR_EXPRESSION "^skipped: "
                         ENVIRONMENT "WORDQUILL_LOCALE=${CODE_PAGE_utf-8_LOCALE}")
  endif()
endforeach()

# The table of the packs, docs/packs.md, by make-packs-doc
# (tools/wordquill-words/pack/make_packs_doc.cpp): from the tables and the
# figures of the packs (entries, sizes), which the packs target collects into
# packs/pack_figures.tsv beside packs/packs.md.
set(make_packs_doc ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:make-packs-doc>)
set(packs_figures ${packs_folder}/pack_figures.tsv)
add_custom_command(OUTPUT ${packs_folder}/packs.md ${packs_figures}
  COMMAND ${make_packs_doc} figures ${CMAKE_CURRENT_LIST_DIR} ${packs_folder} ${packs_figures}
  COMMAND ${make_packs_doc} doc ${CMAKE_CURRENT_LIST_DIR} ${packs_figures}
          ${packs_folder}/packs.md
  DEPENDS ${pack_zips} make-packs-doc ${pack_tables}
  COMMENT "Writing the table of the dictionary packs" VERBATIM)
add_custom_target(packs DEPENDS ${packs_folder}/packs.md)
# docs/packs.md and the figures it is made from (packaging/pack_figures.tsv)
# from the latest build of the packs; packs_doc remakes docs/packs.md from
# those committed figures alone, when only the tables changed. The test
# packs_doc_current (tests/tools) holds docs/packs.md whole to them.
set(packs_document ${PROJECT_SOURCE_DIR}/docs/packs.md)
add_custom_target(packs_readme
  COMMAND ${CMAKE_COMMAND} -E copy ${packs_figures} ${CMAKE_CURRENT_LIST_DIR}/pack_figures.tsv
  COMMAND ${make_packs_doc} doc ${CMAKE_CURRENT_LIST_DIR}
          ${CMAKE_CURRENT_LIST_DIR}/pack_figures.tsv ${packs_document}
  DEPENDS ${packs_folder}/packs.md VERBATIM)
add_custom_target(packs_doc
  COMMAND ${make_packs_doc} doc ${CMAKE_CURRENT_LIST_DIR}
          ${CMAKE_CURRENT_LIST_DIR}/pack_figures.tsv ${packs_document}
  DEPENDS make-packs-doc VERBATIM)

# The list against its tables and against Debian's FreeDict dictionaries.
add_test(NAME pack_list
         COMMAND ${CMAKE_COMMAND} -DTABLE=${pack_table}
                 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/pack-list-test
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_pack_list.cmake)
set_tests_properties(pack_list PROPERTIES TIMEOUT 60)
# That test refuses a second window pack of a code page, or of a code page
# and a romanisation.
add_test(NAME pack_list_window_packs
         COMMAND ${CMAKE_COMMAND} -DTABLES=${CMAKE_CURRENT_LIST_DIR}
                 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/pack-list-window-test
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_pack_list_test.cmake)
set_tests_properties(pack_list_window_packs PROPERTIES TIMEOUT 120)
