# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Read by cpack before it packs: a .deb needs a maintainer, and CPack's own
# complaint would not say how this project names one.
if(CPACK_GENERATOR STREQUAL "DEB" AND "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" STREQUAL "")
  message(FATAL_ERROR "${CPACK_RECORD_ECHO_MAINTAINER_HINT}")
endif()
