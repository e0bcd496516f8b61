// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "windows_console.h"

#include <io.h>
#include <windows.h>

#ifdef RECORD_ECHO_GCOV
extern "C" void __gcov_dump();
#endif

namespace record_echo {

namespace {

// A process that ends by ExitProcess, from a control handler, runs none of
// the C runtime's exit handlers, gcov's among them: the coverage build
// writes its counts first.
#ifdef RECORD_ECHO_GCOV
void write_coverage() { __gcov_dump(); }
#else
void write_coverage() {}
#endif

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
    // WINDOWS_EXCL_BR_LINE: a console write fails only once the console is gone, which no terminal does to Wine
    if (!WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(units), static_cast<DWORD>(count), &written, nullptr)) {
      return -1;  // WINDOWS_EXCL_LINE: see above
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
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    write_coverage();
    ExitProcess(STATUS_CONTROL_C_EXIT);  // WINDOWS_EXCL_LINE: its count would come after write_coverage's
  }
  // The next handler, the system's own, ends the process for a console that closes.
  write_coverage();
  return FALSE;  // WINDOWS_EXCL_LINE: its count would come after write_coverage's
}

WindowsConsole consoles[kStandardStreams];

}  // namespace

ConsoleDevice* console_device_of(int fd) {
  if (fd < 0 || fd >= kStandardStreams) return nullptr;  // WINDOWS_EXCL_BR_LINE: asked for the standard streams alone
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode;
  // WINDOWS_EXCL_BR_LINE: Wine gives a stream closed at the start a handle, no console's; Windows may give none
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  consoles[fd].handle = handle;
  return &consoles[fd];
}

void end_at_ctrl_c() { SetConsoleCtrlHandler(end_process_at_ctrl_c, TRUE); }

}  // namespace record_echo
