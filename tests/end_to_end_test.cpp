// SPDX-License-Identifier: MIT
// The whole program through pipes: exact bytes out, status 0, nothing on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "input_limits.h"
#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

struct Case {
  const char* title;
  std::string input;
  std::string no, name, avg_2, avg_6;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.title; }

class EndToEnd : public testing::TestWithParam<Case> {};

TEST_P(EndToEnd, WritesTheExactReport) {
  const Case& c = GetParam();
  const RunResult result = run_with_input(program_command(), c.input);
  EXPECT_EQ(result.out, report(c.no, c.name, c.avg_2, c.avg_6));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

// The bytes of a name that the program keeps.
constexpr std::size_t kNameBytes = record_echo::kNameCapacity - 1;
// Letters, more of them than a name keeps.
const std::string kLongAscii = [] {
  const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text;
  for (std::size_t i = 0; i < kNameBytes + 7; ++i) text += letters[i % letters.size()];
  return text;
}();
const std::string kEAcute = "\xC3\xA9";

std::string repeated(const std::string& piece, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) result += piece;
  return result;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogue, EndToEnd,
    testing::Values(
        Case{"three lines", "7\nAnn\n3.5\n", "7", "Ann", "3.50", "3.500000"},
        Case{"one line", "7 Ann 3.5", "7", "Ann", "3.50", "3.500000"},
        Case{"blank lines first", "\n\n7\n\n\nAnn\n\n\n3.5\n", "7", "Ann", "3.50", "3.500000"},
        Case{"CRLF line ends", "7\r\nAnn\r\n3.5\r\n", "7", "Ann", "3.50", "3.500000"},
        Case{"tabs, VT and FF", "\t7\v Ann\f\t3.5", "7", "Ann", "3.50", "3.500000"},
        Case{"empty input", "", "0", "", "0.00", "0.000000"},
        Case{"only white space", " \n\t\n", "0", "", "0.00", "0.000000"},
        Case{"ends after the number", "7\n", "7", "", "0.00", "0.000000"},
        Case{"ends inside the name", "7\nAnn", "7", "Ann", "0.00", "0.000000"},
        Case{"two words as name", "7\nAnn Lee\n3.5\n", "7", "Ann", "0.00", "0.000000"},
        Case{"letters as number", "abc\n2.5\n", "0", "abc", "2.50", "2.500000"},
        Case{"fraction as number", "12.5\n4\n", "12", ".5", "4.00", "4.000000"},
        Case{"sign without digit", "+x 1.5", "0", "+x", "1.50", "1.500000"},
        Case{"lone minus sign", "- 1.5", "0", "-", "1.50", "1.500000"},
        Case{"negatives", "-5 Bob -3.5", "-5", "Bob", "-3.50", "-3.500000"},
        Case{"plus signs", "+5 Bob +3.5", "5", "Bob", "3.50", "3.500000"},
        Case{"whole average", "7 Ann 80", "7", "Ann", "80.00", "80.000000"},
        Case{"leading zeros", "007 Ann 003.50", "7", "Ann", "3.50", "3.500000"},
        Case{"largest number", "2147483647 a 0", "2147483647", "a", "0.00", "0.000000"},
        Case{"smallest number", "-2147483648 a 0", "-2147483648", "a", "0.00", "0.000000"},
        Case{"clamped above", "2147483648 a 0", "2147483647", "a", "0.00", "0.000000"},
        Case{"clamped far above", "99999999999 a 0", "2147483647", "a", "0.00", "0.000000"},
        Case{"clamped below", "-99999999999999999999999 a 0", "-2147483648", "a", "0.00", "0.000000"},
        Case{"long ASCII name cut, rest dropped", "7 " + kLongAscii + " 2.5", "7",
             kLongAscii.substr(0, kNameBytes), "2.50", "2.500000"},
        Case{"name of exactly the bytes kept", "7 " + kLongAscii.substr(0, kNameBytes) + " 2.5", "7",
             kLongAscii.substr(0, kNameBytes), "2.50", "2.500000"},
        Case{"UTF-8 name cut between characters", "7 " + repeated(kEAcute, kNameBytes) + " 2.5", "7",
             repeated(kEAcute, kNameBytes / 2), "2.50", "2.500000"},
        Case{"UTF-8 name cut after a whole character", "7 a" + repeated(kEAcute, kNameBytes) + " 2.5", "7",
             "a" + repeated(kEAcute, (kNameBytes - 1) / 2), "2.50", "2.500000"},
        Case{"UTF-8 name cut after a whole character, a stray byte next",
             "7 " + kLongAscii.substr(0, kNameBytes - 2) + kEAcute + "\x80 2.5", "7",
             kLongAscii.substr(0, kNameBytes - 2) + kEAcute, "2.50", "2.500000"},
        Case{"special words by their first letter", "1 a xnf", "1", "a", "0.00", "0.000000"},
        Case{"single precision 87.65", "1 a 87.65", "1", "a", "87.65", "87.650002"},
        Case{"single precision 99.99", "1 a 99.99", "1", "a", "99.99", "99.989998"},
        Case{"single precision 0.045", "1 a 0.045", "1", "a", "0.05", "0.045000"},
        Case{"rounded once, not through double", "1 a 8388608.5000000001", "1", "a", "8388609.00",
             "8388609.000000"},
        Case{"halfway rounds to even", "1 a 8388608.5", "1", "a", "8388608.00", "8388608.000000"},
        Case{"exponent", "1 a 2.5e2", "1", "a", "250.00", "250.000000"},
        Case{"incomplete exponent", "1 a 1e+", "1", "a", "1.00", "1.000000"},
        Case{"point then digits", "1 a .25", "1", "a", "0.25", "0.250000"},
        Case{"too large for a float", "1 a 1e39", "1", "a", "inf", "inf"},
        Case{"too small for a float", "1 a -1e-50", "1", "a", "-0.00", "-0.000000"},
        Case{"largest float", "1 a 3.4028235e38", "1", "a",
             "340282346638528859811704183484516925440.00",
             "340282346638528859811704183484516925440.000000"},
        Case{"infinity", "1 a -Infinity", "1", "a", "-inf", "-inf"},
        Case{"not a number", "1 a nan", "1", "a", "nan", "nan"},
        Case{"decimal comma", "7 Ann 3,5", "7", "Ann", "3.00", "3.000000"},
        Case{"letters as average", "1 a b", "1", "a", "0.00", "0.000000"},
        Case{"Ctrl-Z byte is data", "7 A\x1a" "B 3.5", "7", "A\x1a" "B", "3.50", "3.500000"}),
    ByTitle{});

