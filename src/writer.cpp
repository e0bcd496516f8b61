// SPDX-License-Identifier: MIT
#include "writer.h"

#include <errno.h>
#include <math.h>
#include <string.h>

#include "platform.h"

namespace record_echo {

namespace {

// The largest float, 3.4e38, has 39 digits before the point.
constexpr size_t kMaxIntegerDigits = 39;
constexpr size_t kFixedTextCapacity = 1 + kMaxIntegerDigits + 1 + kMaxDecimals;

template <Conversion kind, typename WriteValue>
void print_with(Writer& out, const Literal<kind>& literal, WriteValue write_value) {
  write_bytes(out, literal.prefix, literal.prefix_length);
  write_value(literal.decimals);
  write_bytes(out, literal.suffix, literal.suffix_length);
}

void write_text(Writer& out, const char* text) { write_bytes(out, text, strlen(text)); }

// glibc's spelling, which the report keeps on every platform.
const char* non_finite_text(double value) {
  if (isnan(value)) return signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

// A float is m * 2^e with m below 2^24 and e from -149 to 104.
struct BinaryFloat {
  bool negative;
  uint32_t mantissa;
  int exponent;
};

BinaryFloat decompose(float value) {
  constexpr int kFractionBits = 23;
  constexpr int kExponentBias = 127 + kFractionBits;
  uint32_t bits;
  memcpy(&bits, &value, sizeof bits);
  const uint32_t fraction = bits & ((1u << kFractionBits) - 1);
  const int biased = static_cast<int>((bits >> kFractionBits) & 0xFF);
  if (biased == 0) return BinaryFloat{(bits >> 31) != 0, fraction, 1 - kExponentBias};
  return BinaryFloat{(bits >> 31) != 0, fraction | (1u << kFractionBits), biased - kExponentBias};
}

// The digits of m * 2^e for e >= 0, in base 10^9 limbs so that no step overflows.
size_t whole_number_digits(uint32_t mantissa, int exponent, char* text) {
  constexpr uint32_t kLimbBase = 1000000000;
  constexpr int kLimbDigits = 9;
  constexpr int kShiftStep = 28;  // a limb times 2^28 stays below 2^64
  constexpr size_t kMaxLimbs = (kMaxIntegerDigits + kLimbDigits - 1) / kLimbDigits;
  uint32_t limbs[kMaxLimbs] = {mantissa};  // least significant first; m < 10^9
  size_t count = 1;
  for (; exponent > 0; exponent -= kShiftStep) {
    const int shift = exponent < kShiftStep ? exponent : kShiftStep;
    uint64_t carry = 0;
    for (size_t i = 0; i < count; ++i) {
      const uint64_t shifted = (uint64_t{limbs[i]} << shift) + carry;
      limbs[i] = static_cast<uint32_t>(shifted % kLimbBase);
      carry = shifted / kLimbBase;
    }
    for (; carry != 0; carry /= kLimbBase) limbs[count++] = static_cast<uint32_t>(carry % kLimbBase);
  }
  size_t length = format_integer(limbs[count - 1], text);
  for (size_t i = count - 1; i-- > 0;) {
    for (uint32_t limb = limbs[i], place = kLimbBase / 10; place != 0; place /= 10) {
      text[length++] = static_cast<char>('0' + limb / place % 10);
    }
  }
  return length;
}

// m * 10^decimals / 2^shift, rounded to nearest with ties to even, as printf
// rounds in the default rounding mode.
uint64_t scaled_and_rounded(uint32_t mantissa, int shift, int decimals) {
  uint64_t scaled = mantissa;
  for (int i = 0; i < decimals; ++i) scaled *= 10;
  if (shift >= 64) return 0;  // scaled < 2^54: far below one half
  const uint64_t quotient = scaled >> shift;
  const uint64_t remainder = scaled & ((uint64_t{1} << shift) - 1);
  const uint64_t half = uint64_t{1} << (shift - 1);
  return remainder > half || (remainder == half && (quotient & 1) != 0) ? quotient + 1 : quotient;
}

// The exact value in fixed-point notation, so the text is the same on every platform.
void write_fixed(Writer& out, float value, int decimals) {
  if (!isfinite(value)) {
    write_text(out, non_finite_text(value));
    return;
  }
  const BinaryFloat binary = decompose(value);
  char text[kFixedTextCapacity];
  size_t length = 0;
  if (binary.negative) text[length++] = '-';
  const auto point_at = static_cast<size_t>(decimals);
  if (binary.exponent >= 0) {
    length += whole_number_digits(binary.mantissa, binary.exponent, text + length);
    if (decimals > 0) text[length++] = '.';
    for (size_t i = 0; i < point_at; ++i) text[length++] = '0';
  } else {
    char digits[kIntegerTextCapacity];
    const uint64_t scaled = scaled_and_rounded(binary.mantissa, -binary.exponent, decimals);
    const size_t count = format_integer(static_cast<long long>(scaled), digits);
    // At least one digit before the point.
    const size_t total = count > point_at ? count : point_at + 1;
    for (size_t i = 0; i < total; ++i) {
      if (i == total - point_at) text[length++] = '.';
      text[length++] = i < total - count ? '0' : digits[i - (total - count)];
    }
  }
  write_bytes(out, text, length);
}

}  // namespace

Writer memory_writer(char* buffer, size_t capacity) {
  return Writer{kNoFile, buffer, capacity, 0, 0};
}

Writer file_writer(int fd, char* buffer, size_t capacity) {
  return Writer{fd, buffer, capacity, 0, 0};
}

void write_bytes(Writer& out, const char* data, size_t size) {
  // The usual case: room for it all. The program's own report always fits its
  // buffer; the loop serves larger output, and does nothing after a failure.
  if (out.error == 0 && size <= out.capacity - out.length) {
    memcpy(out.buffer + out.length, data, size);
    out.length += size;
    return;
  }
  while (out.error == 0 && size > 0) {
    if (out.length == out.capacity) {
      if (out.fd == kNoFile) {
        out.error = ENOSPC;
        return;
      }
      if (!flush(out)) return;
    }
    const size_t room = out.capacity - out.length;
    const size_t taken = size < room ? size : room;
    memcpy(out.buffer + out.length, data, taken);
    out.length += taken;
    data += taken;
    size -= taken;
  }
}

void print(Writer& out, const Literal<Conversion::kNone>& literal) {
  write_bytes(out, literal.prefix, literal.prefix_length);
}

void print(Writer& out, const Literal<Conversion::kNumber>& literal, int32_t number) {
  print_with(out, literal, [&](int) {
    char text[kIntegerTextCapacity];
    write_bytes(out, text, format_integer(number, text));
  });
}

void print(Writer& out, const Literal<Conversion::kText>& literal, const char* text) {
  print_with(out, literal, [&](int) { write_text(out, text); });
}

void print(Writer& out, const Literal<Conversion::kAverage>& literal, float value) {
  print_with(out, literal, [&](int decimals) { write_fixed(out, value, decimals); });
}

bool flush(Writer& out) {
  if (out.error == 0 && out.fd != kNoFile && out.length > 0) {
    if (!write_all(out.fd, out.buffer, out.length)) out.error = errno;
    out.length = 0;
  }
  return out.error == 0;
}

size_t format_integer(long long value, char* text) {
  // Work in unsigned so that the most negative value has a magnitude too.
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char reversed[kIntegerTextCapacity];
  size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  size_t length = 0;
  if (value < 0) text[length++] = '-';
  while (count > 0) text[length++] = reversed[--count];
  return length;
}

}  // namespace record_echo
