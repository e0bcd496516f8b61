// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "console_text.h"

#include <errno.h>
#include <string.h>

#include "utf8.h"

namespace record_echo {

namespace {

constexpr char16_t kCtrlZ = 0x1A;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstBeyondTheBmp = 0x10000;
// A UTF-16 unit makes at most three UTF-8 bytes (a pair of them makes four).
constexpr size_t kMaxBytesPerUnit = 3;
constexpr size_t kUnitsPerTransfer = kConsoleUnitsPerRead;
static_assert(kMinConsoleReadCapacity / kMaxBytesPerUnit >= 2, "a read must have room for a held half and one more");
// The next write's first byte is not known yet: as if it went on with the character.
constexpr int kAnyContinuationByte = 0x80;

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

size_t put_utf8(char32_t code, char* into) {
  if (code < 0x80) {
    into[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    into[0] = static_cast<char>(0xC0 | (code >> 6));
    into[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < kFirstBeyondTheBmp) {
    into[0] = static_cast<char>(0xE0 | (code >> 12));
    into[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    into[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  into[0] = static_cast<char>(0xF0 | (code >> 18));
  into[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
  into[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  into[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

// A lead byte's sequence: its length, the bits it gives, and the range its
// second byte must lie in (narrower than 80..BF where a wider range would
// allow an overlong form, a surrogate or a code beyond U+10FFFF); 0 for a byte
// that starts no character.
struct Lead {
  size_t length;
  char32_t bits;
  unsigned char low, high;
};

Lead lead_of(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x0D, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, byte & 0x0Fu, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, byte & 0x07u, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 4, 0x80, 0x8F};
  return {0, 0, 0, 0};
}

bool write_units(ConsoleDevice& device, const char16_t* units, size_t count) {
  while (count > 0) {
    const long written = device.write_units(units, count);
    // A console that takes nothing would be asked again for ever.
    if (written <= 0) {
      errno = EIO;
      return false;
    }
    units += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

// Converts bytes to UTF-16 and writes them; no byte stays behind.
bool write_converted(ConsoleDevice& device, const char* bytes, size_t size) {
  char16_t units[kUnitsPerTransfer];  // a byte makes at most one unit
  return write_units(device, units, utf8_to_utf16(bytes, size, units));
}

}  // namespace

size_t utf16_to_utf8(const char16_t* units, size_t count, char* into) {
  size_t written = 0;
  for (size_t i = 0; i < count;) {
    char32_t code = units[i++];
    if (is_high_surrogate(code) && i < count && is_low_surrogate(units[i])) {
      code = kFirstBeyondTheBmp + ((code - 0xD800) << 10) + (units[i++] - 0xDC00u);
    } else if (is_high_surrogate(code) || is_low_surrogate(code)) {
      code = kReplacement;
    }
    written += put_utf8(code, into + written);
  }
  return written;
}

size_t utf8_to_utf16(const char* bytes, size_t size, char16_t* into) {
  size_t written = 0;
  for (size_t i = 0; i < size;) {
    const Lead lead = lead_of(static_cast<unsigned char>(bytes[i]));
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      into[written++] = static_cast<unsigned char>(bytes[i++]);
      continue;
    }
    // The longest start of a character that is there: a maximal part is one U+FFFD.
    char32_t code = lead.bits;
    size_t taken = 1;
    unsigned char low = lead.low, high = lead.high;
    while (taken < lead.length && i + taken < size) {
      const auto next = static_cast<unsigned char>(bytes[i + taken]);
      if (next < low || next > high) break;
      code = (code << 6) | (next & 0x3Fu);
      low = 0x80;
      high = 0xBF;
      ++taken;
    }
    i += taken;
    if (taken < lead.length || lead.length == 0) {
      into[written++] = static_cast<char16_t>(kReplacement);
    } else if (code >= kFirstBeyondTheBmp) {
      into[written++] = static_cast<char16_t>(0xD800 + ((code - kFirstBeyondTheBmp) >> 10));
      into[written++] = static_cast<char16_t>(0xDC00 + ((code - kFirstBeyondTheBmp) & 0x3FF));
    } else {
      into[written++] = static_cast<char16_t>(code);
    }
  }
  return written;
}

long console_read(ConsoleText& console, void* into, size_t capacity) {
  if (capacity < kMinConsoleReadCapacity) {
    errno = EINVAL;
    return -1;
  }
  char16_t units[kUnitsPerTransfer];
  const size_t room = capacity / kMaxBytesPerUnit < kUnitsPerTransfer ? capacity / kMaxBytesPerUnit : kUnitsPerTransfer;
  size_t count = 0;
  while (count == 0 && !console.input_ended) {
    const char16_t held = console.held_unit;
    if (held != 0) units[count++] = held;
    console.held_unit = 0;
    const long got = console.device->read_units(units + count, room - count);
    if (got < 0) {
      console.held_unit = held;  // kept for a read that may yet succeed
      errno = EIO;
      return -1;
    }
    if (got == 0) {
      // Never the end, nor a reason to drop the held half: see ConsoleDevice.
      console.held_unit = held;
      count = 0;
      console.device->wait_for_ctrl_c();
      continue;
    }
    // Ctrl-Z ends input where it stands, as the console's text mode always had it.
    size_t end = count + static_cast<size_t>(got);
    for (size_t i = count; i < end; ++i) {
      if (units[i] == kCtrlZ) {
        end = i;
        console.input_ended = true;
        break;
      }
    }
    count = end;
    // Input that goes on came with a unit at least.
    if (!console.input_ended && is_high_surrogate(units[count - 1])) console.held_unit = units[--count];
  }
  return static_cast<long>(utf16_to_utf8(units, count, static_cast<char*>(into)));
}

bool console_write(ConsoleText& console, const void* data, size_t size) {
  const char* rest = static_cast<const char*>(data);
  while (size > 0) {
    // What was held back, then as much as fits, less a character cut at its end.
    char chunk[kUnitsPerTransfer];
    memcpy(chunk, console.held_bytes, console.held_count);
    const size_t taken = size < sizeof chunk - console.held_count ? size : sizeof chunk - console.held_count;
    memcpy(chunk + console.held_count, rest, taken);
    const size_t length = console.held_count + taken;
    rest += taken;
    size -= taken;
    const size_t whole = utf8_cut_length(chunk, length, kAnyContinuationByte);
    console.held_count = length - whole;
    memcpy(console.held_bytes, chunk + whole, console.held_count);
    if (!write_converted(*console.device, chunk, whole)) return false;
  }
  return true;
}

bool console_finish_write(ConsoleText& console) {
  const size_t count = console.held_count;
  console.held_count = 0;
  return write_converted(*console.device, console.held_bytes, count);
}

}  // namespace record_echo
