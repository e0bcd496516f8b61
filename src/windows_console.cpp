// SPDX-License-Identifier: MIT
#include "windows_console.h"

#include <errno.h>
#include <io.h>
#include <windows.h>

namespace record_echo {

namespace {

constexpr wchar_t kCtrlZ = 0x1A;
// A UTF-16 unit makes at most three UTF-8 bytes (a pair of them makes four).
constexpr size_t kMaxBytesPerUnit = 3;
constexpr size_t kUnitsPerTransfer = 4096;

bool is_high_surrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Input: the first half of a pair that the end of a read cut off.
wchar_t held_unit = 0;
bool input_ended = false;

bool write_units(void* console, const wchar_t* units, size_t count) {
  while (count > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(console, units, static_cast<DWORD>(count), &written, nullptr) || written == 0) {
      errno = EIO;
      return false;
    }
    units += written;
    count -= written;
  }
  return true;
}

}  // namespace

void* console_of(int fd) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

long read_console(void* console, void* into, size_t capacity) {
  wchar_t units[kUnitsPerTransfer];
  const size_t room = capacity / kMaxBytesPerUnit < kUnitsPerTransfer ? capacity / kMaxBytesPerUnit : kUnitsPerTransfer;
  size_t count = 0;
  while (count == 0 && !input_ended) {
    if (held_unit != 0) {
      units[count++] = held_unit;
      held_unit = 0;
    }
    DWORD got = 0;
    if (!ReadConsoleW(console, units + count, static_cast<DWORD>(room - count), &got, nullptr)) {
      errno = EIO;
      return -1;
    }
    if (got == 0) input_ended = true;
    // Ctrl-Z ends input where it stands, as the console's text mode always had it.
    for (size_t i = count; i < count + got; ++i) {
      if (units[i] == kCtrlZ) {
        got = static_cast<DWORD>(i - count);
        input_ended = true;
        break;
      }
    }
    count += got;
    if (!input_ended && count > 0 && is_high_surrogate(units[count - 1])) held_unit = units[--count];
  }
  if (count == 0) return 0;
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(count), static_cast<char*>(into),
                                        static_cast<int>(capacity), nullptr, nullptr);
  if (bytes <= 0) {
    errno = EIO;
    return -1;
  }
  return bytes;
}

bool write_console(void* console, const void* data, size_t size) {
  wchar_t units[kMaxConsoleWrite];  // a byte makes at most one unit
  const int count = MultiByteToWideChar(CP_UTF8, 0, static_cast<const char*>(data), static_cast<int>(size), units,
                                        static_cast<int>(kMaxConsoleWrite));
  if (count <= 0) {
    errno = EIO;
    return false;
  }
  return write_units(console, units, static_cast<size_t>(count));
}

}  // namespace record_echo
