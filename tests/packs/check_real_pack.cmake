# Builds a real dictionary with the tool of this build and holds the words
# against the source with pack-source-check, natively and under the
# sanitizers (the packs themselves are built and checked by the Windows build,
# packaging/packs.cmake):
#   cmake -DTOOL=... -DCHECK=... -DOUT=DIR -DNAME=PACK -DARGUMENTS="--dictd;FILE;..."
#         -P check_real_pack.cmake
# PACK names the pack of packaging/packs.tsv whose expectations
# (pack_expectations.tsv) the words are held to. Skipped where the source
# (the second argument) is not installed.
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/pack_source_check.cmake)
list(GET ARGUMENTS 1 source)
if(NOT EXISTS "${source}")
  message("skipped: source not installed: no ${source}")
  return()
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
set(arguments ${ARGUMENTS} --out "${OUT}/words")
execute_process(COMMAND "${TOOL}" build ${arguments} RESULT_VARIABLE status
                OUTPUT_FILE "${OUT}/build-report.txt" ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wordquill-words build ${arguments} failed:\n${errors}")
endif()
# As the packs are checked: the arguments one a line beside the report.
string(REPLACE ";" "\n" arguments_text "${arguments}")
file(WRITE "${OUT}/build-arguments.txt" "${arguments_text}\n")
check_pack_source("${CHECK}" "${OUT}" figures "${NAME}")
message("pack-source-check: ${figures}")
file(REMOVE_RECURSE "${OUT}")
