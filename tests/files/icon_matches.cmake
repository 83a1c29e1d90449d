# Draws the icon with make_icon and fails unless it is byte for byte the
# committed res/wordquill.ico.
#   cmake -DMAKE_ICON=... -DCOMMITTED=... -DDRAWN=... -P icon_matches.cmake
execute_process(COMMAND ${MAKE_ICON} ${DRAWN} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "make_icon failed: ${drawn}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${DRAWN}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what make_icon draws (${DRAWN}); "
                      "draw it again with make_icon and commit it")
endif()
