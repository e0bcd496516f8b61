# SPDX-License-Identifier: MIT
# A static-pie 32-bit x86 (i686, x87 floating point) Linux program on musl, cross-compiled with Debian's
# g++-i686-linux-gnu and musl-dev:i386 (after dpkg --add-architecture i386):
#   cmake -S . -B build-i686 --toolchain cmake/musl-i686.cmake -DBUILD_TESTING=OFF
# qemu-i386, from qemu-user, runs it here.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(RECORD_ECHO_MUSL_TRIPLE i386-linux-musl)
set(RECORD_ECHO_MUSL_INSTALL
  "dpkg --add-architecture i386 && apt-get update && apt-get install g++-i686-linux-gnu musl-dev:i386")
set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
