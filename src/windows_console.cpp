// SPDX-License-Identifier: MIT
#include "windows_console.h"

#include <errno.h>
#include <io.h>
#include <string.h>
#include <windows.h>

namespace record_echo {

namespace {

constexpr wchar_t kCtrlZ = 0x1A;
// A UTF-16 unit makes at most three UTF-8 bytes (a pair of them makes four).
constexpr size_t kMaxBytesPerUnit = 3;
constexpr size_t kUnitsPerTransfer = 4096;
constexpr size_t kMaxSequence = 4;
constexpr int kStandardStreams = 3;

bool is_high_surrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Input: the first half of a pair that the end of a read cut off.
wchar_t held_unit = 0;
bool input_ended = false;

// Output, for each standard stream: the start of a UTF-8 character that the
// end of a write cut off.
struct HeldBytes {
  char bytes[kMaxSequence];
  size_t length;
};
HeldBytes held_bytes[kStandardStreams];

// How many of the last bytes of text[0, size) begin a character that does not
// end there.
size_t cut_character_length(const char* text, size_t size) {
  for (size_t back = 1; back <= size && back < kMaxSequence; ++back) {
    const auto byte = static_cast<unsigned char>(text[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation: look further back
    const size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return needed > back ? back : 0;
  }
  return 0;
}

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

// Complete UTF-8 text to the console; bytes that are not UTF-8 show as U+FFFD.
bool write_text(void* console, const char* text, size_t size) {
  if (size == 0) return true;
  wchar_t units[kUnitsPerTransfer];
  const int count = MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(size), units, kUnitsPerTransfer);
  if (count <= 0) {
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

bool write_console(int fd, void* console, const void* data, size_t size) {
  HeldBytes& held = held_bytes[fd];
  const char* rest = static_cast<const char*>(data);
  while (size > 0) {
    // The held start of a character first, then as much as one transfer takes.
    char text[kUnitsPerTransfer];
    memcpy(text, held.bytes, held.length);
    const size_t taken = size < sizeof text - held.length ? size : sizeof text - held.length;
    memcpy(text + held.length, rest, taken);
    const size_t length = held.length + taken;
    rest += taken;
    size -= taken;
    held.length = cut_character_length(text, length);
    memcpy(held.bytes, text + length - held.length, held.length);
    if (!write_text(console, text, length - held.length)) return false;
  }
  return true;
}

bool finish_console(int fd, void* console) {
  HeldBytes& held = held_bytes[fd];
  const size_t length = held.length;
  held.length = 0;
  return write_text(console, held.bytes, length);
}

}  // namespace record_echo
