# Runs at install time, from the install rules of packaging/: builds the
# WordNet dictionary into the installed words/ folder with the installed
# tool's twin, checks it, and puts the WordNet license beside the program too.
# Given: WORDQUILL_WORDS_TOOL (the tool's command line, emulator first) and
# WORDQUILL_WORDNET_DIR.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(words "${root}/words")

if(NOT EXISTS "${WORDQUILL_WORDNET_DIR}/index.noun")
  message(FATAL_ERROR "No WordNet database in ${WORDQUILL_WORDNET_DIR}: install Debian's "
                      "wordnet-base (scripts/setup.sh does) or set WORDQUILL_WORDNET_DIR")
endif()

message(STATUS "Building the WordNet dictionary into ${words}")
execute_process(
  COMMAND ${WORDQUILL_WORDS_TOOL} build --wordnet "${WORDQUILL_WORDNET_DIR}" --out "${words}"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wordquill-words build failed:\n${report}")
endif()
execute_process(
  COMMAND ${WORDQUILL_WORDS_TOOL} check "${words}"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wordquill-words check failed:\n${report}")
endif()
string(REGEX MATCH "check: [^\n]*" verdict "${report}")
message(STATUS "${verdict}")

file(COPY_FILE "${words}/LICENSE.txt" "${root}/LICENSE-WordNet.txt")
