# SPDX-License-Identifier: MIT
# Fails unless every compile of the program's own sources has fortified calls
# in effect: each recorded compile command is run again to print the macros it
# ends up with, so a later -U or a missing -O shows, whatever the flags say.
# Usage: cmake -DCOMPILE_COMMANDS=compile_commands.json -DSOURCE_DIR=src -P fortify_check.cmake
cmake_minimum_required(VERSION 3.21)
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
set(checked 0)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON file GET "${commands}" ${index} file)
  cmake_path(IS_PREFIX SOURCE_DIR "${file}" NORMALIZE in_source_dir)
  if(NOT in_source_dir)
    continue()
  endif()
  string(JSON directory GET "${commands}" ${index} directory)
  string(JSON command GET "${commands}" ${index} command)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  # The same compile, preprocessing only, printing the macros instead of an object.
  list(FIND arguments -o output_at)
  list(REMOVE_AT arguments ${output_at})
  list(REMOVE_AT arguments ${output_at})
  list(REMOVE_ITEM arguments -c)
  execute_process(COMMAND ${arguments} -E -dM
    WORKING_DIRECTORY "${directory}" OUTPUT_VARIABLE macros ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not preprocess ${file}: ${errors}")
  endif()
  if(NOT macros MATCHES "#define __USE_FORTIFY_LEVEL ([0-9]+)" OR CMAKE_MATCH_1 LESS 2)
    message(FATAL_ERROR "${file} is compiled without _FORTIFY_SOURCE=2 in effect")
  endif()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no compile of a file in ${SOURCE_DIR} found in ${COMPILE_COMMANDS}")
endif()
message(STATUS "${checked} sources compiled with fortified calls")
