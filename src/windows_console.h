// SPDX-License-Identifier: MIT
// A Windows console, read with ReadConsoleW and written with WriteConsoleW, so
// that any character comes through, whatever the console's code page: the
// calls alone, under the text logic of console_text.h. Windows only.
#pragma once

#include "console_text.h"

namespace record_echo {

// The console behind a standard stream, or null where the stream is no console.
ConsoleDevice* console_device_of(int fd);

}  // namespace record_echo
