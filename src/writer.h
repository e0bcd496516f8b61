// SPDX-License-Identifier: MIT
// Output through one checked path: the first failure is kept for the exit status,
// and nothing more is attempted after it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "character_classes.h"
#include "platform.h"

namespace record_echo {

struct Writer {
  int fd;             // kNoFile: output stays in the buffer
  char* buffer;       // owned by the caller
  size_t capacity;
  size_t length;
  int error;          // errno of the first failed write, 0 if none
};

Writer memory_writer(char* buffer, size_t capacity);
// capacity must not be 0.
Writer file_writer(int fd, char* buffer, size_t capacity);

// Bytes of any number through the buffer. A memory writer keeps what fits and
// then fails with ENOSPC.
void write_bytes(Writer& out, const char* data, size_t size);

// What a literal's one conversion writes, as a printf format would.
enum class Conversion { kNone, kNumber, kText, kAverage };

// Decimals beyond this are not asked for; it keeps m * 10^decimals below 2^64.
inline constexpr int kMaxDecimals = 9;
inline constexpr int kDefaultDecimals = 6;

// Never defined: a literal that reaches it while being checked does not compile.
void literal_does_not_match_its_value();

// A literal split at its conversion when the program is compiled, so that a
// literal whose conversion does not fit its value (or that has none, or two)
// is a compile error: "%d" for a number, "%s" for a name, "%f" or "%.Nf" for an
// average, and no '%' at all for plain text.
template <Conversion kind>
struct Literal {
  const char* prefix;
  size_t prefix_length;
  const char* suffix;  // just past the conversion
  size_t suffix_length;
  int decimals;

  template <size_t size>
  consteval Literal(const char (&text)[size])  // implicit: the literal stands where it is printed
      : prefix(text), prefix_length(0), suffix(text), suffix_length(0), decimals(kDefaultDecimals) {
    const size_t length = size - 1;
    while (prefix_length < length && text[prefix_length] != '%') ++prefix_length;
    size_t at = prefix_length;
    if (at == length) {
      if (kind != Conversion::kNone) literal_does_not_match_its_value();
      suffix = text + length;
      return;
    }
    ++at;
    if (kind == Conversion::kAverage && at < length && text[at] == '.') {
      decimals = 0;
      for (++at; at < length && is_digit(text[at]); ++at) decimals = decimals * 10 + (text[at] - '0');
      if (decimals > kMaxDecimals) literal_does_not_match_its_value();
    }
    const char letter = at < length ? text[at] : '\0';
    const char expected = kind == Conversion::kNumber ? 'd' : kind == Conversion::kText ? 's' : 'f';
    if (kind == Conversion::kNone || letter != expected) literal_does_not_match_its_value();
    suffix = text + at + 1;
    suffix_length = length - (at + 1);
    for (size_t i = 0; i < suffix_length; ++i) {
      if (suffix[i] == '%') literal_does_not_match_its_value();
    }
  }
};

void print(Writer& out, const Literal<Conversion::kNone>& literal);
void print(Writer& out, const Literal<Conversion::kNumber>& literal, int32_t number);
void print(Writer& out, const Literal<Conversion::kText>& literal, const char* text);
// The float's exact value, which is also its value widened to double.
void print(Writer& out, const Literal<Conversion::kAverage>& literal, float value);

// Sends what is buffered to the file; false once any write has failed.
bool flush(Writer& out);

// Room for any 64-bit integer in decimal, sign included.
inline constexpr size_t kIntegerTextCapacity = 20;

// Writes `value` in decimal at `text`, returns its length; no terminating zero.
size_t format_integer(long long value, char* text);

}  // namespace record_echo
