// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The raw standard streams: the one place that differs between POSIX and Windows.
#pragma once

#include <stddef.h>

namespace record_echo {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;
// A reader or writer over memory alone.
inline constexpr int kNoFile = -1;

// Puts the standard streams in the modes the program reads and writes them in.
void prepare_standard_streams();

// Whether the stream is a terminal: a POSIX tty or a Windows console.
bool is_terminal(int fd);

// Bytes read (0 at end of input), or -1 with errno set. Retries interrupted
// reads, and waits on a stream that another process left non-blocking.
long read_some(int fd, void* into, size_t capacity);

// Writes everything, retrying short and interrupted writes and waiting on a
// non-blocking stream; false with errno set on failure.
bool write_all(int fd, const void* data, size_t size);

// Moves a seekable input's file offset back over `unread` bytes that were read
// but not used, so that the next program to read it starts there. Pipes and
// terminals cannot go back, and are left as they are.
void give_back_unread(int fd, size_t unread);

// 0, or -1 with errno set.
int close_file(int fd);

}  // namespace record_echo
