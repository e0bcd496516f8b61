# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The CMake version that cmake_minimum_required names must have every CMake
# feature the project's files and instructions use.
# Usage: cmake -DSOURCE_DIR=... -P cmake_minimum_check.cmake
cmake_minimum_required(VERSION 3.21)
set(features
  "--toolchain|3.21"       # cmake -S . -B build --toolchain FILE
  "--test-dir|3.20"        # ctest --test-dir build
  "cmake_path\\(|3.20"
  "EXPORT_COMPILE_COMMANDS|3.20"
  "file\\(REAL_PATH|3.19"
  "string\\(JSON|3.19"
  "cmake --install|3.15")
file(READ "${SOURCE_DIR}/CMakeLists.txt" top)
if(NOT top MATCHES "cmake_minimum_required\\(VERSION ([0-9.]+)")
  message(FATAL_ERROR "no cmake_minimum_required in CMakeLists.txt")
endif()
set(minimum ${CMAKE_MATCH_1})
# The project's own files only: a build folder can hold anything, a Wine
# prefix's link to / among it.
file(GLOB files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.md" "${SOURCE_DIR}/docs/*.md" "${SOURCE_DIR}/CMakeLists.txt"
  "${SOURCE_DIR}/*/CMakeLists.txt" "${SOURCE_DIR}/cmake/*.cmake" "${SOURCE_DIR}/tests/*.cmake"
  "${SOURCE_DIR}/packaging/*/*.cmake" "${SOURCE_DIR}/.ci/run" "${SOURCE_DIR}/tools/*"
  "${SOURCE_DIR}/bench/run")
list(FILTER files EXCLUDE REGEX "cmake_minimum_check.cmake$")
set(failures "")
foreach(file IN LISTS files)
  file(READ "${SOURCE_DIR}/${file}" text)
  foreach(feature IN LISTS features)
    string(REPLACE "|" ";" feature "${feature}")
    list(GET feature 0 pattern)
    list(GET feature 1 needed)
    if(text MATCHES "${pattern}" AND minimum VERSION_LESS needed)
      string(APPEND failures "\n  ${file} uses ${pattern}, which needs CMake ${needed}")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "cmake_minimum_required says ${minimum}, but:${failures}")
endif()
