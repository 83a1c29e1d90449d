# Holds a dictionary pack's words against its source with pack-source-check
# (tests/packs): every entry under the word a user types for it, each line as
# the build's documented rules make it, nothing else. It is given the very
# arguments the pack's build was given and the build's report, both kept by
# make_pack.cmake in the pack's work folder OUT/NAME:
#   cmake -DSOURCE_CHECK=COMMAND -DWORK=OUT/NAME -P pack_source_check.cmake
# COMMAND is the checker's command line, emulator first. make_pack.cmake
# includes this file and calls check_pack_source itself. The pack is also
# held to what tests/packs/pack_expectations.tsv states of it, apart from the
# arguments its build was given (pack-source-check --expect).
set(pack_expectations "${CMAKE_CURRENT_LIST_DIR}/../tests/packs/pack_expectations.tsv")

# Runs the check on the pack of work, named as work is or as the optional
# fourth argument names it; its report goes to work/source-check.log, and to
# the error when the pack fails it. Sets out_figures to its line of counts.
function(check_pack_source checker work out_figures)
  get_filename_component(name "${work}" NAME)
  if(ARGC GREATER 3)
    set(name "${ARGV3}")
  endif()
  # The arguments as UTF-8: without ENCODING, file(STRINGS) cuts a line at
  # its first byte beyond ASCII (a repair of "ô" to "ő").
  file(STRINGS "${work}/build-arguments.txt" arguments ENCODING UTF-8)
  execute_process(COMMAND ${checker} --report "${work}/build-report.txt"
                          --expect "${pack_expectations}" --pack "${name}" build ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  string(REPLACE "\r\n" "\n" report "${report}")
  file(WRITE "${work}/source-check.log" "${report}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the pack does not hold its source as the build's rules make "
                        "it, or not what pack_expectations.tsv states of it (pack-source-check "
                        "${arguments}):\n${report}")
  endif()
  string(REGEX MATCH "[0-9]+ entries, [0-9]+ lines[^\n]*" figures "${report}")
  set(${out_figures} "${figures}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.18)
  # The pack's build was skipped, its source not being installed.
  if(NOT EXISTS "${WORK}/build-arguments.txt")
    message("skipped: no build of a pack in ${WORK} (source not installed?)")
    return()
  endif()
  string(TIMESTAMP started "%s%f" UTC)
  check_pack_source("${SOURCE_CHECK}" "${WORK}" figures)
  string(TIMESTAMP ended "%s%f" UTC)
  math(EXPR ms "(${ended} - ${started}) / 1000")
  message("${WORK}: ${figures}; checked against its source in ${ms} ms")
endif()
