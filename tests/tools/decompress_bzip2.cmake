# Decompresses a bzip2 file for a test that reads it:
#   cmake -DSOURCE=FILE.bz2 -DOUT=FILE -P decompress_bzip2.cmake
# A SOURCE that is not there is no failure: the tests that read OUT skip.
cmake_minimum_required(VERSION 3.18)
file(REMOVE "${OUT}")
if(NOT EXISTS "${SOURCE}")
  message("${SOURCE} is not installed (Debian's unicode-data): the tests that read it skip")
  return()
endif()
find_program(BZIP2 bzip2)
if(NOT BZIP2)
  message(FATAL_ERROR "no bzip2 to decompress ${SOURCE} with (scripts/setup.sh installs it)")
endif()
execute_process(COMMAND "${BZIP2}" -dc "${SOURCE}" OUTPUT_FILE "${OUT}.part"
                RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "bzip2 cannot decompress ${SOURCE}: ${error}")
endif()
file(RENAME "${OUT}.part" "${OUT}")
