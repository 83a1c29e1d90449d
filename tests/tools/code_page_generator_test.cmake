# The generator of the code page tables on charmap folders it cannot make them
# from: it says why, naming the file, writes nothing and ends with the status
# that the test of the committed tables relies on (77: no charmaps, which that
# test takes as skipped; 1: a failure).
#   cmake -DGENERATOR=make-code-page-tables -DCHARMAPS=DIR -DOUT=DIR -P code_page_generator_test.cmake
# makes its folders in OUT and fails with the first case that goes wrong.
cmake_minimum_required(VERSION 3.18)

# Each case: its name; what its folder holds of the first charmap, IBM874.gz
# (none, or its first 100 bytes: gzip cut short); the generator's option (- for
# none); the status; and a part of the message.
set(cases
  "NoCharmapsToCompareWith|none|--compare|77|IBM874.gz: cannot be opened for reading"
  "NoCharmapsToMakeFrom|none|-|1|IBM874.gz: cannot be opened for reading"
  "ACharmapCutShort|cut|--compare|1|IBM874.gz: cannot be read: it is cut short inside its compressed data"
  "ACharmapCutShortToMakeFrom|cut|-|1|IBM874.gz: cannot be read: it is cut short inside its compressed data")

file(REMOVE_RECURSE "${OUT}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 holds)
  list(GET fields 2 option)
  list(GET fields 3 wanted_status)
  list(GET fields 4 wanted_message)
  set(folder "${OUT}/${name}")
  file(MAKE_DIRECTORY "${folder}/charmaps")
  if(holds STREQUAL "cut")
    execute_process(COMMAND head -c 100 "${CHARMAPS}/IBM874.gz"
                    OUTPUT_FILE "${folder}/charmaps/IBM874.gz" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "${name}: cannot cut ${CHARMAPS}/IBM874.gz short")
    endif()
  endif()
  set(command "${GENERATOR}")
  if(NOT option STREQUAL "-")
    list(APPEND command "${option}")
  endif()
  execute_process(COMMAND ${command} "${folder}/charmaps" "${folder}/tables.cpp"
                  RESULT_VARIABLE status ERROR_VARIABLE message)
  if(NOT status STREQUAL wanted_status)
    message(FATAL_ERROR "${name}: status ${status}, not ${wanted_status}: ${message}")
  endif()
  string(FIND "${message}" "${wanted_message}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: \"${message}\" does not say \"${wanted_message}\"")
  endif()
  if(EXISTS "${folder}/tables.cpp")
    message(FATAL_ERROR "${name}: wrote ${folder}/tables.cpp")
  endif()
endforeach()
