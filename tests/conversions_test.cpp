// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Each conversion alone: what it stores, and which byte it leaves for the next read.
#include "conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

#include "float_bits.h"
#include "input_limits.h"
#include "memory_input.h"
#include "named_rows.h"

namespace record_echo {
namespace {

// The byte left for the next read, or kEndOfInput.
int left_over(Reader& in) { return peek(in, 0); }

using record_echo_test::reader_over;

// One input for read_number and what it must leave behind. A row with stored false expects value
// 0, the number the test starts from, because a failed read must not touch it.
struct NumberRow {
  const char* title;
  // A std::string rather than a C string, so that the row with a NUL byte can carry it along with
  // the 5 after it.
  std::string input;
  bool stored;
  std::int32_t value;
  // An int, since it holds either a byte of the input or kEndOfInput; a NUL byte still waiting is
  // a different answer from the end.
  int next;
};

// Numbers out of range are clamped, not refused: 2147483648 is stored as 2147483647, and all
// thirty digits are consumed, so that only the semicolon is left. A sign is taken only with a
// digit after it: "+x" fails and leaves the plus sign. White space before the number is gone even
// when the read fails, as " \n" shows.
const NumberRow kNumberRows[] = {
    {"whole", "42", true, 42, kEndOfInput},
    {"white space then negative", "  \n\t-17x", true, -17, 'x'},
    {"plus sign", "+8 ", true, 8, ' '},
    {"stops at the point", "12.5", true, 12, '.'},
    {"leading zeros", "0009", true, 9, kEndOfInput},
    {"negative zero", "-0", true, 0, kEndOfInput},
    {"largest", "2147483647", true, 2147483647, kEndOfInput},
    {"one above the largest", "2147483648", true, 2147483647, kEndOfInput},
    {"smallest", "-2147483648", true, std::numeric_limits<std::int32_t>::min(), kEndOfInput},
    {"one below the smallest", "-2147483649", true, std::numeric_limits<std::int32_t>::min(), kEndOfInput},
    {"far above", "99999999999", true, 2147483647, kEndOfInput},
    {"thirty digits", "123456789012345678901234567890;", true, 2147483647, ';'},
    {"sign then a letter", "+x", false, 0, '+'},
    {"lone minus", "-", false, 0, '-'},
    {"two minus signs", "--1", false, 0, '-'},
    {"letters", "abc", false, 0, 'a'},
    {"white space only", " \n", false, 0, kEndOfInput},
    {"empty", "", false, 0, kEndOfInput},
    {"NUL byte",
     std::string("\0"
                 "5",
                 2),
     false, 0, '\0'},
};

// GoogleTest finds this by argument-dependent lookup and prints the title for a row, where it
// would otherwise dump the struct's bytes.
void PrintTo(const NumberRow& row, std::ostream* os) { *os << row.title; }

class ReadNumber : public testing::TestWithParam<NumberRow> {};

TEST_P(ReadNumber, StoresAndLeaves) {
  const NumberRow& row = GetParam();
  Reader in = reader_over(row.input);
  std::int32_t value = 0;
  EXPECT_EQ(read_number(in, value), row.stored);
  EXPECT_EQ(value, row.value);
  // This comes after the read, since it looks at the position the read stopped at: for "12.5" that
  // is the point, not the 5.
  EXPECT_EQ(left_over(in), row.next);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadNumber, testing::ValuesIn(kNumberRows), record_echo_test::ByTitle{});

// One input for read_word. The capacity counts the terminating zero, so a capacity of 4 keeps at
// most three bytes of the word.
struct WordRow {
  const char* title;
  std::string input;
  std::size_t capacity;
  // True whenever a word was found, even if nothing of it fits: a four-byte character at capacity
  // 4 is stored as an empty word.
  bool stored;
  std::string word;
  int next;
};

// A word too long is cut, and its remaining bytes are consumed up to the next white space, so they
// can't be taken for the next field. For "ab", C3 A9, "z" at capacity 4, the three bytes kept
// would end in C3, half a character, so C3 goes too and "ab" is stored. With capacity 5 and a
// stray 80 after C3 A9, the character is already complete and stays: a continuation byte after the
// cut isn't reason enough to drop it.
const WordRow kWordRows[] = {
    {"word", "Ann", 30, true, "Ann", kEndOfInput},
    {"first of two words", "\r\n Ann Lee", 30, true, "Ann", ' '},
    {"ended by a tab", "a\tb", 30, true, "a", '\t'},
    {"cut, rest dropped", "abcdef", 4, true, "abc", kEndOfInput},
    {"cut, next word left", "abcdef 9", 4, true, "abc", ' '},
    {"exactly fits", "abc", 4, true, "abc", kEndOfInput},
    // A two-byte character split by the cut goes whole.
    {"2-byte character cut", "ab\xC3\xA9z", 4, true, "ab", kEndOfInput},
    {"2-byte character whole before the cut", "a\xC3\xA9z", 4, true, "a\xC3\xA9", kEndOfInput},
    // Three- and four-byte characters, cut after one, two and three of their bytes.
    {"3-byte character cut after 1", "ab\xE2\x82\xAC", 4, true, "ab", kEndOfInput},
    {"3-byte character cut after 2", "a\xE2\x82\xAC", 4, true, "a", kEndOfInput},
    // The smallest lead byte of a three-byte character (U+0800).
    {"3-byte character from E0 cut after 2", "a\xE0\xA0\x80", 4, true, "a", kEndOfInput},
    {"4-byte character cut after 3", "\xF0\x9F\x98\x80", 4, true, "", kEndOfInput},
    {"4-byte character whole", "\xF0\x9F\x98\x80!", 5, true, "\xF0\x9F\x98\x80", kEndOfInput},
    // A whole character just before the cut, then a stray continuation byte: kept.
    {"whole character, stray byte next", "ab\xC3\xA9\x80", 5, true, "ab\xC3\xA9", kEndOfInput},
    // Bytes that are not UTF-8 are kept as typed.
    {"continuation bytes alone", "ab\x80\x80", 4, true, "ab\x80", kEndOfInput},
    {"bytes never in UTF-8", "\xFF\xFE\xFD\xFC", 4, true, "\xFF\xFE\xFD", kEndOfInput},
    {"empty", "", 30, false, "", kEndOfInput},
    {"white space only", "  \n ", 30, false, "", kEndOfInput},
};

void PrintTo(const WordRow& row, std::ostream* os) { *os << row.title; }

class ReadWord : public testing::TestWithParam<WordRow> {};

TEST_P(ReadWord, StoresAndLeaves) {
  const WordRow& row = GetParam();
  Reader in = reader_over(row.input);
  // Must be larger than the largest capacity in the rows, which is 30.
  char word[64];
  // Rows whose read fails store nothing, so the zeros are what makes the buffer a valid empty
  // string for the comparison below.
  std::memset(word, 0, sizeof word);
  EXPECT_EQ(read_word(in, word, row.capacity), row.stored);
  EXPECT_EQ(std::string(word), row.word);
  EXPECT_EQ(left_over(in), row.next);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadWord, testing::ValuesIn(kWordRows), record_echo_test::ByTitle{});

struct FloatRow {
  const char* title;
  std::string input;
  bool stored;
  float value;
  int next;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

// Expected values that decimal would blur are hexadecimal literals, which name one float exactly.
// From 2^24 to 2^25 floats lie 2 apart, so 16777217 is halfway between 16777216 and 16777218 and
// goes to the one with the even significand. From 2^25 they lie 4 apart: 3355447e1 is halfway
// between 33554468 and 33554472 and goes up. An exponent or a longer special word is consumed only
// when complete: "1e+" leaves the e, and "infinit" is read as inf with "init" left.
const FloatRow kFloatRows[] = {
    {"fraction", "3.5", true, 3.5f, kEndOfInput},
    {"white space then negative", "  -3.5\n", true, -3.5f, '\n'},
    {"sign, point, digits", "+.25x", true, 0.25f, 'x'},
    {"point last", "5.", true, 5.0f, kEndOfInput},
    {"87.65 rounded to a float", "87.65", true, 0x1.5e999ap+6f, kEndOfInput},
    {"0.045 rounded to a float", "0.045", true, 0x1.70a3d8p-5f, kEndOfInput},
    {"exponent", "1e3", true, 1000.0f, kEndOfInput},
    {"negative exponent", "1E-2z", true, 0x1.47ae14p-7f, 'z'},
    {"e without digits", "1e", true, 1.0f, 'e'},
    {"e and sign without digits", "1e+", true, 1.0f, 'e'},
    {"e and sign then a letter", "1e-x", true, 1.0f, 'e'},
    {"point after the exponent", "2.5e+1.", true, 25.0f, '.'},
    // Halfway cases: ties to even, and a digit far past the tie breaks it.
    {"tie to even, down", "16777217", true, 16777216.0f, kEndOfInput},
    {"tie to even, up", "16777219", true, 16777220.0f, kEndOfInput},
    // A tie written with a positive exponent.
    {"tie with an exponent", "3355447e1", true, 33554472.0f, kEndOfInput},
    {"tie broken far past it",
     "16777217.000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000001",
     true, 16777218.0f, kEndOfInput},
    {"largest float", "3.4028235e38", true, 0x1.fffffep+127f, kEndOfInput},
    {"just below the midpoint to 2^128", "3.40282356e38", true, 0x1.fffffep+127f, kEndOfInput},
    {"just above the midpoint to 2^128", "3.40282357e38", true, kInf, kEndOfInput},
    {"too large", "3.5e38", true, kInf, kEndOfInput},
    {"smallest subnormal", "1e-45", true, 0x1p-149f, kEndOfInput},
    {"just below half the smallest", "7.006492321624085e-46", true, 0.0f, kEndOfInput},
    {"just above half the smallest", "7.006492321624086e-46", true, 0x1p-149f, kEndOfInput},
    {"huge negative exponent", "1e-99999999999999999999", true, 0.0f, kEndOfInput},
    {"huge exponent", "1e99999999999999999999", true, kInf, kEndOfInput},
    {"zeros then an exponent", "0.000000000000000000000000000000000000000000000000000000001e57", true, 1.0f,
     kEndOfInput},
    {"digits then a negative exponent", "100000000000000000000000000000000000000000000000000000000e-55", true, 10.0f,
     kEndOfInput},
    {"inf", "inf", true, kInf, kEndOfInput},
    {"negative INFINITY", "-INFINITY!", true, -kInf, '!'},
    {"infinity incomplete", "infinit", true, kInf, 'i'},
    {"inf in mixed case", "InFx", true, kInf, 'x'},
    {"inf incomplete", "in", false, 0.0f, 'i'},
    // Words that differ from the special ones only in their first letter.
    {"xnf", "xnf", false, 0.0f, 'x'},
    {"jnfinity", "jnfinity", false, 0.0f, 'j'},
    {"man", "man", false, 0.0f, 'm'},
    {"sign then a letter", "+x", false, 0.0f, '+'},
    {"sign and point alone", "-.", false, 0.0f, '-'},
    {"point alone", ".", false, 0.0f, '.'},
    {"exponent alone", "e5", false, 0.0f, 'e'},
    {"hexadecimal", "0x1p3", true, 0.0f, 'x'},
    {"empty", "", false, 0.0f, kEndOfInput},
};

void PrintTo(const FloatRow& row, std::ostream* os) { *os << row.title; }

class ReadFloat : public testing::TestWithParam<FloatRow> {};

TEST_P(ReadFloat, StoresAndLeaves) {
  const FloatRow& row = GetParam();
  Reader in = reader_over(row.input);
  float value = 0.0f;
  EXPECT_EQ(read_float(in, value), row.stored);
  // The message uses hexfloat because neighbouring floats can look alike in the stream's default
  // six digits.
  EXPECT_TRUE(record_echo_test::same_bits(value, row.value))
      << "got " << std::hexfloat << value << ", want " << row.value;
  EXPECT_EQ(left_over(in), row.next);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadFloat, testing::ValuesIn(kFloatRows), record_echo_test::ByTitle{});

// Zeros and NaNs have their own rows because == can't check them: it holds between 0 and -0, and a
// NaN is unequal even to itself.
struct ZeroOrNanRow {
  const char* title;
  std::string input;
  bool is_nan;
  bool negative;
  int next;
};

// The sign outlives the rounding: -1e-60 is too small for a float and becomes -0. A bracketed part
// after nan is not consumed, so "-NaN(1)" leaves the opening bracket.
const ZeroOrNanRow kZeroOrNanRows[] = {
    {"zero", "0", false, false, kEndOfInput},
    {"negative zero", "-0.0", false, true, kEndOfInput},
    {"negative, too small", "-1e-60", false, true, kEndOfInput},
    {"nan", "nan", true, false, kEndOfInput},
    {"negative NaN, brackets left", "-NaN(1)", true, true, '('},
    {"nan in mixed case", "+nAn", true, false, kEndOfInput},
};

void PrintTo(const ZeroOrNanRow& row, std::ostream* os) { *os << row.title; }

class ReadFloatSign : public testing::TestWithParam<ZeroOrNanRow> {};

TEST_P(ReadFloatSign, OfZeroAndNan) {
  const ZeroOrNanRow& row = GetParam();
  Reader in = reader_over(row.input);
  // Neither zero nor NaN, so a read that reports success without storing anything fails the row.
  float value = 1.0f;
  ASSERT_TRUE(read_float(in, value));
  EXPECT_EQ(std::isnan(value), row.is_nan);
  EXPECT_EQ(std::signbit(value), row.negative);
  // A -0 passes this comparison as well; the signbit check above tells the two zeros apart.
  if (!row.is_nan) {
    EXPECT_EQ(value, 0.0f);
  }
  EXPECT_EQ(left_over(in), row.next);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadFloatSign, testing::ValuesIn(kZeroOrNanRows), record_echo_test::ByTitle{});

// A failed read keeps what was there before; reads follow one another in one stream.
TEST(Conversions, FailedReadKeepsValueAndBytes) {
  // The four reads below share this input, and each depends on where the one before stopped: the
  // number fails at the a, the word takes "abc", the float skips the space and takes 2.5, and the
  // last word meets the end.
  const std::string input = "abc 2.5";
  Reader in = reader_over(input);
  // Not 0, unlike in the table's test, so that a failed read which stores a zero is noticed.
  std::int32_t number = 7;
  char word[30] = "old";
  float value = 1.5f;
  EXPECT_FALSE(read_number(in, number));
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(read_word(in, word, sizeof word));
  EXPECT_STREQ(word, "abc");
  EXPECT_TRUE(read_float(in, value));
  EXPECT_EQ(value, 2.5f);
  // At the end of input the word read must fail without clearing the buffer, which still holds
  // "abc" from the earlier read.
  EXPECT_FALSE(read_word(in, word, sizeof word));
  EXPECT_STREQ(word, "abc");
}

// The fuzz corpus's inputs that exist to cut a character where the name's
// capacity cuts it must still do so, whatever the capacity now is: their
// premise checked, so that they do not pass testing nothing.
TEST(FuzzCorpus, CutInputsStillCutACharacter) {
  // One byte of the capacity goes to the terminating zero, as in read_word's rows.
  constexpr std::size_t kKept = record_echo::kNameCapacity - 1;
  for (const char* file : {"clamp_utf8_infinity"}) {
    SCOPED_TRACE(std::string("tests/fuzz/corpus/") + file);
    // Binary mode keeps the bytes as they are on disk, since a translated line ending or an early
    // end of file would change what is measured.
    std::ifstream stream(std::string(RECORD_ECHO_SOURCE_DIR) + "/tests/fuzz/corpus/" + file, std::ios::binary);
    ASSERT_TRUE(stream) << "cannot read it";
    std::istringstream words(std::string(std::istreambuf_iterator<char>(stream), {}));
    std::string number, name;
    // The input must start with the number and then the name, parted by white space. If either is
    // missing, name stays empty and the size check below fails.
    words >> number >> name;
    // Fatal, because the next check indexes name[kKept], which is a byte of the name only when the
    // name is longer than kKept.
    ASSERT_GT(name.size(), kKept) << "its name (" << name.size() << " bytes) no longer passes the " << kKept
                                  << " bytes kept (src/input_limits.h): lengthen it, or its premise is gone";
    // Looks at the first byte dropped. UTF-8 continuation bytes have 10 as their top two bits,
    // which the mask C0 isolates: A9 gives 80, while the letter z (7A) gives 40 and a lead byte
    // such as C3 gives C0.
    EXPECT_EQ(static_cast<unsigned char>(name[kKept]) & 0xC0, 0x80)
        << "the cut after " << kKept << " bytes no longer falls inside a character: shift it by a byte";
  }
}

}  // namespace
}  // namespace record_echo
