# wordquill_code_page_runs(NAME TARGET FILTER): the tests FILTER of TARGET
# run again under the locale of each code page whose letters beyond ASCII
# they try (the rest run under C.UTF-8, which gives 1252), so that the ANSI
# code page holds some of them: the tests NAME_1250, NAME_1251 and NAME_1253,
# each told the code page Windows must then give it.
function(wordquill_code_page_runs name target filter)
  foreach(case "pl_PL.UTF-8 1250" "ru_RU.UTF-8 1251" "el_GR.UTF-8 1253")
    separate_arguments(case)
    list(GET case 0 locale)
    list(GET case 1 code_page)
    add_test(NAME ${name}_${code_page} COMMAND ${target} --gtest_filter=${filter})
    set_tests_properties(${name}_${code_page} PROPERTIES
      TIMEOUT ${WORDQUILL_TEST_TIMEOUT} FAIL_REGULAR_EXPRESSION "Running 0 tests"
      ENVIRONMENT "WORDQUILL_LOCALE=${locale};WORDQUILL_TEST_WINDOWS_CODE_PAGE=${code_page}")
  endforeach()
endfunction()
