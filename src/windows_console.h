// SPDX-License-Identifier: MIT
// A Windows console is text in UTF-16. Read with ReadConsoleW and written with
// WriteConsoleW, any character comes through, whatever the console's code
// page; the program's side stays UTF-8 bytes. Windows only.
#pragma once

#include <stddef.h>

#include "platform.h"

namespace record_echo {

// The console behind a standard stream, or null where the stream is no console.
void* console_of(int fd);

// As read_some: UTF-8 bytes (0 at end of input), or -1 with errno set. Ctrl-Z
// ends input, as at any Windows console. capacity must be at least 8.
long read_console(void* console, void* into, size_t capacity);

// As write_all: any number of UTF-8 bytes, as text. A character that the end
// of a write cuts off is held back and written with the next write, or by
// finish_console_write; bytes that are not UTF-8 show as U+FFFD.
bool write_console(void* console, const void* data, size_t size);
bool finish_console_write(void* console);

}  // namespace record_echo
