// SPDX-License-Identifier: MIT
#include "conversions.h"

#include <math.h>
#include <stdint.h>

#include "character_classes.h"
#include "decimal_to_float.h"

namespace record_echo {

namespace {

struct Sign {
  bool negative;
  size_t length;  // 0 or 1 byte
};

Sign peek_sign(Reader& in) {
  const int c = peek(in, 0);
  if (c == '+' || c == '-') return Sign{c == '-', 1};
  return Sign{false, 0};
}

int digit_value(int c) { return c - '0'; }

bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// 0 for bytes that cannot start a character.
size_t utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 0;
}

// Digits past these only matter as "something non-zero was dropped", so memory
// stays fixed for any digit run.
constexpr size_t kSignificantDigits = kMaxDecimalDigits - 1;
// An exponent stops growing here. It can still cancel the shift of a digit run
// of any length that fits in a file, and adding the two cannot overflow.
constexpr long long kExponentSaturation = 100000000000000000;  // 1e17

struct Decimal {
  char digits[kSignificantDigits + 1];  // one more for the sticky digit
  size_t count;                         // significant digits kept, no leading zeros
  long long scale;                      // value = digits * 10^scale
  bool dropped_non_zero;
};

// One run of digits, before or after the point. Only the first digits are
// looked at one by one; a run of any length beyond them is scanned in bulk.
void read_digits(Reader& in, Decimal& decimal, bool after_point) {
  // Leading zeros only move the point.
  const uint64_t leading_zeros = decimal.count == 0 ? skip_run(in, find_not_zero) : 0;
  // Significant digits are kept while there is room...
  size_t count = decimal.count;
  take_while(in, [&](unsigned char c) {
    if (!is_digit(c) || count == kSignificantDigits) return false;
    decimal.digits[count++] = static_cast<char>(c);
    return true;
  });
  const size_t kept = count - decimal.count;
  decimal.count = count;
  // ...and past that only how many there were and whether one was not zero.
  bool dropped_non_zero = decimal.dropped_non_zero;
  const uint64_t dropped = skip_run(in, [&](const unsigned char* from, const unsigned char* end) {
    const unsigned char* const stop = find_not_digit(from, end);
    dropped_non_zero = dropped_non_zero || find_not_zero(from, stop) != stop;
    return stop;
  });
  decimal.dropped_non_zero = dropped_non_zero;
  decimal.scale += after_point ? -static_cast<long long>(leading_zeros + kept) : static_cast<long long>(dropped);
}

// Digits accumulated until `limit`, past which only their count would change:
// they are consumed in bulk. Leading zeros never change the value.
long long read_saturating(Reader& in, long long limit) {
  skip_run(in, find_not_zero);
  long long value = 0;
  take_while(in, [&](unsigned char c) {
    if (!is_digit(c) || value >= limit) return false;
    value = value * 10 + digit_value(c);
    return true;
  });
  skip_run(in, find_not_digit);
  return value;
}

// An exponent counts only when a digit follows "e" and its sign: "1e+" is 1 then "e+".
long long read_exponent(Reader& in) {
  const int e = peek(in, 0);
  if (e != 'e' && e != 'E') return 0;
  const int sign = peek(in, 1);
  const size_t sign_length = (sign == '+' || sign == '-') ? 1 : 0;
  if (!is_digit(peek(in, 1 + sign_length))) return 0;
  consume(in, 1 + sign_length);
  const long long exponent = read_saturating(in, kExponentSaturation);
  return sign == '-' ? -exponent : exponent;
}

float round_to_float(Decimal& decimal, bool negative) {
  if (decimal.count == 0) return negative ? -0.0f : 0.0f;
  if (decimal.dropped_non_zero) {
    decimal.digits[decimal.count++] = '1';
    --decimal.scale;
  }
  const float magnitude = decimal_to_float(decimal.digits, decimal.count, decimal.scale);
  return negative ? -magnitude : magnitude;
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

  // One past INT32_MAX, so that INT32_MIN is exact and every larger run saturates.
  constexpr long long kMagnitudeLimit = static_cast<long long>(INT32_MAX) + 1;
  long long magnitude = read_saturating(in, kMagnitudeLimit);
  if (magnitude > kMagnitudeLimit) magnitude = kMagnitudeLimit;
  if (sign.negative) {
    number = static_cast<int32_t>(-magnitude);
  } else {
    number = static_cast<int32_t>(magnitude == kMagnitudeLimit ? magnitude - 1 : magnitude);
  }
  return true;
}

bool read_word(Reader& in, char* word, size_t capacity) {
  skip_white_space(in);
  if (peek(in, 0) == kEndOfInput) return false;
  size_t length = 0;
  take_while(in, [&](unsigned char c) {
    if (is_white_space(c) || length + 1 == capacity) return false;
    word[length++] = static_cast<char>(c);
    return true;
  });
  // The rest of a longer word is dropped, and with it a character the cut splits.
  const int first_dropped = peek(in, 0);
  if (first_dropped != kEndOfInput && !is_white_space(first_dropped)) {
    skip_run(in, find_white_space);
    length = utf8_cut_length(word, length, first_dropped);
  }
  word[length] = '\0';
  return true;
}

bool read_decimal(Reader& in, float& value) {
  skip_white_space(in);
  const Sign sign = peek_sign(in);
  const int first = peek(in, sign.length);
  if (!is_digit(first) && !(first == '.' && is_digit(peek(in, sign.length + 1)))) {
    return read_special(in, sign, value);
  }
  consume(in, sign.length);
  // Only the digits counted are ever read, so the array is left as it is.
  Decimal decimal;
  decimal.count = 0;
  decimal.scale = 0;
  decimal.dropped_non_zero = false;
  read_digits(in, decimal, false);
  if (peek(in, 0) == '.') {
    consume(in, 1);
    read_digits(in, decimal, true);
  }
  decimal.scale += read_exponent(in);
  value = round_to_float(decimal, sign.negative);
  return true;
}

size_t utf8_cut_length(const char* word, size_t length, int next_byte) {
  if (next_byte == kEndOfInput || !is_utf8_continuation(static_cast<unsigned char>(next_byte))) {
    return length;
  }
  constexpr size_t kMaxContinuationBytes = 3;
  size_t lead = length;
  while (lead > 0 && length - lead < kMaxContinuationBytes &&
         is_utf8_continuation(static_cast<unsigned char>(word[lead - 1]))) {
    --lead;
  }
  if (lead == 0) return length;
  --lead;
  const size_t needed = utf8_sequence_length(static_cast<unsigned char>(word[lead]));
  return needed > length - lead ? lead : length;
}

}  // namespace record_echo
