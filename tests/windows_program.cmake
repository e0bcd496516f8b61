# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The Windows program that the `windows` tests run under Wine. Given as
# RECORD_ECHO_WINDOWS_EXE (CI's windows stage gives the release's), it is
# that one; otherwise, where mingw-w64 and Wine are here, this build makes
# it, in windows/ of the build folder, each time it builds: so that one test
# command runs everything this machine can run. RECORD_ECHO_TEST_WINDOWS=OFF
# leaves those tests out. Sets:
#   record_echo_windows_exe   the program's path, or empty
#   record_echo_windows_why_not   why there is none, naming what to install
set(RECORD_ECHO_WINDOWS_EXE "" CACHE FILEPATH
  "A Windows build of record-echo to check, and to run the cases against under Wine, in place of the one this build makes")
option(RECORD_ECHO_TEST_WINDOWS
  "Build the Windows program with mingw-w64 and run its tests under Wine, where both are installed" ON)

# record_echo_package_of(TOOL VAR): the Debian package tools/packages names for TOOL.
function(record_echo_package_of tool var)
  file(STRINGS ${PROJECT_SOURCE_DIR}/tools/packages rows REGEX "^[^#]")
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^([^ |]+) *\\| *([^ |]+)" fields "${row}")
    if(CMAKE_MATCH_1 STREQUAL tool)
      set(${var} ${CMAKE_MATCH_2} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "tools/packages names no package for ${tool}")
endfunction()

set(record_echo_windows_exe "${RECORD_ECHO_WINDOWS_EXE}")
set(record_echo_windows_why_not "")
if(NOT record_echo_windows_exe)
  if(NOT RECORD_ECHO_TEST_WINDOWS)
    set(record_echo_windows_why_not "left out by RECORD_ECHO_TEST_WINDOWS=OFF")
  elseif(WIN32 OR CMAKE_CROSSCOMPILING)
    set(record_echo_windows_why_not "a build for ${CMAKE_SYSTEM_NAME} (${CMAKE_SYSTEM_PROCESSOR}) runs no Wine")
  else()
    set(missing "")
    foreach(tool x86_64-w64-mingw32-g++ wine /usr/lib/wine/wine64 tmux)
      if(tool MATCHES "^/")
        set(found_tool "")
        if(EXISTS ${tool})
          set(found_tool ${tool})
        endif()
      else()
        string(MAKE_C_IDENTIFIER "record_echo_tool_${tool}" found_tool)
        find_program(${found_tool} ${tool})
        set(found_tool ${${found_tool}})
      endif()
      if(NOT found_tool)
        record_echo_package_of(${tool} package)
        list(APPEND missing "${tool} (${package})")
      endif()
    endforeach()
    if(missing)
      list(JOIN missing ", " missing)
      set(record_echo_windows_why_not
        "no Windows program: missing ${missing}; as root, bash tools/require-tools.sh test installs them")
    else()
      include(ExternalProject)
      set(windows_build ${CMAKE_BINARY_DIR}/windows)
      # Built every time, as the program is: its own build sees what changed.
      # Make's jobserver does not reach it through cmake --build; its own
      # -j does.
      cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
      ExternalProject_Add(windows_program
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${windows_build}
        PREFIX ${CMAKE_BINARY_DIR}/windows-steps
        CMAKE_ARGS --toolchain ${PROJECT_SOURCE_DIR}/cmake/target.cmake -DRECORD_ECHO_TARGET=windows-x86_64
          -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
        BUILD_COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MAKELEVEL
          ${CMAKE_COMMAND} --build ${windows_build} --target record-echo --parallel ${cores}
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${windows_build}/record-echo.exe
        INSTALL_COMMAND "")
      set(record_echo_windows_exe ${windows_build}/record-echo.exe)
    endif()
  endif()
endif()
