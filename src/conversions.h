// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The answers' conversions. Each skips white space, then takes the longest
// prefix it can convert; on a mismatch it stores nothing and leaves every byte
// after the white space for the next read. Each returns whether it stored a value.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "reader.h"

namespace record_echo {

// The farthest any conversion looks ahead: a sign followed by "infinity". A
// reader's buffer must hold that much.
inline constexpr size_t kMaxLookahead = 1 + sizeof("infinity") - 1;

// The C locale's white space: space, \t, \n, \v, \f and \r, one bit each
// among the bytes up to the space, so that a byte takes one test.
constexpr bool is_white_space(int c) {
  constexpr uint64_t kWhiteSpace =
      1ull << ' ' | 1ull << '\t' | 1ull << '\n' | 1ull << '\v' | 1ull << '\f' | 1ull << '\r';
  return static_cast<unsigned>(c) <= ' ' && (kWhiteSpace >> c & 1) != 0;
}
constexpr bool is_digit(int c) { return static_cast<unsigned>(c - '0') <= 9; }

// An optional sign and decimal digits; out-of-range values clamp to the int32 limits.
bool read_number(Reader& in, int32_t& number);

// A run of non-white-space bytes. At most capacity - 1 of them are kept (so
// capacity is 1 at least), then a zero byte; the rest of the run is consumed and dropped, and a UTF-8 character
// split by that cut is dropped whole.
bool read_word(Reader& in, char* word, size_t capacity);

// The same into an array, whose capacity the compiler checks.
template <size_t kCapacity>
bool read_word(Reader& in, char (&word)[kCapacity]) {
  static_assert(kCapacity >= 1, "a word needs room for its terminating zero at least");
  return read_word(in, word, kCapacity);
}

// A decimal floating constant, "inf", "infinity" or "nan" (any case), rounded
// once to single precision.
bool read_float(Reader& in, float& value);

}  // namespace record_echo
