// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The whole program through pipes where a property holds, not a fixed
// output: the average shows a float's digits, not a double's; and runs too
// long for a case are consumed in full. What it writes, byte for byte, is
// the cases' (tests/cases/); what the docs say of it, the facts'
// (tests/doc_facts_test.sh).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "long_inputs.h"
#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

// The average is held in single precision: each row's digits, as the program
// writes them (tests/cases/averages.t), are a float's, and differ from what a
// double would show, in one block or the other.
struct PrecisionRow {
  const char* title;
  const char* typed;
};

void PrintTo(const PrecisionRow& row, std::ostream* os) { *os << row.title; }

const PrecisionRow kPrecisionRows[] = {
    {"87.65", "87.65"},
    {"99.99", "99.99"},
};

class SinglePrecision : public testing::TestWithParam<PrecisionRow> {};

// The numbers with a point that the program writes, each a word of its own.
std::vector<std::string> decimal_numbers(const std::string& written) {
  std::istringstream words(written);
  std::vector<std::string> numbers;
  for (std::string word; words >> word;) {
    char* end = nullptr;
    // NOLINTNEXTLINE(cert-err33-c): only where the number ends matters here
    std::strtod(word.c_str(), &end);
    if (*end == '\0' && word.find('.') != std::string::npos &&
        std::isdigit(static_cast<unsigned char>(word.back())) != 0) {
      numbers.push_back(word);
    }
  }
  return numbers;
}

std::string with_decimals(double value, std::size_t decimals) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) throw std::length_error("a value's digits");
  return text;
}

// So that a change of the report's format cannot leave a row that no longer
// tells single from double precision, passing for nothing.
TEST_P(SinglePrecision, TellsFloatFromDouble) {
  const std::string typed = GetParam().typed;
  const double as_double = std::strtod(typed.c_str(), nullptr);
  std::string doubled;
  bool differs = false;
  for (const std::string& number : decimal_numbers(plain_run(typed_on_one_line(answers_with(kAverage, typed))))) {
    if (number == typed) continue;  // the input, if echoed
    const std::string as_double_shows = with_decimals(as_double, number.size() - number.find('.') - 1);
    doubled += " " + as_double_shows;
    if (as_double_shows != number) differs = true;
  }
  EXPECT_TRUE(differs) << typed << " shows the same digits in double precision (" << doubled
                       << "): choose an average whose float and double differ in the digits the report shows";
}

INSTANTIATE_TEST_SUITE_P(Average, SinglePrecision, testing::ValuesIn(kPrecisionRows), ByTitle{});

// The digits after the point of the labelled block's average: its first number with a point.
std::size_t labelled_decimals() {
  const std::vector<std::string> numbers = decimal_numbers(plain_run(typed_on_one_line()));
  if (numbers.empty()) throw std::runtime_error("the canonical run writes no number with a point");
  return numbers.front().size() - numbers.front().find('.') - 1;
}

// A midpoint of the last of `decimals` digits ("0.045" for two) whose float
// and double lie on either side of it, so that they round apart; "" if none
// below 1 does.
std::string midpoint_rounded_apart(std::size_t decimals) {
  for (std::size_t k = 1; std::to_string(k).size() <= decimals; ++k) {
    const std::string digits = std::to_string(k);
    std::string typed = "0." + std::string(decimals - digits.size(), '0') + digits + "5";
    if (with_decimals(double{std::strtof(typed.c_str(), nullptr)}, decimals) !=
        with_decimals(std::strtod(typed.c_str(), nullptr), decimals)) {
      return typed;
    }
  }
  return "";
}

// The labelled block rounds the float, not the decimal typed: at a midpoint
// whose float and double round apart (taken from the block's own decimals,
// so that a change of its format keeps the row), it shows the float's.
TEST(SinglePrecision, RoundsAMidpointAsItsFloat) {
  const std::size_t decimals = labelled_decimals();
  const std::string typed = midpoint_rounded_apart(decimals);
  ASSERT_NE(typed, "") << "no midpoint below 1 at " << decimals << " decimals rounds apart in float and double";
  const std::vector<std::string> numbers = decimal_numbers(plain_run(typed_on_one_line(answers_with(kAverage, typed))));
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.front(), with_decimals(double{std::strtof(typed.c_str(), nullptr)}, decimals))
      << typed << " in the labelled block, not as its float rounds";
}

// Long runs are consumed in full: the answer after each is still found.
class EndToEndLarge : public testing::TestWithParam<LongInput> {};

TEST_P(EndToEndLarge, ConsumedInFull) {
  const RunResult result = run_with_input(program_command(), GetParam().input);
  EXPECT_EQ(result.out, plain_run(GetParam().equivalent));
  EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, EndToEndLarge, testing::ValuesIn(long_inputs()), ByTitle{});

}  // namespace
}  // namespace record_echo_test
