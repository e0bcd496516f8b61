# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The program's figures, read from the one place that defines them,
# src/input_limits.h, for the manual page, the tests and the benchmark:
#   RECORD_ECHO_NAME_CAPACITY   the name's buffer, its terminating zero included
#   RECORD_ECHO_NAME_BYTES      the bytes of a name that are kept (one less)
#   RECORD_ECHO_READ_AHEAD_KIB  how much of standard input is read at a time
set(record_echo_limits_file ${PROJECT_SOURCE_DIR}/src/input_limits.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${record_echo_limits_file})
file(STRINGS ${record_echo_limits_file} record_echo_limit_lines REGEX "constexpr")
function(record_echo_limit name variable)
  set(value "")
  foreach(line IN LISTS record_echo_limit_lines)
    if(line MATCHES "^inline constexpr size_t ${name} = ([0-9]+);$")
      set(value ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(value STREQUAL "")
    message(FATAL_ERROR "${record_echo_limits_file} has no line 'inline constexpr size_t ${name} = NUMBER;'")
  endif()
  set(${variable} ${value} PARENT_SCOPE)
endfunction()
record_echo_limit(kNameCapacity RECORD_ECHO_NAME_CAPACITY)
record_echo_limit(kReadAheadKiB RECORD_ECHO_READ_AHEAD_KIB)
math(EXPR RECORD_ECHO_NAME_BYTES "${RECORD_ECHO_NAME_CAPACITY} - 1")
