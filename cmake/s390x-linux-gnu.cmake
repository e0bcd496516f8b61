# SPDX-License-Identifier: MIT
# A big-endian build, to keep the program's code free of byte-order
# assumptions: s390x Linux with Debian's g++-s390x-linux-gnu, linked statically
# so that qemu-s390x (from qemu-user) runs it here without a root for its loader:
#   cmake -S . -B build-s390x --toolchain cmake/s390x-linux-gnu.cmake -DRECORD_ECHO_STATIC=ON -DBUILD_TESTING=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_C_COMPILER s390x-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
