# The programs users get, Wordquill.exe and wordquill-words.exe, built apart
# from the tests: this source tree once more, configured with
# mingw-i686-win32.cmake and WORDQUILL_PROGRAMS_ONLY in programs/build of this
# build folder, writing both programs at the top of this one. The posix
# thread model of the tests' compiler would link winpthread into them, and
# its GetTickCount64 keeps a program from starting on Windows XP. The two
# models' code cannot be mixed in one program (their headers differ, the
# locking of std::shared_ptr among them), so the libraries the programs link
# are compiled once for the programs and once for the tests.
#
# Included by CMakeLists.txt. Sets WORDQUILL_PROGRAM and WORDQUILL_WORDS_PROGRAM,
# the two files, and WORDQUILL_PROGRAMS_INSTALL, the install script of their
# build; the targets Wordquill and wordquill-words build them.
include(ExternalProject)

set(WORDQUILL_PROGRAM ${CMAKE_BINARY_DIR}/Wordquill.exe)
set(WORDQUILL_WORDS_PROGRAM ${CMAKE_BINARY_DIR}/wordquill-words.exe)
set(programs_build ${CMAKE_BINARY_DIR}/programs/build)
set(WORDQUILL_PROGRAMS_INSTALL ${programs_build}/cmake_install.cmake)

ExternalProject_Add(win32_programs
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  PREFIX ${CMAKE_BINARY_DIR}/programs
  BINARY_DIR ${programs_build}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-i686-win32.cmake
             -DWORDQUILL_PROGRAMS_ONLY=ON -DWORDQUILL_PROGRAMS_DIR=${CMAKE_BINARY_DIR}
             -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DWORDQUILL_WERROR=${WORDQUILL_WERROR}
  # Its own build knows what is out of date, so it runs every time.
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${WORDQUILL_PROGRAM} ${WORDQUILL_WORDS_PROGRAM})

# The programs' own names, as targets that build them (cmake --build ...
# --target Wordquill).
foreach(program Wordquill wordquill-words)
  add_custom_target(${program})
  add_dependencies(${program} win32_programs)
endforeach()
