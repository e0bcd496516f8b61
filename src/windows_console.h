// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// A Windows console, read with ReadConsoleW and written with WriteConsoleW, so
// that any character comes through, whatever the console's code page: the
// calls alone, under the text logic of console_text.h. Windows only.
#pragma once

#include "console_text.h"

namespace record_echo {

// The console behind a standard stream, or null where the stream is no console.
ConsoleDevice* console_device_of(int fd);

// Ctrl-C and Ctrl-Break end the program with STATUS_CONTROL_C_EXIT, as
// Windows' own handler ends a console program, unless the program was
// started with Ctrl-C ignored. docs/windows.md says why it is the program's own.
void end_at_ctrl_c();

}  // namespace record_echo
