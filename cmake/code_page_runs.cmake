# wordquill_code_page_runs(NAME TARGET FILTER CODE_PAGES page...): the tests
# FILTER of TARGET run again under the locale of each code page given (as
# code_pages.tsv names them: utf-8 for UTF-8) whose letters beyond ASCII they
# try (the rest run under C.UTF-8, which gives 1252), so that the ANSI code
# page holds some of them: the tests NAME_<code page>, each told the code
# page Windows must then give it. The locales and numbers are
# packaging/code_pages.tsv's.
include(${CMAKE_CURRENT_LIST_DIR}/table.cmake)

function(wordquill_code_page_runs name target filter)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "CODE_PAGES")
  if(NOT arg_CODE_PAGES OR arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "wordquill_code_page_runs(${name}): CODE_PAGES and the code pages, "
                        "nothing else, after the filter")
  endif()
  read_table(${PROJECT_SOURCE_DIR}/packaging/code_pages.tsv CODE_PAGE code_pages)
  foreach(code_page IN LISTS arg_CODE_PAGES)
    # A name the table lacks would run the tests under C.UTF-8, told no code page.
    if(NOT code_page IN_LIST code_pages)
      message(FATAL_ERROR "wordquill_code_page_runs(${name}): code_pages.tsv has no ${code_page}")
    endif()
    set(windows_code_page ${CODE_PAGE_${code_page}_WINDOWS_CODE_PAGE})
    add_test(NAME ${name}_${code_page} COMMAND ${target} --gtest_filter=${filter})
    set_tests_properties(${name}_${code_page} PROPERTIES
      TIMEOUT ${WORDQUILL_TEST_TIMEOUT} FAIL_REGULAR_EXPRESSION "Running 0 tests"
      ENVIRONMENT
        "WORDQUILL_LOCALE=${CODE_PAGE_${code_page}_LOCALE};WORDQUILL_TEST_WINDOWS_CODE_PAGE=${windows_code_page}")
  endforeach()
endfunction()
