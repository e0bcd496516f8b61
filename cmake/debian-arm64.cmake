# SPDX-License-Identifier: MIT
# The Debian package for arm64, cross-compiled with Debian's g++-aarch64-linux-gnu
# against the system's C library, which dpkg-shlibdeps finds as libc6:arm64
# (after dpkg --add-architecture arm64):
#   cmake -S . -B build-deb-arm64 --toolchain cmake/debian-arm64.cmake -DBUILD_TESTING=OFF &&
#     cmake --build build-deb-arm64 && cpack --config build-deb-arm64/CPackConfig.cmake -G DEB
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(RECORD_ECHO_DEBIAN_ARCHITECTURE arm64)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
