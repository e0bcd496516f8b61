# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# A machine without GoogleTest, for the README's run command, which promises
# to need only CMake and a compiler: given as CMAKE_TOOLCHAIN_FILE in the
# environment, so that the command runs exactly as the README gives it.
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)
