# SPDX-License-Identifier: MIT
# A static-pie aarch64 Linux program on musl, cross-compiled with Debian's
# g++-aarch64-linux-gnu and musl-dev:arm64 (after dpkg --add-architecture arm64):
#   cmake -S . -B build-aarch64 --toolchain cmake/musl-aarch64.cmake -DBUILD_TESTING=OFF
# qemu-aarch64, from qemu-user, runs it here.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(RECORD_ECHO_MUSL_TRIPLE aarch64-linux-musl)
set(RECORD_ECHO_MUSL_INSTALL
  "dpkg --add-architecture arm64 && apt-get update && apt-get install g++-aarch64-linux-gnu musl-dev:arm64")
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
