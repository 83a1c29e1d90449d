# Fails unless PROGRAM can start on Windows XP SP3: its PE header asks for no
# later Windows (operating system and subsystem version 5.1 or lower, since
# XP's loader refuses a program whose subsystem version is above its own) and
# every function it imports is one that FUNCTIONS (windows_xp_functions.txt)
# lists. The import table is read from objdump's dump of the file.
#   cmake -DPROGRAM=... -DOBJDUMP=... -DFUNCTIONS=... -P windows_xp_imports.cmake
cmake_minimum_required(VERSION 3.18)
include("${CMAKE_CURRENT_LIST_DIR}/windows_xp_functions.cmake")
read_xp_functions("${FUNCTIONS}")
get_filename_component(program_name "${PROGRAM}" NAME)

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" RESULT_VARIABLE status
                OUTPUT_VARIABLE dump ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${error}")
endif()

# The versions the header asks for, as objdump names its fields.
set(problems "")
set(OSystem_name "operating system")
set(Subsystem_name "subsystem")
foreach(field OSystem Subsystem)
  if(NOT dump MATCHES "\nMajor${field}Version[ \t]+([0-9]+)\n")
    message(FATAL_ERROR "${program_name}: objdump shows no Major${field}Version")
  endif()
  set(major ${CMAKE_MATCH_1})
  if(NOT dump MATCHES "\nMinor${field}Version[ \t]+([0-9]+)\n")
    message(FATAL_ERROR "${program_name}: objdump shows no Minor${field}Version")
  endif()
  set(${field}_version ${major}.${CMAKE_MATCH_1})
  if(${field}_version VERSION_GREATER 5.1)
    string(APPEND problems
           "\n  its header asks for ${${field}_name} version ${${field}_version}, above XP's 5.1")
  endif()
endforeach()

# Functions a program imports only on first use are not in the import table
# read below, so there must be none.
if(NOT dump MATCHES "\nEntry d ([0-9a-fA-F]+) ([0-9a-fA-F]+) Delay Import Directory")
  message(FATAL_ERROR "${program_name}: objdump shows no entry for the delay import directory")
endif()
if(NOT CMAKE_MATCH_2 MATCHES "^0+$")
  string(APPEND problems "\n  it has a delay import directory, which this test does not read")
endif()

# The import table: a "DLL Name:" line for each DLL, then one line for each
# function, "<tab>vma<tab>hint name" (a function imported by ordinal shows
# "<none>" as its name). Semicolons and brackets would split CMake's lists.
string(REGEX REPLACE "[][;]" "_" dump "${dump}")
string(REGEX MATCHALL "[^\n]+" lines "${dump}")
set(dll "")
set(dlls "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^\tDLL Name: ([^ \t]+)$")
    string(TOLOWER "${CMAKE_MATCH_1}" dll)
    set(shown_${dll} "${CMAKE_MATCH_1}")
    list(APPEND dlls ${dll})
    set(count_${dll} 0)
  elseif(dll AND line MATCHES "^\t[0-9a-f]+\t +([0-9]+) +([^ \t]+)$")
    set(function "${CMAKE_MATCH_2}")
    if(function STREQUAL "<none>")
      set(function "ordinal ${CMAKE_MATCH_1}")
    endif()
    math(EXPR count "${count} + 1")
    math(EXPR count_${dll} "${count_${dll}} + 1")
    if(NOT "${dll}!${function}" IN_LIST XP_FUNCTIONS)
      string(APPEND problems "\n  it imports ${shown_${dll}} ${function}, which the list lacks")
    endif()
  elseif(NOT line MATCHES "^\t")
    # The next import descriptor, or the end of the import table.
    set(dll "")
  endif()
endforeach()
if(NOT "kernel32.dll" IN_LIST dlls OR count EQUAL 0)
  message(FATAL_ERROR "${program_name}: no imports of KERNEL32.dll found in objdump's dump; has "
                      "its form changed?\n${dump}")
endif()

set(per_dll "")
foreach(dll IN LISTS dlls)
  list(APPEND per_dll "${shown_${dll}} ${count_${dll}}")
endforeach()
list(JOIN per_dll ", " per_dll)
list(LENGTH dlls dll_count)
string(CONCAT summary "${program_name}: OS version ${OSystem_version}, subsystem version "
       "${Subsystem_version}; imports ${count} functions from ${dll_count} DLLs (${per_dll})")
if(problems)
  message(FATAL_ERROR "${summary}\n${program_name} is not shown to start on Windows XP SP3:"
                      "${problems}\nThe list is ${FUNCTIONS}; a function goes into it once it "
                      "is checked as the list says.")
endif()
message(STATUS "${summary}, all of them in Windows XP SP3")
