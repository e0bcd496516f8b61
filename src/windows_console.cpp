// SPDX-License-Identifier: MIT
#include "windows_console.h"

#include <errno.h>
#include <io.h>
#include <string.h>
#include <windows.h>

#include "utf8.h"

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

// Output: the first bytes of a character that the end of a write cut off.
constexpr size_t kMaxHeldBytes = 3;
char held_bytes[kMaxHeldBytes];
size_t held_count = 0;
// The next write's first byte is not known yet: as if it went on with the character.
constexpr int kAnyContinuationByte = 0x80;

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

// Converts bytes to UTF-16 and writes them; no byte stays behind.
bool write_converted(void* console, const char* bytes, size_t size) {
  wchar_t units[kUnitsPerTransfer];  // a byte makes at most one unit
  const int count = size == 0 ? 0
                              : MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), units,
                                                    static_cast<int>(kUnitsPerTransfer));
  if (size > 0 && count <= 0) {
    errno = EIO;
    return false;
  }
  return write_units(console, units, static_cast<size_t>(count));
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
  const char* rest = static_cast<const char*>(data);
  while (size > 0) {
    // What was held back, then as much as fits, less a character cut at its end.
    char chunk[kUnitsPerTransfer];
    memcpy(chunk, held_bytes, held_count);
    const size_t taken = size < sizeof chunk - held_count ? size : sizeof chunk - held_count;
    memcpy(chunk + held_count, rest, taken);
    const size_t length = held_count + taken;
    rest += taken;
    size -= taken;
    const size_t whole = utf8_cut_length(chunk, length, kAnyContinuationByte);
    held_count = length - whole;
    memcpy(held_bytes, chunk + whole, held_count);
    if (!write_converted(console, chunk, whole)) return false;
  }
  return true;
}

bool finish_console_write(void* console) {
  const size_t count = held_count;
  held_count = 0;
  return write_converted(console, held_bytes, count);
}

}  // namespace record_echo
