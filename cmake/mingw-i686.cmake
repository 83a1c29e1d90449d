# Cross-compiles Wordquill for 32-bit Windows with Debian's MinGW-w64 i686
# toolchain. Programs built for the target run under 32-bit Wine through
# wine-run.sh, with a Wine prefix that belongs to this build folder.
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(WORDQUILL_MINGW i686-w64-mingw32)
# MinGW-w64's thread model, in the compilers' names: posix by default, for the
# tests, since GoogleTest needs std::mutex, which the win32 model of this GCC
# (12) lacks (its winpthread is linked in statically like the rest); win32
# for the programs users get (mingw-i686-win32.cmake), which are
# single-threaded: winpthread would bring GetTickCount64, which Windows XP
# lacks. Both compilers are Debian's g++-mingw-w64-i686.
if(NOT WORDQUILL_MINGW_THREADS)
  set(WORDQUILL_MINGW_THREADS posix)
endif()
set(CMAKE_C_COMPILER ${WORDQUILL_MINGW}-gcc-${WORDQUILL_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${WORDQUILL_MINGW}-g++-${WORDQUILL_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${WORDQUILL_MINGW}-windres)
set(CMAKE_AR ${WORDQUILL_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${WORDQUILL_MINGW}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${WORDQUILL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything static, so the programs need no DLL beyond those of Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under Wine, in a prefix inside the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${CMAKE_BINARY_DIR}/wine")
