# Builds one source with the native tool and with the Windows tool, and
# compares what they write, file by file and byte by byte, and what they
# report:
#   cmake -DNATIVE=TOOL -DWINDOWS=COMMAND -DKIND=dictd -DSOURCE=FILE -DCODE_PAGE=1250
#         -DOUT=DIR -P same_word_files.cmake
# WINDOWS is the Windows tool's command line, emulator first. Without a native
# tool (the Windows build run alone, without scripts/test.sh's native build)
# or without the source, the test skips.
cmake_minimum_required(VERSION 3.18)
if(NOT NATIVE OR NOT EXISTS "${NATIVE}")
  message("skipped: no native tool to compare with (scripts/test.sh builds it first and names "
          "it in WORDQUILL_NATIVE_WORDS_TOOL)")
  return()
endif()
if(NOT EXISTS "${SOURCE}")
  message("skipped: source not installed: no ${SOURCE}")
  return()
endif()

file(REMOVE_RECURSE "${OUT}")
set(native_command "${NATIVE}")
set(windows_command ${WINDOWS})
foreach(side native windows)
  file(MAKE_DIRECTORY "${OUT}/${side}")
  # The same relative --out for both, so that the reports name the same folder.
  execute_process(COMMAND ${${side}_command} build --${KIND} "${SOURCE}" --out words
                          --codepage ${CODE_PAGE}
                  WORKING_DIRECTORY "${OUT}/${side}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${side} tool failed on ${SOURCE}:\n${report}${errors}")
  endif()
  # Windows writes its line breaks and path separators its own way.
  string(REPLACE "\r" "" report "${report}")
  string(REPLACE "\\" "/" report "${report}")
  set(${side}_report "${report}")
  file(GLOB ${side}_files RELATIVE "${OUT}/${side}/words" "${OUT}/${side}/words/*")
endforeach()

if(NOT native_files STREQUAL windows_files)
  message(FATAL_ERROR "the tools write other files:\nnative: ${native_files}\n"
                      "windows: ${windows_files}")
endif()
list(LENGTH native_files count)
if(count LESS 26)
  message(FATAL_ERROR "only ${count} files written: ${native_files}")
endif()
set(different "")
foreach(name IN LISTS native_files)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/native/words/${name}"
                          "${OUT}/windows/words/${name}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND different ${name})
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "the tools write other bytes into ${different} (${OUT})")
endif()
if(NOT native_report STREQUAL windows_report)
  message(FATAL_ERROR "the tools report otherwise:\nnative:\n${native_report}\n"
                      "windows:\n${windows_report}")
endif()
message("${count} files alike, and the report:\n${native_report}")
file(REMOVE_RECURSE "${OUT}")
