# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The dialogue's transcript, tests/fixtures/dialogue.txt, through its one
# parser, tests/transcript.awk, into a file the build takes: made at
# configure time, and again whenever either changes.
#   record_echo_transcript(MODE FILE)   MODE as transcript.awk names them
find_program(RECORD_ECHO_AWK NAMES awk mawk gawk)
function(record_echo_transcript mode file)
  set(transcript ${PROJECT_SOURCE_DIR}/tests/fixtures/dialogue.txt)
  set(parser ${PROJECT_SOURCE_DIR}/tests/transcript.awk)
  if(NOT RECORD_ECHO_AWK)
    message(FATAL_ERROR "record-echo: the tests and the benchmark read ${transcript} with awk, which is not installed")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${transcript} ${parser})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${RECORD_ECHO_AWK} -f ${parser} -v mode=${mode} ${transcript}
    OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "record-echo: the dialogue's transcript cannot be read:\n${error}")
  endif()
  # Written only when it changes, so that an unchanged transcript rebuilds nothing.
  file(WRITE ${file}.new "${text}")
  configure_file(${file}.new ${file} COPYONLY)
  file(REMOVE ${file}.new)
endfunction()
