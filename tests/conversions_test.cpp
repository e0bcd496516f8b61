// SPDX-License-Identifier: MIT
// Each conversion alone: what it stores, and which byte it leaves for the next read.
#include "conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace record_echo {
namespace {

// The byte left for the next read, or kEndOfInput.
int left_over(Reader& in) { return peek(in, 0); }

Reader reader_over(const std::string& text) {
  return memory_reader(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

struct NumberRow {
  std::string input;
  bool stored;
  std::int32_t value;
  int next;
};

TEST(ReadNumber, Table) {
  const NumberRow rows[] = {
      {"42", true, 42, kEndOfInput},
      {"  \n\t-17x", true, -17, 'x'},
      {"+8 ", true, 8, ' '},
      {"12.5", true, 12, '.'},
      {"0009", true, 9, kEndOfInput},
      {"-0", true, 0, kEndOfInput},
      {"2147483647", true, 2147483647, kEndOfInput},
      {"2147483648", true, 2147483647, kEndOfInput},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min(), kEndOfInput},
      {"-2147483649", true, std::numeric_limits<std::int32_t>::min(), kEndOfInput},
      {"99999999999", true, 2147483647, kEndOfInput},
      {"123456789012345678901234567890;", true, 2147483647, ';'},
      {"+x", false, 0, '+'},
      {"-", false, 0, '-'},
      {"--1", false, 0, '-'},
      {"abc", false, 0, 'a'},
      {" \n", false, 0, kEndOfInput},
      {"", false, 0, kEndOfInput},
      {std::string("\0" "5", 2), false, 0, '\0'},
  };
  for (const NumberRow& row : rows) {
    Reader in = reader_over(row.input);
    std::int32_t value = 0;
    EXPECT_EQ(read_number(in, value), row.stored) << row.input;
    EXPECT_EQ(value, row.value) << row.input;
    EXPECT_EQ(left_over(in), row.next) << row.input;
  }
}

struct WordRow {
  std::string input;
  std::size_t capacity;
  bool stored;
  std::string word;
  int next;
};

TEST(ReadWord, Table) {
  const WordRow rows[] = {
      {"Ann", 30, true, "Ann", kEndOfInput},
      {"\r\n Ann Lee", 30, true, "Ann", ' '},
      {"a\tb", 30, true, "a", '\t'},
      {"abcdef", 4, true, "abc", kEndOfInput},
      {"abcdef 9", 4, true, "abc", ' '},
      {"abc", 4, true, "abc", kEndOfInput},
      // A two-byte character split by the cut goes whole.
      {"ab\xC3\xA9z", 4, true, "ab", kEndOfInput},
      {"a\xC3\xA9z", 4, true, "a\xC3\xA9", kEndOfInput},
      // Three- and four-byte characters, cut after one, two and three of their bytes.
      {"ab\xE2\x82\xAC", 4, true, "ab", kEndOfInput},
      {"a\xE2\x82\xAC", 4, true, "a", kEndOfInput},
      {"\xF0\x9F\x98\x80", 4, true, "", kEndOfInput},
      {"\xF0\x9F\x98\x80!", 5, true, "\xF0\x9F\x98\x80", kEndOfInput},
      // A whole character just before the cut, then a stray continuation byte: kept.
      {"ab\xC3\xA9\x80", 5, true, "ab\xC3\xA9", kEndOfInput},
      // Bytes that are not UTF-8 are kept as typed.
      {"ab\x80\x80", 4, true, "ab\x80", kEndOfInput},
      {"\xFF\xFE\xFD\xFC", 4, true, "\xFF\xFE\xFD", kEndOfInput},
      {"", 30, false, "", kEndOfInput},
      {"  \n ", 30, false, "", kEndOfInput},
  };
  for (const WordRow& row : rows) {
    Reader in = reader_over(row.input);
    char word[64];
    std::memset(word, 0, sizeof word);
    EXPECT_EQ(read_word(in, word, row.capacity), row.stored) << row.input;
    EXPECT_EQ(std::string(word), row.word) << row.input;
    EXPECT_EQ(left_over(in), row.next) << row.input;
  }
}

struct DecimalRow {
  std::string input;
  bool stored;
  float value;
  int next;
};

TEST(ReadDecimal, Table) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const DecimalRow rows[] = {
      {"3.5", true, 3.5f, kEndOfInput},
      {"  -3.5\n", true, -3.5f, '\n'},
      {"+.25x", true, 0.25f, 'x'},
      {"5.", true, 5.0f, kEndOfInput},
      {"87.65", true, 0x1.5e999ap+6f, kEndOfInput},
      {"0.045", true, 0x1.70a3d8p-5f, kEndOfInput},
      {"1e3", true, 1000.0f, kEndOfInput},
      {"1E-2z", true, 0x1.47ae14p-7f, 'z'},
      {"1e", true, 1.0f, 'e'},
      {"1e+", true, 1.0f, 'e'},
      {"1e-x", true, 1.0f, 'e'},
      {"2.5e+1.", true, 25.0f, '.'},
      // Halfway cases: ties to even, and a digit far past the tie breaks it.
      {"16777217", true, 16777216.0f, kEndOfInput},
      {"16777219", true, 16777220.0f, kEndOfInput},
      // A tie written with a positive exponent.
      {"3355447e1", true, 33554472.0f, kEndOfInput},
      {"16777217.000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000001",
       true, 16777218.0f, kEndOfInput},
      {"3.4028235e38", true, 0x1.fffffep+127f, kEndOfInput},
      {"3.40282356e38", true, 0x1.fffffep+127f, kEndOfInput},  // just below the midpoint to 2^128
      {"3.40282357e38", true, kInf, kEndOfInput},
      {"3.5e38", true, kInf, kEndOfInput},
      {"1e-45", true, 0x1p-149f, kEndOfInput},
      {"7.006492321624085e-46", true, 0.0f, kEndOfInput},  // just below half the smallest
      {"7.006492321624086e-46", true, 0x1p-149f, kEndOfInput},  // just above it
      {"1e-99999999999999999999", true, 0.0f, kEndOfInput},
      {"1e99999999999999999999", true, kInf, kEndOfInput},
      {"0.000000000000000000000000000000000000000000000000000000001e57", true, 1.0f, kEndOfInput},
      {"100000000000000000000000000000000000000000000000000000000e-55", true, 10.0f, kEndOfInput},
      {"inf", true, kInf, kEndOfInput},
      {"-INFINITY!", true, -kInf, '!'},
      {"infinit", true, kInf, 'i'},
      {"InFx", true, kInf, 'x'},
      {"in", false, 0.0f, 'i'},
      // Words that differ from the special ones only in their first letter.
      {"xnf", false, 0.0f, 'x'},
      {"jnfinity", false, 0.0f, 'j'},
      {"man", false, 0.0f, 'm'},
      {"+x", false, 0.0f, '+'},
      {"-.", false, 0.0f, '-'},
      {".", false, 0.0f, '.'},
      {"e5", false, 0.0f, 'e'},
      {"0x1p3", true, 0.0f, 'x'},
      {"", false, 0.0f, kEndOfInput},
  };
  for (const DecimalRow& row : rows) {
    Reader in = reader_over(row.input);
    float value = 0.0f;
    EXPECT_EQ(read_decimal(in, value), row.stored) << row.input;
    EXPECT_EQ(std::memcmp(&value, &row.value, sizeof value), 0)
        << row.input << ": got " << std::hexfloat << value << ", want " << row.value;
    EXPECT_EQ(left_over(in), row.next) << row.input;
  }
}

TEST(ReadDecimal, SignsOfZeroAndNan) {
  const struct {
    std::string input;
    bool is_nan;
    bool negative;
    int next;
  } rows[] = {
      {"0", false, false, kEndOfInput},
      {"-0.0", false, true, kEndOfInput},
      {"-1e-60", false, true, kEndOfInput},
      {"nan", true, false, kEndOfInput},
      {"-NaN(1)", true, true, '('},
      {"+nAn", true, false, kEndOfInput},
  };
  for (const auto& row : rows) {
    Reader in = reader_over(row.input);
    float value = 1.0f;
    ASSERT_TRUE(read_decimal(in, value)) << row.input;
    EXPECT_EQ(std::isnan(value), row.is_nan) << row.input;
    EXPECT_EQ(std::signbit(value), row.negative) << row.input;
    if (!row.is_nan) {
      EXPECT_EQ(value, 0.0f) << row.input;
    }
    EXPECT_EQ(left_over(in), row.next) << row.input;
  }
}

// A failed read keeps what was there before; reads follow one another in one stream.
TEST(Conversions, FailedReadKeepsValueAndBytes) {
  const std::string input = "abc 2.5";
  Reader in = reader_over(input);
  std::int32_t number = 7;
  char word[30] = "old";
  float value = 1.5f;
  EXPECT_FALSE(read_number(in, number));
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(read_word(in, word, sizeof word));
  EXPECT_STREQ(word, "abc");
  EXPECT_TRUE(read_decimal(in, value));
  EXPECT_EQ(value, 2.5f);
  EXPECT_FALSE(read_word(in, word, sizeof word));
  EXPECT_STREQ(word, "abc");
}

}  // namespace
}  // namespace record_echo
