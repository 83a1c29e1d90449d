# The test of the release ZIP: makes it with CPack into its own folder and
# checks that it holds everything a Windows user needs, and that both of its
# programs start on Windows XP SP3 (XP_CHECK, tests/files/windows_xp_imports.cmake,
# run with OBJDUMP and FUNCTIONS on each).
#   cmake -DCPACK_CONFIG=.../CPackConfig.cmake -DOUT=DIR -DXP_CHECK=... -DOBJDUMP=...
#         -DFUNCTIONS=... -P check_package.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" --config "${CPACK_CONFIG}" -B "${OUT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB zips "${OUT}/*.zip")
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ZIP in ${OUT}, found: ${zips}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${zips}"
                RESULT_VARIABLE status OUTPUT_VARIABLE listing)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list ${zips}")
endif()

set(wanted Wordquill.exe wordquill-words.exe README.txt LICENSE-WordNet.txt words/LICENSE.txt)
foreach(letter a b c d e f g h i j k l m n o p q r s t u v w x y z)
  list(APPEND wanted words/${letter}.txt)
endforeach()
set(missing "")
foreach(file IN LISTS wanted)
  if(NOT listing MATCHES "(^|\n)Wordquill-[^/\n]*/${file}\n")
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the ZIP lacks: ${missing}\nit holds:\n${listing}")
endif()
message(STATUS "${zips} holds all of: ${wanted}")

# The programs as users get them, unpacked.
set(unpacked "${OUT}/unpacked")
file(MAKE_DIRECTORY "${unpacked}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zips}" WORKING_DIRECTORY "${unpacked}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${zips}")
endif()
foreach(program Wordquill.exe wordquill-words.exe)
  file(GLOB program_file "${unpacked}/Wordquill-*/${program}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DPROGRAM=${program_file} -DOBJDUMP=${OBJDUMP}
                          -DFUNCTIONS=${FUNCTIONS} -P "${XP_CHECK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ZIP's ${program}:\n${report}")
  endif()
  string(STRIP "${report}" report)
  message("${report}")
endforeach()
