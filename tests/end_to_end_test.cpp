// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The whole program through pipes where a property holds, not a fixed
// output: what a document tells of a run in words is what the program
// does; the average shows a float's digits, not a double's; and runs too long
// for a case are consumed in full. What it writes, byte for byte, is the
// cases' (tests/cases/), the runs the documents tell included (documented.t).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// Where a document tells a row's run in words: the words as they stand in
// the document's source (its line breaks read as spaces), and the values they
// quote, each one of the row's report values or a part of its input.
struct Stated {
  const char* document;  // in the source tree
  const char* words;
  std::vector<std::string> quoted;
};

constexpr const char* kReadme = "README.md";
constexpr const char* kManPage = "man/record-echo.1.in";

// A run that a document tells in words, as tests/cases/documented.t writes it.
struct Told {
  const char* title;
  std::string input;
  std::vector<Stated> stated;
};

// Made when the test runs: the answers are read from a file.
std::vector<Told> told_runs() {
  return {
      {"empty input",
       "",
       {{kReadme, "the missing answers stay `0`, empty and `0.00`", {"0", "0.00"}},
        {kReadme, "with `0`, an empty name or `0.00` in place of a missing answer", {"0", "0.00"}}}},
      {"only white space",
       " \n\t\n",
       {{kManPage, "with 0, an empty name or 0.00 for each missing answer", {"0", "0.00"}}}},
      {"two words as name",
       "7\nAnn Lee\n3.5\n",
       {{kReadme,
         "two words as the name (`Ann Lee`) | name `Ann`; `Lee` is tried as the next answer, which stays "
         "missing, as does every later one",
         {"Ann Lee", "Ann", "Lee"}}}},
      {"fraction as number",
       "12.5\n4\n",
       {{kReadme, "`12.5` gives 12, and `.5` is then the name.", {"12.5", "12", ".5"}},
        {kManPage, ".Li 12.5 as the number gives 12, and .Li .5 becomes the name.", {"12.5", "12", ".5"}}}},
      {"sign without digit",
       "+x 1.5",
       {{kReadme, "A sign with no digit after it is not taken (`+x` becomes the name).", {"+x"}}}},
      {"too large for a float",
       typed_on_one_line(answers_with(kAverage, "1e39")),
       {{kReadme, "an average beyond single precision | `inf` or `-inf`", {"inf"}}}},
      {"too small for a float",
       typed_on_one_line(answers_with(kAverage, "1e-50")),
       {{kReadme, "closer to 0 than its smallest value, `0.00`", {"0.00"}}}},
      {"too small for a float, negative",
       typed_on_one_line(answers_with(kAverage, "-1e-50")),
       {{kReadme, "(`-0.00` and `-0.000000` for a negative one)", {"-0.00", "-0.000000"}}}},
      {"single precision",
       typed_on_one_line(answers_with(kAverage, "87.65")),
       {{kReadme, "which is why `87.65` shows as `87.650002` in the summary block", {"87.65", "87.650002"}},
        {kManPage, ".Li 87.65 is written .Li 87.650002 .", {"87.65", "87.650002"}}}},
  };
}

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
    // Its float lies just above the midpoint, its double just below.
    {"0.045", "0.045"},
};

class SinglePrecision : public testing::TestWithParam<PrecisionRow> {};

// The numbers with a point that the program writes, each a word of its own.
std::vector<std::string> decimal_numbers(const std::string& written) {
  std::istringstream words(written);
  std::vector<std::string> numbers;
  for (std::string word; words >> word;) {
    char* end = nullptr;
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

// A document's source with its line breaks as spaces and runs of spaces as one.
std::string words_of(const char* document) {
  std::ifstream file(std::string(RECORD_ECHO_SOURCE_DIR) + "/" + document);
  std::string words;
  for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
    const char c = *it == '\n' ? ' ' : *it;
    if (c != ' ' || words.empty() || words.back() != ' ') words += c;
  }
  return words;
}

bool continues_a_value(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether `value` stands in `words` as a value of its own, not as the start
// or the end of a longer one ("0.00" is not in "0.000").
bool quotes(const std::string& words, const std::string& value) {
  for (std::size_t at = words.find(value); at != std::string::npos; at = words.find(value, at + 1)) {
    const std::size_t end = at + value.size();
    const bool starts = at == 0 || !(continues_a_value(words[at - 1]) || words[at - 1] == '.' || words[at - 1] == '-');
    const bool ends = end == words.size() || !(continues_a_value(words[end]) ||
                                               (words[end] == '.' && end + 1 < words.size() &&
                                                std::isdigit(static_cast<unsigned char>(words[end + 1])) != 0));
    if (starts && ends) return true;
  }
  return false;
}

// What a document says of a run is still there, and quotes only values that
// the run's input or output has: a change of the program fails here, naming
// the document, until the document follows too.
TEST(EndToEndDocuments, TellTheRunsAsTheyAre) {
  for (const Told& told : told_runs()) {
    const std::string written = plain_run(told.input);
    for (const Stated& s : told.stated) {
      SCOPED_TRACE(std::string(told.title) + ", as " + s.document + " tells it");
      EXPECT_NE(words_of(s.document).find(s.words), std::string::npos)
          << s.document << " no longer has these words: \"" << s.words << "\"";
      for (const std::string& value : s.quoted) {
        EXPECT_TRUE(quotes(s.words, value)) << "the words do not quote " << value;
        EXPECT_TRUE(told.input.find(value) != std::string::npos || quotes(written, value))
            << s.document << " quotes " << value << " for this run: \"" << s.words
            << "\"; the run has no such value or input (tests/cases/documented.t): update " << s.document;
      }
    }
  }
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
