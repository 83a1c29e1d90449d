# Reads windows_xp_functions.txt, the functions of Windows XP SP3 that the
# programs may import; included by the scripts of the tests that use it.
#
#   read_xp_functions(FILE)
# sets XP_FUNCTIONS to the entries as DLL!function, the DLL in lower case as
# Windows matches it (kernel32.dll!CloseHandle), and for each entry
# XP_SINCE_<entry> (2000 or XP) and XP_CHECKS_<entry> (header, msvcrt40,
# msvcr70); a line that is none of these fails with its number.
set(xp_versions 2000 XP)
set(xp_checks header msvcrt40 msvcr70)

function(read_xp_functions file)
  file(STRINGS "${file}" lines)
  set(entries "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#" OR line MATCHES "^[ \t]*$")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    if(count LESS 4)
      message(FATAL_ERROR "${file}:${number}: not \"DLL function since check...\": ${line}")
    endif()
    list(POP_FRONT fields dll name since)
    string(TOLOWER "${dll}" dll)
    if(NOT dll MATCHES "^[a-z0-9_]+\\.dll$" OR NOT name MATCHES "^[A-Za-z0-9_]+$")
      message(FATAL_ERROR "${file}:${number}: no DLL and function name in: ${line}")
    endif()
    if(NOT since IN_LIST xp_versions)
      list(JOIN xp_versions " and " versions)
      message(FATAL_ERROR "${file}:${number}: ${name} is said to come with Windows "
                          "\"${since}\"; only ${versions} are XP SP3 or earlier")
    endif()
    foreach(check IN LISTS fields)
      if(NOT check IN_LIST xp_checks)
        message(FATAL_ERROR "${file}:${number}: ${name}: no such check \"${check}\" "
                            "(there are: ${xp_checks})")
      endif()
    endforeach()
    set(entry "${dll}!${name}")
    if(entry IN_LIST entries)
      message(FATAL_ERROR "${file}:${number}: ${entry} is listed twice")
    endif()
    list(APPEND entries "${entry}")
    set(XP_SINCE_${entry} "${since}" PARENT_SCOPE)
    set(XP_CHECKS_${entry} "${fields}" PARENT_SCOPE)
  endforeach()
  if(NOT entries)
    message(FATAL_ERROR "${file} lists no function")
  endif()
  set(XP_FUNCTIONS "${entries}" PARENT_SCOPE)
endfunction()
