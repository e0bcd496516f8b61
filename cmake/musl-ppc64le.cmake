# SPDX-License-Identifier: MIT
# A static-pie 64-bit little-endian POWER (ppc64le) Linux program on musl, cross-compiled with Debian's
# g++-powerpc64le-linux-gnu and musl-dev:ppc64el (after dpkg --add-architecture ppc64el):
#   cmake -S . -B build-ppc64le --toolchain cmake/musl-ppc64le.cmake -DBUILD_TESTING=OFF
# qemu-ppc64le, from qemu-user, runs it here.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(RECORD_ECHO_MUSL_TRIPLE powerpc64le-linux-musl)
set(RECORD_ECHO_MUSL_INSTALL
  "dpkg --add-architecture ppc64el && apt-get update && apt-get install g++-powerpc64le-linux-gnu musl-dev:ppc64el")
set(CMAKE_C_COMPILER powerpc64le-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
