# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The manual page and the Debian package: what lintian expects of a clean .deb.

string(TIMESTAMP RECORD_ECHO_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

find_program(GZIP_PROGRAM gzip REQUIRED)
set(doc_dir ${CMAKE_CURRENT_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${doc_dir})

# The licence, in Debian's machine-readable form: its text indented, blank lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(SUBLIST license_lines 4 -1 license_lines)  # past the title and copyright lines
set(RECORD_ECHO_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
  if(line STREQUAL "")
    string(APPEND RECORD_ECHO_LICENSE_TEXT " .\n")
  else()
    string(APPEND RECORD_ECHO_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in ${doc_dir}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${doc_dir}/changelog @ONLY)

# gzip -n: no name or time stamp inside, so the bytes depend on the text alone.
add_custom_command(OUTPUT ${doc_dir}/record-echo.1.gz ${doc_dir}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${RECORD_ECHO_MAN_PAGE} > ${doc_dir}/record-echo.1.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${doc_dir}/changelog > ${doc_dir}/changelog.gz
  DEPENDS ${RECORD_ECHO_MAN_PAGE} ${doc_dir}/changelog
  VERBATIM)
add_custom_target(record_echo_compressed_docs ALL
  DEPENDS ${doc_dir}/record-echo.1.gz ${doc_dir}/changelog.gz)

install(FILES ${doc_dir}/record-echo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME record-echo)
set(CPACK_PACKAGE_VENDOR "The record-echo authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
file(READ ${PROJECT_SOURCE_DIR}/packaging/debian/description description_template)
string(CONFIGURE "${description_template}" CPACK_PACKAGE_DESCRIPTION @ONLY)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build names its own architecture; otherwise CPack asks dpkg for this machine's.
if(RECORD_ECHO_DEBIAN_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${RECORD_ECHO_DEBIAN_ARCHITECTURE})
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${record_echo_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
# Without a maintainer, cpack -G DEB stops with a line that says how to name one.
set(CPACK_RECORD_ECHO_MAINTAINER_HINT
  "record-echo: no maintainer for the Debian package: configure with -DRECORD_ECHO_MAINTAINER='Name <address>', or with DEBFULLNAME and DEBEMAIL set")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/debian/cpack-maintainer-check.cmake)
include(CPack)
