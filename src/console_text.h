// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// A console is text in UTF-16 units; the program's side is UTF-8 bytes. This
// is the logic between the two, apart from the calls that reach a console:
// those are a ConsoleDevice, which is Windows' console (windows_console.cpp)
// in the program and a stand-in in the tests, so that it runs in every build.
#pragma once

#include <stddef.h>

namespace record_echo {

// What a console does with units; each call may take or give fewer than asked.
class ConsoleDevice {
 public:
  // Units read, at most `capacity`, or -1 on failure. 0 means Ctrl-C or
  // Ctrl-Break broke the read off: a console's input ends only at Ctrl-Z.
  virtual long read_units(char16_t* into, size_t capacity) = 0;
  // After a read broken off: waits a moment for the program's Ctrl-C
  // handler, which ends the program unless Ctrl-C is ignored. Returns only
  // where it is ignored, so that the read goes on and loses nothing.
  virtual void wait_for_ctrl_c() = 0;
  // Units written, at most `count`, or -1 on failure.
  virtual long write_units(const char16_t* units, size_t count) = 0;

 protected:
  ~ConsoleDevice() = default;
};

// What a console's text keeps between calls: its own, for each console.
struct ConsoleText {
  static constexpr size_t kMaxHeldBytes = 3;  // a character's bytes, less its last
  ConsoleDevice* device;
  // Input: the first half of a pair that the end of a read cut off, or 0.
  char16_t held_unit = 0;
  bool input_ended = false;
  // Output: the first bytes of a character that the end of a write cut off.
  char held_bytes[kMaxHeldBytes] = {};
  size_t held_count = 0;
};

// The least capacity console_read takes: room for a held half and a unit more,
// at three bytes a unit.
inline constexpr size_t kMinConsoleReadCapacity = 8;
// The most units one read of the console asks for (its array's size).
inline constexpr size_t kConsoleUnitsPerRead = 4096;

// As read_some: UTF-8 bytes (0 at end of input), or -1 with errno set. Ctrl-Z
// ends input where it stands, as at any Windows console; a pair that the
// console's read cuts comes out whole with the next read.
long console_read(ConsoleText& console, void* into, size_t capacity);

// As write_all: any number of UTF-8 bytes, as text. A character that the end
// of a write cuts off is held back and written with the next write, or by
// console_finish_write; bytes that are not UTF-8 show as U+FFFD.
bool console_write(ConsoleText& console, const void* data, size_t size);
bool console_finish_write(ConsoleText& console);

// The conversions, whole: each unpaired half, and each maximal part of a
// character that is not UTF-8, becomes U+FFFD. Each returns the count
// written; `into` must hold 3 bytes a unit, or 1 unit a byte.
size_t utf16_to_utf8(const char16_t* units, size_t count, char* into);
size_t utf8_to_utf16(const char* bytes, size_t size, char16_t* into);

}  // namespace record_echo
