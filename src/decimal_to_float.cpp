// SPDX-License-Identifier: MIT
#include "decimal_to_float.h"

#include <stdint.h>
#include <string.h>

namespace record_echo {

namespace {

// A decimal number with n digits and scale s lies in [10^(n+s-1), 10^(n+s)).
// From 10^39 up it is beyond the largest float's rounding boundary (about
// 3.4e38); below 10^-46 it is under half the smallest float (about 7e-46).
constexpr long long kInfiniteMagnitude = 40;
constexpr long long kZeroMagnitude = -46;

// A double computed from 19 leading digits and at most ten roundings is within
// 2^-48 of the exact value; one 2^-40 away from a midpoint is, by a wide margin,
// on the same side of it.
constexpr size_t kApproximationDigits = 19;
constexpr double kApproximationError = 0x1p-40;

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long kLargestExactPower = 22;

double power_of_ten(long long exponent) {
  double power = 1;
  for (; exponent > kLargestExactPower; exponent -= kLargestExactPower) power *= kExactPowersOfTen[kLargestExactPower];
  return power * kExactPowersOfTen[exponent];
}

double approximate(const char* digits, size_t count, long long scale) {
  const size_t used = count < kApproximationDigits ? count : kApproximationDigits;
  uint64_t leading = 0;
  for (size_t i = 0; i < used; ++i) leading = leading * 10 + static_cast<uint64_t>(digits[i] - '0');
  const long long exponent = scale + static_cast<long long>(count - used);
  const auto whole = static_cast<double>(leading);
  return exponent >= 0 ? whole * power_of_ten(exponent) : whole / power_of_ten(-exponent);
}

// Positive floats are ordered as their bit patterns, so neighbours are +1 and -1.
constexpr uint32_t kInfinityBits = 0x7F800000;
constexpr double kTwoTo128 = 0x1p128;

float float_from_bits(uint32_t bits) {
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

uint32_t bits_of(float value) {
  uint32_t bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Where the infinity bits stand, rounding sees the next power of two.
double value_at(uint32_t bits) {
  return bits == kInfinityBits ? kTwoTo128 : static_cast<double>(float_from_bits(bits));
}

// An unsigned integer large enough for digits * 5^scale * 2^shift at the sizes
// decimal_to_float meets: under 450 bits, the most being a 53-bit midpoint
// times 5^168, for 122 digits at the smallest scale that is not zero.
struct BigNumber {
  static constexpr size_t kLimbs = 32;
  uint32_t limbs[kLimbs];  // least significant first; only [0, size) is set
  size_t size;
};

void multiply_add(BigNumber& number, uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (size_t i = 0; i < number.size; ++i) {
    const uint64_t product = uint64_t{number.limbs[i]} * factor + carry;
    number.limbs[i] = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) number.limbs[number.size++] = static_cast<uint32_t>(carry);
}

void multiply_by_power_of_five(BigNumber& number, long long exponent) {
  constexpr uint32_t kFiveTo13 = 1220703125;  // the largest power of 5 in 32 bits
  constexpr long long kStep = 13;
  for (; exponent >= kStep; exponent -= kStep) multiply_add(number, kFiveTo13, 0);
  uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  multiply_add(number, rest, 0);
}

void shift_left(BigNumber& number, long long bits) {
  const auto limbs = static_cast<size_t>(bits / 32);
  const auto rest = static_cast<unsigned>(bits % 32);
  if (rest != 0) multiply_add(number, uint32_t{1} << rest, 0);
  if (limbs == 0) return;
  for (size_t i = number.size; i-- > 0;) number.limbs[i + limbs] = number.limbs[i];
  for (size_t i = 0; i < limbs; ++i) number.limbs[i] = 0;
  number.size += limbs;
}

int compare(const BigNumber& left, const BigNumber& right) {
  if (left.size != right.size) return left.size < right.size ? -1 : 1;
  for (size_t i = left.size; i-- > 0;) {
    if (left.limbs[i] != right.limbs[i]) return left.limbs[i] < right.limbs[i] ? -1 : 1;
  }
  return 0;
}

// Sign of digits * 10^scale - midpoint, exactly: both sides are brought to
// integers by moving 5^scale and the powers of two across.
int compare_with_midpoint(const char* digits, size_t count, long long scale, double midpoint) {
  constexpr int kMantissaBits = 52;
  constexpr int kExponentBias = 1023 + kMantissaBits;
  uint64_t bits;
  memcpy(&bits, &midpoint, sizeof bits);
  const uint64_t mantissa = (bits & ((uint64_t{1} << kMantissaBits) - 1)) | (uint64_t{1} << kMantissaBits);
  const long long binary_exponent = static_cast<long long>(bits >> kMantissaBits) - kExponentBias;

  BigNumber left;
  left.limbs[0] = 0;
  left.size = 1;
  for (size_t i = 0; i < count; ++i) multiply_add(left, 10, static_cast<uint32_t>(digits[i] - '0'));
  BigNumber right;
  right.limbs[0] = static_cast<uint32_t>(mantissa);
  right.limbs[1] = static_cast<uint32_t>(mantissa >> 32);
  right.size = 2;
  if (scale >= 0) {
    multiply_by_power_of_five(left, scale);
  } else {
    multiply_by_power_of_five(right, -scale);
  }
  const long long shift = binary_exponent - scale;
  if (shift > 0) {
    shift_left(right, shift);
  } else {
    shift_left(left, -shift);
  }
  return compare(left, right);
}

}  // namespace

float decimal_to_float(const char* digits, size_t count, long long scale) {
  const long long magnitude = static_cast<long long>(count) + scale;
  if (magnitude >= kInfiniteMagnitude) return float_from_bits(kInfinityBits);
  if (magnitude <= kZeroMagnitude) return 0.0f;

  // A close double decides, unless it lies too near the midpoint between the
  // two floats around it; then the exact comparison does.
  const double approximation = approximate(digits, count, scale);
  uint32_t nearest = bits_of(static_cast<float>(approximation));
  if (nearest == kInfinityBits) --nearest;
  const bool above = approximation >= value_at(nearest);
  const uint32_t lower = above ? nearest : nearest - 1;
  const uint32_t upper = lower + 1;
  const double midpoint = (value_at(lower) + value_at(upper)) / 2;  // exact: 26 bits at most

  const double distance = approximation - midpoint;
  int side;
  if (distance > approximation * kApproximationError) {
    side = 1;
  } else if (-distance > approximation * kApproximationError) {
    side = -1;
  } else {
    side = compare_with_midpoint(digits, count, scale, midpoint);
  }
  if (side == 0) return float_from_bits((lower & 1) == 0 ? lower : upper);
  return float_from_bits(side < 0 ? lower : upper);
}

}  // namespace record_echo
