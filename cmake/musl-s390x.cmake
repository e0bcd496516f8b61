# SPDX-License-Identifier: MIT
# A static-pie big-endian IBM Z (s390x) Linux program on musl, cross-compiled with Debian's
# g++-s390x-linux-gnu and musl-dev:s390x (after dpkg --add-architecture s390x):
#   cmake -S . -B build-s390x --toolchain cmake/musl-s390x.cmake -DBUILD_TESTING=OFF
# qemu-s390x, from qemu-user, runs it here.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(RECORD_ECHO_MUSL_TRIPLE s390x-linux-musl)
set(RECORD_ECHO_MUSL_INSTALL
  "dpkg --add-architecture s390x && apt-get update && apt-get install g++-s390x-linux-gnu musl-dev:s390x")
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
