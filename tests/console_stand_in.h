// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// A stand-in for a Windows console, for the console's text logic
// (console_text.h): its reads end where a test says, Ctrl-C breaks them off
// where a test says, its writes take as many units as a test says, and it
// checks that no read asks for more units than the reader's buffer holds. Also a reference for the conversions that is
// not the code under test: the C library's iconv.
#pragma once

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console_text.h"

namespace record_echo_test {

// What the stand-in throws where Windows' Ctrl-C handler would end the
// process: nothing after it reaches the program.
struct EndedByCtrlC {};

class StandInConsole final : public record_echo::ConsoleDevice {
 public:
  // Each read gives the next of these (nullopt: the read fails; empty: Ctrl-C
  // broke it off), cut short only by the units asked for; after the last,
  // Ctrl-Z then Enter, as a person ends a console's input.
  std::vector<std::optional<std::u16string>> reads;
  // The most units each write takes, in turn, the last for the rest (-1: the
  // write fails); none: a write takes all.
  std::vector<long> write_limits;
  std::u16string written;
  std::size_t reads_made = 0;
  // The most units a read may ask for: what the reader's buffer can take.
  std::size_t most_asked = 0;
  // Whether Ctrl-C ends the program (its handler runs), or is ignored.
  bool ctrl_c_ends_program = false;
  std::size_t ctrl_c_waits = 0;
  // A row's own deadline: a reader that never stops reading fails there.
  std::size_t most_reads = 100000;

  long read_units(char16_t* into, std::size_t capacity) override {
    if (++reads_made > most_reads) {
      throw std::logic_error("read " + std::to_string(most_reads) +
                             " times: the reader goes on reading a console whose input has ended or is broken off");
    }
    if (capacity > most_asked) {
      throw std::logic_error("a read asked for " + std::to_string(capacity) + " units, more than the " +
                             std::to_string(most_asked) + " its buffer holds");
    }
    // What a read leaves of the buffer holds a second half: a reader that
    // takes a unit past those given shows it as U+FFFD.
    std::fill_n(into, capacity, u'\xDC00');
    if (next_read == reads.size()) reads.emplace_back(u"\x1A\r\n");
    // Taken in place, by position: a long input of many reads costs in
    // proportion to its length, as the program's reading of it does.
    const std::optional<std::u16string>& next = reads[next_read];
    if (!next) {
      ++next_read;
      return -1;
    }
    const std::size_t given = std::min(capacity, next->size() - given_of_next);
    std::copy_n(next->begin() + static_cast<std::ptrdiff_t>(given_of_next), given, into);
    given_of_next += given;
    if (given_of_next == next->size()) {
      ++next_read;
      given_of_next = 0;
    }
    return static_cast<long>(given);
  }

  void wait_for_ctrl_c() override {
    ++ctrl_c_waits;
    if (ctrl_c_ends_program) throw EndedByCtrlC{};
  }

  long write_units(const char16_t* units, std::size_t count) override {
    long limit = static_cast<long>(count);
    if (!write_limits.empty()) {
      limit = write_limits.front();
      if (write_limits.size() > 1) write_limits.erase(write_limits.begin());
    }
    if (limit < 0) return -1;
    const std::size_t taken = std::min(count, static_cast<std::size_t>(limit));
    written.append(units, taken);
    return static_cast<long>(taken);
  }

 private:
  // The read that the next read gives from, and how much of it is given.
  std::size_t next_read = 0;
  std::size_t given_of_next = 0;
};

// iconv's conversion of valid text; nullopt where iconv refuses it (text that
// is not valid in its encoding).
inline std::optional<std::string> iconv_convert(const char* to, const char* from, const std::string& text) {
  const iconv_t converter = iconv_open(to, from);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's failure is (iconv_t)-1, as its manual says
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv_open ") + from);
  std::string in = text, out(text.size() * 4 + 16, '\0');
  char* in_at = in.data();
  char* out_at = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  const std::size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

inline std::string as_utf16le_bytes(const std::u16string& units) {
  std::string bytes;
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

inline std::u16string from_utf16le_bytes(const std::string& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units +=
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return units;
}

// The reference: UTF-8 of valid UTF-16, and UTF-16 of valid UTF-8.
inline std::optional<std::string> reference_utf8(const std::u16string& units) {
  return iconv_convert("UTF-8", "UTF-16LE", as_utf16le_bytes(units));
}
inline std::optional<std::u16string> reference_utf16(const std::string& bytes) {
  const std::optional<std::string> converted = iconv_convert("UTF-16LE", "UTF-8", bytes);
  if (!converted) return std::nullopt;
  return from_utf16le_bytes(*converted);
}

}  // namespace record_echo_test
