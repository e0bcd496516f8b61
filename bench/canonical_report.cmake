# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The floor's report: what the built program writes given the canonical
# answers, as a C string, so that the floor's one write is the program's.
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DANSWERS=... -DHEADER=... -P canonical_report.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} INPUT_FILE ${ANSWERS}
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM}, given ${ANSWERS}, ended with status ${status}")
endif()
string(REPLACE "\\" "\\\\" report "${report}")
string(REPLACE "\"" "\\\"" report "${report}")
string(REPLACE "\n" "\\n" report "${report}")
file(WRITE ${HEADER}.new "// Made by bench/canonical_report.cmake from the program's own run: do not edit.
static const char kCanonicalReport[] = \"${report}\";
")
# Written only when it changes, so that an unchanged report rebuilds nothing.
configure_file(${HEADER}.new ${HEADER} COPYONLY)
file(REMOVE ${HEADER}.new)
