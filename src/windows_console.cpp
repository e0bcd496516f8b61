// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "windows_console.h"

#include <io.h>
#include <windows.h>

namespace record_echo {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "a Windows wide character is a UTF-16 unit");

constexpr int kStandardStreams = 3;
// How long a read broken off by Ctrl-C gives the handler's thread to start
// before reading again: the console host starts it at once.
constexpr DWORD kCtrlCHandlerWaitMs = 100;

class WindowsConsole final : public ConsoleDevice {
 public:
  HANDLE handle = nullptr;

  long read_units(char16_t* into, size_t capacity) override {
    DWORD got = 0;
    if (!ReadConsoleW(handle, reinterpret_cast<wchar_t*>(into), static_cast<DWORD>(capacity), &got, nullptr)) return -1;
    return static_cast<long>(got);
  }
  long write_units(const char16_t* units, size_t count) override {
    DWORD written = 0;
    if (!WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(units), static_cast<DWORD>(count), &written, nullptr)) {
      return -1;
    }
    return static_cast<long>(written);
  }
  // If the handler runs meanwhile, it ends the process; a read broken off
  // by an ignored Ctrl-C has none, and the read goes on.
  void wait_for_ctrl_c() override { Sleep(kCtrlCHandlerWaitMs); }
};

// Ends the process from the handler's thread itself, rather than leave it to
// the next handler: the main thread, its read broken off, writes nothing
// meanwhile, and the status is Windows' own under Wine too, whose default
// handler exits with 0.
BOOL WINAPI end_process_at_ctrl_c(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) ExitProcess(STATUS_CONTROL_C_EXIT);
  return FALSE;
}

WindowsConsole consoles[kStandardStreams];

}  // namespace

ConsoleDevice* console_device_of(int fd) {
  if (fd < 0 || fd >= kStandardStreams) return nullptr;
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  consoles[fd].handle = handle;
  return &consoles[fd];
}

void end_at_ctrl_c() { SetConsoleCtrlHandler(end_process_at_ctrl_c, TRUE); }

}  // namespace record_echo