// The reference text itself, against what the canonical run must be: 170
// bytes with ten line feeds, ending in the space after the average.
TEST(EndToEndExact, CanonicalRunIsTheFullTranscript) {
  const RunResult result = run_with_input(program_command(), "7\nAnn\n3.5\n");
  const std::string expected = report("7", "Ann", "3.50", "3.500000");
  EXPECT_EQ(expected.size(), 170u);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 10);
  EXPECT_EQ(expected.substr(expected.size() - 10), " 3.500000 ");
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.exit_status, 0);
}

TEST(EndToEndExact, ArgumentsAreIgnored) {
  std::vector<std::string> command = program_command();
  command.insert(command.end(), {"--help", "-x", "file.txt"});
  const RunResult result = run_with_input(command, "7 Ann 3.5");
  EXPECT_EQ(result.out, report("7", "Ann", "3.50", "3.500000"));
  EXPECT_EQ(result.exit_status, 0);
}

// Long runs are consumed in full without being held: the answer after each is
// still found, and the program's own memory grows by no more than the input
// buffer that a long input fills.
constexpr std::size_t kRunLength = 10 * 1000 * 1000;

struct LargeCase {
  const char* title;
  Input input;
  std::string expected;
};

void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.title; }

class EndToEndLarge : public testing::TestWithParam<LargeCase> {};

TEST_P(EndToEndLarge, ConsumedInFull) {
  const RunResult result = run_with_input(program_command(), GetParam().input);
  EXPECT_EQ(result.out, GetParam().expected);
  EXPECT_EQ(result.exit_status, 0);
}

TEST_P(EndToEndLarge, InFixedMemory) {
  std::string why_not;
  if (!own_memory_measurable(why_not)) GTEST_SKIP() << "memory not measured: " << why_not;
  const long short_run_kib =
      run_with_input(program_command(), Input{{"7 Ann 3.5", 1}}, Measure::kOwnMemory).own_memory_kib;
  ASSERT_GT(short_run_kib, 0);
  const RunResult result = run_with_input(program_command(), GetParam().input, Measure::kOwnMemory);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_LE(result.own_memory_kib, short_run_kib + static_cast<long>(record_echo::kReadAheadKiB));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EndToEndLarge,
    testing::Values(
        LargeCase{"digit run as number", {{"1", 1}, {"0", kRunLength}, {" Ann 3.5", 1}},
                  report("2147483647", "Ann", "3.50", "3.500000")},
        LargeCase{"word as name", {{"7 ", 1}, {"w", kRunLength}, {" 3.5", 1}},
                  report("7", std::string(kNameBytes, 'w'), "3.50", "3.500000")},
        LargeCase{"white space before the answers",
                  {{" ", kRunLength}, {"7\n", 1}, {"\n", kRunLength}, {"Ann 3.5", 1}},
                  report("7", "Ann", "3.50", "3.500000")},
        LargeCase{"fraction digits", {{"7 Ann 0.", 1}, {"3", kRunLength}, {" 9", 1}},
                  report("7", "Ann", "0.33", "0.333333")},
        LargeCase{"zeros before a digit", {{"7 Ann 0.", 1}, {"0", kRunLength}, {"1e10000005", 1}},
                  report("7", "Ann", "10000.00", "10000.000000")}),
    ByTitle{});

}  // namespace
}  // namespace record_echo_test
