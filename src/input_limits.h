// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The figures of the program that its manual page, README and tests state too.
// CMake reads each from here (cmake/input_limits.cmake) for them: keep each
// one line, `inline constexpr size_t NAME = NUMBER;`.
#pragma once

#include <stddef.h>

namespace record_echo {

// Room for a name and its terminating zero: one byte less of the name is kept.
inline constexpr size_t kNameCapacity = 30;

// How much of standard input is read at a time: large reads make a long run
// of input cheap; the dialogue itself needs a few bytes.
inline constexpr size_t kReadAheadKiB = 64;

}  // namespace record_echo
