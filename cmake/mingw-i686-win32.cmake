# The MinGW-w64 i686 toolchain with the win32 thread model: no winpthread, so
# nothing beyond what Windows XP provides. The Windows build makes Wordquill.exe
# and wordquill-words.exe with it, in a build of their own (programs.cmake).
set(WORDQUILL_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)
