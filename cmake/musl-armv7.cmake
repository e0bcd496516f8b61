# SPDX-License-Identifier: MIT
# A static-pie 32-bit Arm (armv7, hard float) Linux program on musl, cross-compiled with Debian's
# g++-arm-linux-gnueabihf and musl-dev:armhf (after dpkg --add-architecture armhf):
#   cmake -S . -B build-armv7 --toolchain cmake/musl-armv7.cmake -DBUILD_TESTING=OFF
# qemu-arm, from qemu-user, runs it here.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(RECORD_ECHO_MUSL_TRIPLE arm-linux-musleabihf)
set(RECORD_ECHO_MUSL_INSTALL
  "dpkg --add-architecture armhf && apt-get update && apt-get install g++-arm-linux-gnueabihf musl-dev:armhf")
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
