// SPDX-License-Identifier: MIT
// Output through one checked path: the first failure is kept for the exit status,
// and nothing more is attempted after it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform.h"

namespace record_echo {

struct Writer {
  int fd;             // kNoFile: output stays in the buffer
  char* buffer;       // owned by the caller
  std::size_t capacity;
  std::size_t length;
  int error;          // errno of the first failed write, 0 if none
};

Writer memory_writer(char* buffer, std::size_t capacity);
Writer file_writer(int fd, char* buffer, std::size_t capacity);

void write_bytes(Writer& out, const char* data, std::size_t size);

// Each literal holds at most one conversion, as a printf format would:
// "%d" for a number, "%s" for a name, "%f" or "%.Nf" for an average.
void print(Writer& out, const char* literal);
void print(Writer& out, const char* literal, std::int32_t number);
void print(Writer& out, const char* literal, const char* text);
// The float's exact value, which is also its value widened to double.
void print(Writer& out, const char* literal, float value);

// Sends what is buffered to the file; false once any write has failed.
bool flush(Writer& out);

// Room for any 64-bit integer in decimal, sign included.
inline constexpr std::size_t kIntegerTextCapacity = 20;

// Writes `value` in decimal at `text`, returns its length; no terminating zero.
std::size_t format_integer(long long value, char* text);

}  // namespace record_echo
