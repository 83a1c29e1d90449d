# Builds a real dictionary with the tool of this build and holds the words
# against the source with pack-source-check, natively and under the
# sanitizers (the packs themselves are built and checked by the Windows build,
# packaging/packs.cmake):
#   cmake -DTOOL=... -DCHECK=... -DOUT=DIR -DARGUMENTS="--dictd;FILE;..." -P check_real_pack.cmake
# Skipped where the source (the second argument) is not installed.
cmake_minimum_required(VERSION 3.18)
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
execute_process(COMMAND "${CHECK}" --report "${OUT}/build-report.txt" build ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pack-source-check ${arguments}:\n${report}")
endif()
message("${report}")
file(REMOVE_RECURSE "${OUT}")
