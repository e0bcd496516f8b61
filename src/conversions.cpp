// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "utf8.h"

namespace record_echo {

namespace {

void skip_white_space(Reader& in) { consume_while(in, is_white_space); }

struct Sign {
  bool negative;
  size_t length;  // 0 or 1 byte
};

Sign peek_sign(Reader& in) {
  const int c = peek(in, 0);
  if (c == '+' || c == '-') return Sign{c == '-', 1};
  return Sign{false, 0};
}

// Digits as a value that stops growing at `limit`, so that a run of any length
// is read in fixed memory and nothing overflows.
long long read_digits_up_to(Reader& in, long long limit) {
  long long value = 0;
  consume_while(in, [&](unsigned char c) {
    if (!is_digit(c) || value >= limit) return false;
    value = value * 10 + (c - '0');
    return true;
  });
  consume_while(in, is_digit);
  return value < limit ? value : limit;
}

// Every midpoint between two floats has at most this many significant
// digits, so a number's first ones and whether any digit after them is
// non-zero decide how it rounds.
constexpr size_t kFloatMidpointDigits = 113;
// The digits kept, a few to spare; those past them are only counted.
constexpr size_t kSignificantDigits = 120;
static_assert(kSignificantDigits >= kFloatMidpointDigits, "the digits kept must decide every rounding");
// An exponent past this says only "far out of range", and adding a digit
// count to it cannot overflow.
constexpr long long kExponentLimit = 100000000000000000;  // 1e17

struct Decimal {
  char digits[kSignificantDigits];
  size_t count = 0;     // significant digits kept: no leading zeros
  long long scale = 0;  // value = digits * 10^scale
  bool dropped_non_zero = false;
};

bool is_zero(int c) { return c == '0'; }

// One run of digits, before or after the point.
void read_digits(Reader& in, Decimal& decimal, bool after_point) {
  // Leading zeros take no room: before the point they are nothing, after it
  // they only move the point.
  uint64_t before_cut = decimal.count == 0 ? consume_while(in, is_zero) : 0;
  // Significant digits are kept while there is room...
  size_t count = decimal.count;
  before_cut += consume_while(in, [&](unsigned char c) {
    if (!is_digit(c) || count == kSignificantDigits) return false;
    decimal.digits[count++] = static_cast<char>(c);
    return true;
  });
  decimal.count = count;
  // ...and past it, only how many there were and whether one was not zero.
  uint64_t dropped = consume_while(in, is_zero);
  if (is_digit(peek(in, 0))) {
    decimal.dropped_non_zero = true;
    dropped += consume_while(in, is_digit);
  }
  if (after_point) {
    decimal.scale -= static_cast<long long>(before_cut);
  } else {
    decimal.scale += static_cast<long long>(dropped);
  }
}

// An exponent counts only when a digit follows "e" and its sign: "1e+" is 1 then "e+".
long long read_exponent(Reader& in) {
  const int e = peek(in, 0);
  if (e != 'e' && e != 'E') return 0;
  const int sign = peek(in, 1);
  const size_t sign_length = (sign == '+' || sign == '-') ? 1 : 0;
  if (!is_digit(peek(in, 1 + sign_length))) return 0;
  consume(in, 1 + sign_length);
  const long long exponent = read_digits_up_to(in, kExponentLimit);
  return sign == '-' ? -exponent : exponent;
}

// The one rounding, by the C library's exact strtof, of a text of bounded
// length: the sign, the digits kept, a 1 standing for any non-zero digit
// dropped, and the exponent.
float round_to_float(const Decimal& decimal, bool negative) {
  char text[1 + kSignificantDigits + 1 + sizeof("e-9223372036854775808")];
  size_t length = 0;
  if (negative) text[length++] = '-';
  if (decimal.count == 0) text[length++] = '0';
  memcpy(text + length, decimal.digits, decimal.count);
  length += decimal.count;
  long long scale = decimal.scale;
  if (decimal.dropped_non_zero) {
    text[length++] = '1';
    --scale;
  }
  // NOLINTNEXTLINE(cert-err33-c): text has room for the longest exponent, so nothing is ever cut
  snprintf(text + length, sizeof text - length, "e%lld", scale);
  return strtof(text, nullptr);
}

// How many bytes of `word` (case ignored) stand `offset` bytes ahead.
size_t match_ignoring_case(Reader& in, size_t offset, const char* word) {
  size_t matched = 0;
  while (word[matched] != '\0' && (peek(in, offset + matched) | 0x20) == word[matched]) ++matched;
  return matched;
}

bool read_special(Reader& in, Sign sign, float& value) {
  constexpr size_t kShortInfinity = sizeof("inf") - 1;
  constexpr size_t kLongInfinity = sizeof("infinity") - 1;
  constexpr size_t kNan = sizeof("nan") - 1;
  const size_t infinity = match_ignoring_case(in, sign.length, "infinity");
  if (infinity >= kShortInfinity) {
    consume(in, sign.length + (infinity == kLongInfinity ? kLongInfinity : kShortInfinity));
    value = sign.negative ? -INFINITY : INFINITY;
    return true;
  }
  if (match_ignoring_case(in, sign.length, "nan") == kNan) {
    consume(in, sign.length + kNan);
    value = sign.negative ? -NAN : NAN;
    return true;
  }
  return false;
}

}  // namespace

bool read_number(Reader& in, int32_t& number) {
  skip_white_space(in);
  const Sign sign = peek_sign(in);
  if (!is_digit(peek(in, sign.length))) return false;
  consume(in, sign.length);
  // One past INT32_MAX, so that INT32_MIN is exact and every larger run clamps.
  constexpr long long kMagnitudeLimit = static_cast<long long>(INT32_MAX) + 1;
  const long long magnitude = read_digits_up_to(in, kMagnitudeLimit);
  number = static_cast<int32_t>(sign.negative ? -magnitude : magnitude == kMagnitudeLimit ? INT32_MAX : magnitude);
  return true;
}

bool read_word(Reader& in, char* word, size_t capacity) {
  skip_white_space(in);
  if (peek(in, 0) == kEndOfInput) return false;
  size_t length = 0;
  consume_while(in, [&](unsigned char c) {
    if (is_white_space(c) || length + 1 == capacity) return false;
    word[length++] = static_cast<char>(c);
    return true;
  });
  // The rest of a longer word is dropped, and with it a character the cut splits.
  const int first_dropped = peek(in, 0);
  if (first_dropped != kEndOfInput && !is_white_space(first_dropped)) {
    consume_while(in, [](unsigned char c) { return !is_white_space(c); });
    length = utf8_cut_length(word, length, first_dropped);
  }
  word[length] = '\0';
  return true;
}

bool read_float(Reader& in, float& value) {
  skip_white_space(in);
  const Sign sign = peek_sign(in);
  const int first = peek(in, sign.length);
  if (!is_digit(first) && !(first == '.' && is_digit(peek(in, sign.length + 1)))) {
    return read_special(in, sign, value);
  }
  consume(in, sign.length);
  Decimal decimal;
  read_digits(in, decimal, false);
  if (peek(in, 0) == '.') {
    consume(in, 1);
    read_digits(in, decimal, true);
  }
  decimal.scale += read_exponent(in);
  value = round_to_float(decimal, sign.negative);
  return true;
}

}  // namespace record_echo
