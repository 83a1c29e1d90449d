# Repeats the checks windows_xp_functions.txt names for each of its functions:
#   header    a C file that takes the address of each one compiles with
#             MinGW-w64's headers set for Windows XP SP3, under which the address
#             of GetTickCount64 (Vista) does not compile;
#   msvcrt40  MSVCRT40 (libmsvcrt40.a) exports it;
#   msvcr70   MSVCR70 (libmsvcr70.a) exports it.
#   cmake -DFUNCTIONS=... -DCC=... -DNM=... -DMSVCRT40=... -DMSVCR70=... -DWORK=DIR
#         -P windows_xp_function_list.cmake
cmake_minimum_required(VERSION 3.18)
include("${CMAKE_CURRENT_LIST_DIR}/windows_xp_functions.cmake")
read_xp_functions("${FUNCTIONS}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Windows XP SP3, as the headers' guards know it; and every header that
# declares a function of the list.
set(xp_definitions -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -DNTDDI_VERSION=0x05010300
                   -D__MSVCRT_VERSION__=0x700)
set(headers windows.h direct.h errno.h io.h locale.h math.h process.h signal.h stdio.h stdlib.h
            string.h sys/stat.h sys/utime.h time.h wchar.h wctype.h)
set(includes "")
foreach(header IN LISTS headers)
  string(APPEND includes "#include <${header}>\n")
endforeach()

# Compiles a C file that takes the addresses of NAMES; sets the variable
# named by OUT to the names the compiler found undeclared, or to "error: ..."
# when it failed otherwise.
function(compile_addresses file names out)
  set(source "${includes}")
  set(index 0)
  foreach(name IN LISTS names)
    string(APPEND source "void *const address_${index} = (void *)&${name};\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE "${WORK}/${file}" "${source}")
  # In the C locale, GCC quotes names with plain apostrophes.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
                          "${CC}" -fsyntax-only ${xp_definitions} "${WORK}/${file}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(undeclared "")
  if(NOT status EQUAL 0)
    string(REGEX MATCHALL "'[A-Za-z0-9_]+' undeclared" found "${output}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "'([A-Za-z0-9_]+)' undeclared" "\\1" name "${match}")
      list(APPEND undeclared ${name})
    endforeach()
    if(NOT undeclared)
      set(undeclared "error: ${CC} failed on ${WORK}/${file}:\n${output}")
    endif()
  endif()
  set(${out} "${undeclared}" PARENT_SCOPE)
endfunction()

# The functions an import library exports, from nm's "I __imp__name" (the
# 32-bit names carry a leading underscore).
function(exports library out)
  execute_process(COMMAND "${NM}" "${library}" RESULT_VARIABLE status OUTPUT_VARIABLE symbols
                  ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} ${library} failed: ${error}")
  endif()
  string(REGEX MATCHALL " I __imp__[A-Za-z0-9_]+" found "${symbols}")
  string(REPLACE " I __imp__" "" found "${found}")
  if(NOT found)
    message(FATAL_ERROR "${NM} shows no imports in ${library}")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
exports("${MSVCRT40}" msvcrt40_exports)
exports("${MSVCR70}" msvcr70_exports)

set(header_names "")
set(problems "")
foreach(entry IN LISTS XP_FUNCTIONS)
  string(REGEX REPLACE "^.*!" "" name "${entry}")
  foreach(check IN LISTS XP_CHECKS_${entry})
    if(check STREQUAL "header")
      list(APPEND header_names ${name})
      set(entry_of_${name} ${entry})
    elseif(NOT name IN_LIST ${check}_exports)
      string(APPEND problems "\n  ${entry}: not exported by ${check}")
    endif()
  endforeach()
endforeach()

compile_addresses(control.c GetTickCount64 control)
if(NOT control STREQUAL "GetTickCount64")
  message(FATAL_ERROR "the headers set for Windows XP declare GetTickCount64, which came with "
                      "Vista: they cannot tell XP's functions. ${control}")
endif()
compile_addresses(functions.c "${header_names}" undeclared)
if(undeclared MATCHES "^error: ")
  message(FATAL_ERROR "${undeclared}")
endif()
foreach(name IN LISTS undeclared)
  string(APPEND problems "\n  ${entry_of_${name}}: the headers do not declare it for Windows XP SP3")
endforeach()

list(LENGTH XP_FUNCTIONS count)
list(LENGTH header_names declared)
if(problems)
  message(FATAL_ERROR "${FUNCTIONS}: checks that fail:${problems}")
endif()
message(STATUS "${FUNCTIONS}: ${count} functions, ${declared} of them declared by the headers "
               "for Windows XP SP3, the others exported by the runtimes they name")
