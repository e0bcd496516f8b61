# SPDX-License-Identifier: MIT
# A static-pie x86-64 Linux program on musl, with Debian's musl-tools and musl-dev:
#   cmake -S . -B build-musl --toolchain cmake/musl-x86_64.cmake -DBUILD_TESTING=OFF
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RECORD_ECHO_MUSL_TRIPLE x86_64-linux-musl)
set(RECORD_ECHO_MUSL_INSTALL "apt-get install musl-tools musl-dev")
set(CMAKE_C_COMPILER x86_64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)
include(${CMAKE_CURRENT_LIST_DIR}/musl.cmake)
