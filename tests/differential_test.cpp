// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Each conversion against the C library on many generated inputs: the number
// against strtol clamped to 32 bits, the average against strtof on the same
// bytes, however long. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "conversions.h"
#include "float_bits.h"
#include "memory_input.h"

namespace record_echo {
namespace {

constexpr unsigned kSeed = 20261215;
constexpr int kInputsPerConversion = 20000;

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  // White space, a token built of number-like pieces, then something after it.
  std::string input() {
    std::string text = pick({"", " ", "\t", "\n", "\r\n", "\v\f ", "  \n\n"});
    const int pieces = below(5) + 1;
    for (int i = 0; i < pieces; ++i) text += piece();
    if (below(2) == 0) text += pick({" ", "\n", "x", "e", "+", ".", std::string(1, '\0'), "\xC3\xA9"});
    return text;
  }

  // The exact decimal midpoint between a random float and the next one, or just
  // off it by a digit far beyond the digits that are kept: the inputs where a
  // second rounding, or a lost digit, would show.
  std::string near_midpoint() {
    const float low = std::ldexp(static_cast<float>(below(1 << 24)), below(274) - 170);  // below 2^127
    const float high = std::nextafter(low, FLT_MAX);
    const double midpoint = (static_cast<double>(low) + static_cast<double>(high)) / 2;  // exact in double
    char text[256];
    const int length = std::snprintf(text, sizeof text, "%.130e", midpoint);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) throw std::length_error("a midpoint's text");
    std::string result = text;
    const std::size_t exponent = result.find('e');
    switch (below(3)) {
      case 0:
        return result;
      case 1:
        return result.insert(exponent, std::string(static_cast<std::size_t>(below(3000)), '0') + "1");
      default:
        return cut_one_off(result, exponent).insert(exponent, std::string(static_cast<std::size_t>(below(3000)), '9'));
    }
  }

 private:
  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  std::string pick(std::initializer_list<std::string> choices) {
    return *(choices.begin() + below(static_cast<int>(choices.size())));
  }

  std::string digits(int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += static_cast<char>('0' + below(10));
    return result;
  }

  std::string piece() {
    switch (below(9)) {
      case 0:
        return pick({"+", "-"});
      case 1:
        return digits(below(12) + 1);
      case 2:
        return digits(below(400) + 1);
      case 3:
        return std::string(static_cast<std::size_t>(below(60)), '0');
      case 4:
        return ".";
      case 5:
        return pick({"e", "E", "e+", "e-"}) + digits(below(4) + 1);
      case 6:
        return pick({"e38", "e39", "e-38", "e-45", "e-46", "e-50", "2147483647", "2147483648", "4294967296",
                     "9223372036854775808", "340282356779733661637539395458142568448"});
      case 7:
        return pick({"inf", "INFINITY", "infin", "nan", "NaN", "na", "i", "0x1p3", "0X.8"});
      default:
        return std::string(1, static_cast<char>(below(256)));
    }
  }

  // Lowers the last digit before the exponent: just below the original value.
  static std::string cut_one_off(std::string text, std::size_t exponent) {
    for (std::size_t i = exponent; i-- > 0;) {
      if (text[i] >= '1' && text[i] <= '9') {
        --text[i];
        return text;
      }
      if (text[i] == '0') text[i] = '9';
    }
    return text;
  }

  std::mt19937 random_;
};

using record_echo_test::is_hexadecimal;
using record_echo_test::reader_over;

std::size_t white_space_length(const std::string& text) {
  std::size_t length = 0;
  while (length < text.size() && is_white_space(static_cast<unsigned char>(text[length]))) ++length;
  return length;
}

std::size_t consumed(const Reader& in, const std::string& text) {
  return static_cast<std::size_t>(in.next - reinterpret_cast<const unsigned char*>(text.data()));
}

bool same_float(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return record_echo_test::same_bits(a, b);
}

TEST(Differential, NumberAgreesWithStrtolClamped) {
  Generator generate(kSeed);
  for (int i = 0; i < kInputsPerConversion; ++i) {
    const std::string text = generate.input();
    char* end = nullptr;
    errno = 0;
    const long expected = std::strtol(text.c_str(), &end, 10);
    const std::size_t expected_length = static_cast<std::size_t>(end - text.c_str());

    Reader in = reader_over(text);
    std::int32_t number = 12345;
    const bool stored = read_number(in, number);
    SCOPED_TRACE(testing::PrintToString(text));
    if (expected_length == 0) {
      EXPECT_FALSE(stored);
      EXPECT_EQ(number, 12345);
      EXPECT_EQ(consumed(in, text), white_space_length(text));
    } else {
      EXPECT_TRUE(stored);
      EXPECT_EQ(number, expected > INT32_MAX ? INT32_MAX : expected < INT32_MIN ? INT32_MIN : expected);
      EXPECT_EQ(consumed(in, text), expected_length);
    }
  }
}

void check_decimal(const std::string& text) {
  SCOPED_TRACE(testing::PrintToString(text));
  Reader in = reader_over(text);
  float value = 12345.0f;
  const bool stored = read_float(in, value);
  const std::size_t length = consumed(in, text);

  // Whatever we took, the C library reads the same value from exactly those bytes.
  const std::string taken = text.substr(0, length);
  char* end = nullptr;
  const float expected = std::strtof(taken.c_str(), &end);
  if (!stored) {
    EXPECT_EQ(end, taken.c_str());
    EXPECT_EQ(length, white_space_length(text));
    return;
  }
  EXPECT_EQ(static_cast<std::size_t>(end - taken.c_str()), length);
  EXPECT_TRUE(same_float(value, expected)) << std::hexfloat << value << " vs " << expected;

  // And it would not have taken more, hexadecimal fractions and "nan(...)" aside.
  [[maybe_unused]] const float library_value = std::strtof(text.c_str(), &end);
  const std::size_t library_length = static_cast<std::size_t>(end - text.c_str());
  if (!is_hexadecimal(text, white_space_length(text)) && text.find('(', length) != length) {
    EXPECT_EQ(length, library_length);
  }
}

TEST(Differential, AverageAgreesWithStrtof) {
  Generator generate(kSeed + 1);
  for (int i = 0; i < kInputsPerConversion; ++i) check_decimal(generate.input());
}

TEST(Differential, AverageNearMidpointsRoundsOnce) {
  Generator generate(kSeed + 2);
  for (int i = 0; i < kInputsPerConversion; ++i) check_decimal(generate.near_midpoint());
}

}  // namespace
}  // namespace record_echo
