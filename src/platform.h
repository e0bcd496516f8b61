// SPDX-License-Identifier: MIT
// The raw standard streams: the one place that differs between POSIX and Windows.
#pragma once

#include <cstddef>

namespace record_echo {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Bytes read (0 at end of input), or -1 with errno set. Retries interrupted reads.
long read_some(int fd, void* into, std::size_t capacity);

// Writes everything, retrying short and interrupted writes; false with errno set on failure.
bool write_all(int fd, const void* data, std::size_t size);

// 0, or -1 with errno set.
int close_file(int fd);

}  // namespace record_echo
