# Strips a copy of the program and fails when it is larger than MAX_BYTES.
#   cmake -DPROGRAM=... -DSTRIP=... -DSTRIPPED=... -DMAX_BYTES=... -P program_size.cmake
execute_process(COMMAND ${STRIP} -o ${STRIPPED} ${PROGRAM} RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "${STRIP} failed on ${PROGRAM}: ${stripped}")
endif()
file(SIZE ${STRIPPED} bytes)
message(STATUS "Wordquill.exe stripped: ${bytes} bytes (at most ${MAX_BYTES})")
if(bytes GREATER MAX_BYTES)
  message(FATAL_ERROR "the stripped program is ${bytes} bytes, more than ${MAX_BYTES}")
endif()
