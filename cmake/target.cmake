# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Cross-compiles for one row of packaging/targets, named by RECORD_ECHO_TARGET:
#   cmake -S . -B build-armv7 --toolchain cmake/target.cmake -DRECORD_ECHO_TARGET=linux-armv7
# A tarball is a static-pie program on musl (cmake/musl.cmake); a deb, a
# program on the target's glibc; a zip, a Windows program from mingw-w64.
# The row's emulator becomes CMAKE_CROSSCOMPILING_EMULATOR.
# bash tools/require-tools.sh TARGET installs what a target needs.
if(NOT RECORD_ECHO_TARGET)
  message(FATAL_ERROR "cmake/target.cmake needs -DRECORD_ECHO_TARGET=NAME, a target of packaging/targets")
endif()
# CMake's own test compiles read this file again, and need the name too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RECORD_ECHO_TARGET)

# The row, from the one reader of packaging/targets, tools/targets.sh, which
# refuses a table of another shape and names the line.
execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tools/targets.sh fields ${RECORD_ECHO_TARGET}
  OUTPUT_VARIABLE record_echo_target_fields ERROR_VARIABLE record_echo_target_error
  RESULT_VARIABLE record_echo_target_status)
if(NOT record_echo_target_status EQUAL 0)
  message(FATAL_ERROR "cmake/target.cmake: ${record_echo_target_error}")
endif()
string(REGEX MATCHALL "[^\n]+" record_echo_target_fields "${record_echo_target_fields}")
foreach(field IN LISTS record_echo_target_fields)
  string(REGEX MATCH "^([a-z]+)=(.*)$" field "${field}")
  set(record_echo_target_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
if(record_echo_target_prefix STREQUAL "-")
  message(FATAL_ERROR "${RECORD_ECHO_TARGET} is built by this machine's own compiler, with no toolchain file")
endif()

set(CMAKE_SYSTEM_PROCESSOR ${record_echo_target_processor})
set(CMAKE_C_COMPILER ${record_echo_target_prefix}gcc)
set(CMAKE_CXX_COMPILER ${record_echo_target_prefix}g++)
if(NOT record_echo_target_emulator STREQUAL "-")
  find_program(record_echo_emulator ${record_echo_target_emulator})
  if(record_echo_emulator)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${record_echo_emulator})
  endif()
endif()

if(record_echo_target_kind STREQUAL "tarball")
  set(RECORD_ECHO_MUSL_TRIPLE ${record_echo_target_musl})
  include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
  return()
elseif(record_echo_target_kind STREQUAL "deb")
  set(CMAKE_SYSTEM_NAME Linux)
  # CPack names the package's architecture from this, not from the machine.
  set(RECORD_ECHO_DEBIAN_ARCHITECTURE ${record_echo_target_target})
  string(REGEX REPLACE "-$" "" record_echo_target_triple ${record_echo_target_prefix})
  set(CMAKE_FIND_ROOT_PATH /usr/${record_echo_target_triple})
elseif(record_echo_target_kind STREQUAL "zip")
  set(CMAKE_SYSTEM_NAME Windows)
  set(CMAKE_RC_COMPILER ${record_echo_target_prefix}windres)
  string(REGEX REPLACE "-$" "" record_echo_target_triple ${record_echo_target_prefix})
  set(CMAKE_FIND_ROOT_PATH /usr/${record_echo_target_triple})
else()
  message(FATAL_ERROR "packaging/targets: ${RECORD_ECHO_TARGET} is of kind '${record_echo_target_kind}'; known: deb, tarball, zip")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
