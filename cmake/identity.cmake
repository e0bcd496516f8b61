# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The release's identity, stated here only: the version (project()), the
# commit (which the bill of materials names), the commit's date, which dates every file (the manual page's too:
# RECORD_ECHO_MAN_DATE), and the maintainer. tools/release and
# CI read them from the file this writes, release-identity in the build folder.
# The commit being built: from git in a clone, else from what git archive
# wrote into packaging/source-commit (left empty where neither knows).
set(record_echo_commit_epoch "")
set(record_echo_commit_author "")
set(record_echo_commit_id "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE record_echo_git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(record_echo_in_clone FALSE)
if(record_echo_git_top)
  file(REAL_PATH "${record_echo_git_top}" record_echo_git_top)
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" record_echo_source_real)
  if(record_echo_git_top STREQUAL record_echo_source_real)
    set(record_echo_in_clone TRUE)
  endif()
endif()
if(record_echo_in_clone)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--format=%ct%n%an <%ae>%n%H"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE record_echo_commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE "\n" ";" record_echo_commit "${record_echo_commit}")
  list(LENGTH record_echo_commit record_echo_commit_lines)
  if(record_echo_commit_lines EQUAL 3)
    list(GET record_echo_commit 0 record_echo_commit_epoch)
    list(GET record_echo_commit 1 record_echo_commit_author)
    list(GET record_echo_commit 2 record_echo_commit_id)
  endif()
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source-commit record_echo_commit REGEX "^(date|author|commit)=")
  foreach(line IN LISTS record_echo_commit)
    if(line MATCHES "^date=([0-9]+)$")
      set(record_echo_commit_epoch ${CMAKE_MATCH_1})
    elseif(line MATCHES "^commit=([0-9a-f]+)$")
      set(record_echo_commit_id ${CMAKE_MATCH_1})
    elseif(line MATCHES "^author=([^$].*)$")
      set(record_echo_commit_author "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()

set(RECORD_ECHO_MAINTAINER "" CACHE STRING
  "Maintainer named in the Debian package, 'Name <address>'. Empty: DEBFULLNAME <DEBEMAIL> if both are set, else the author of the commit being built")
set(record_echo_maintainer "${RECORD_ECHO_MAINTAINER}")
if(record_echo_maintainer STREQUAL "" AND NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(record_echo_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
if(record_echo_maintainer STREQUAL "")
  set(record_echo_maintainer "${record_echo_commit_author}")
endif()
if(NOT record_echo_maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(STATUS "record-echo: no maintainer known, so no Debian package: set RECORD_ECHO_MAINTAINER='Name <address>', or DEBFULLNAME and DEBEMAIL")
  set(record_echo_maintainer "")
endif()

# Dates in the package come from the commit (or SOURCE_DATE_EPOCH), so the same
# sources make the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND record_echo_commit_epoch)
  set(ENV{SOURCE_DATE_EPOCH} ${record_echo_commit_epoch})
endif()

# As mdoc's .Dd writes a date: "December 5, 2026". string(TIMESTAMP) takes SOURCE_DATE_EPOCH.
string(TIMESTAMP RECORD_ECHO_MAN_DATE "%B %d, %Y" UTC)
string(REGEX REPLACE " 0([1-9])," " \\1," RECORD_ECHO_MAN_DATE "${RECORD_ECHO_MAN_DATE}")

file(WRITE ${CMAKE_BINARY_DIR}/release-identity
  "version=${PROJECT_VERSION}\ndate=$ENV{SOURCE_DATE_EPOCH}\nmaintainer=${record_echo_maintainer}\ncommit=${record_echo_commit_id}\n")
