// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The whole program through pipes, where a document tells the run in words,
// and on runs too long for a case: exact bytes out, status 0, nothing on
// stderr. Every other run through a pipe is a case of tests/cases/.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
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

struct Case {
  const char* title;
  std::string input;
  Values expected;  // what differs from the run below
  Run run = Run::kCanonical;
  std::vector<Stated> stated = {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.title; }

std::string where_stated(const Case& c) {
  std::string note;
  for (const Stated& s : c.stated) note += std::string("\n(") + s.document + " tells this run: \"" + s.words + "\")";
  return note;
}

class EndToEnd : public testing::TestWithParam<Case> {};

TEST_P(EndToEnd, WritesTheExactReport) {
  const Case& c = GetParam();
  const RunResult result = run_with_input(program_command(), c.input);
  EXPECT_EQ(result.out, report(c.expected, c.run)) << where_stated(c);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

// The runs that the README or the manual page tell in words.
const Case kCases[] = {
    Case{"empty input",
         "",
         {},
         Run::kMissing,
         {{kReadme, "the missing answers stay `0`, empty and `0.00`", {"0", "0.00"}},
          {kReadme, "with `0`, an empty name or `0.00` in place of a missing answer", {"0", "0.00"}}}},
    Case{"only white space",
         " \n\t\n",
         {},
         Run::kMissing,
         {{kManPage, "with 0, an empty name or 0.00 for each missing answer", {"0", "0.00"}}}},
    Case{"two words as name",
         "7\nAnn Lee\n3.5\n",
         {.no = "7", .name = "Ann"},
         Run::kMissing,
         {{kReadme,
           "two words as the name (`Ann Lee`) | name `Ann`; `Lee` is tried as the next answer, which stays "
           "missing, as does every later one",
           {"Ann Lee", "Ann", "Lee"}}}},
    Case{"fraction as number",
         "12.5\n4\n",
         {.no = "12", .name = ".5", .avg_2 = "4.00", .avg_6 = "4.000000"},
         Run::kMissing,
         {{kReadme, "`12.5` gives 12, and `.5` is then the name.", {"12.5", "12", ".5"}},
          {kManPage, ".Li 12.5 as the number gives 12, and .Li .5 becomes the name.", {"12.5", "12", ".5"}}}},
    Case{"sign without digit",
         "+x 1.5",
         {.name = "+x", .avg_2 = "1.50", .avg_6 = "1.500000"},
         Run::kMissing,
         {{kReadme, "A sign with no digit after it is not taken (`+x` becomes the name).", {"+x"}}}},
    Case{"too large for a float",
         typed_on_one_line({.avg = "1e39"}),
         {.avg_2 = "inf", .avg_6 = "inf"},
         Run::kCanonical,
         {{kReadme, "an average beyond single precision | `inf` or `-inf`", {"inf"}}}},
    Case{"too small for a float",
         typed_on_one_line({.avg = "1e-50"}),
         {.avg_2 = "0.00", .avg_6 = "0.000000"},
         Run::kCanonical,
         {{kReadme, "closer to 0 than its smallest value, `0.00`", {"0.00"}}}},
    Case{"too small for a float, negative",
         typed_on_one_line({.avg = "-1e-50"}),
         {.avg_2 = "-0.00", .avg_6 = "-0.000000"},
         Run::kCanonical,
         {{kReadme, "(`-0.00` and `-0.000000` for a negative one)", {"-0.00", "-0.000000"}}}},
};

INSTANTIATE_TEST_SUITE_P(Dialogue, EndToEnd, testing::ValuesIn(kCases), ByTitle{});

// The average is held in single precision: each row's digits are a float's,
// and differ from what a double would show, in one block or the other.
struct PrecisionRow {
  const char* title;
  const char* typed;
  Values expected;
  std::vector<Stated> stated = {};
};

void PrintTo(const PrecisionRow& row, std::ostream* os) { *os << row.title; }

const PrecisionRow kPrecisionRows[] = {
    {"87.65",
     "87.65",
     {.avg_2 = "87.65", .avg_6 = "87.650002"},
     {{kReadme, "which is why `87.65` shows as `87.650002` in the summary block", {"87.65", "87.650002"}},
      {kManPage, ".Li 87.65 is written .Li 87.650002 .", {"87.65", "87.650002"}}}},
    {"99.99", "99.99", {.avg_2 = "99.99", .avg_6 = "99.989998"}},
    // Its float lies just above the midpoint, its double just below.
    {"0.045", "0.045", {.avg_2 = "0.05", .avg_6 = "0.045000"}},
};

class SinglePrecision : public testing::TestWithParam<PrecisionRow> {};

TEST_P(SinglePrecision, WrittenAsTheFloatItIs) {
  const PrecisionRow& row = GetParam();
  const RunResult result = run_with_input(program_command(), typed_on_one_line({.avg = row.typed}));
  EXPECT_EQ(result.out, report(row.expected));
  EXPECT_EQ(result.exit_status, 0);
}

// The digits after the point that the report gives a value, as the canonical run shows it.
int decimals_of(const std::string& value) {
  const std::size_t point = value.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
}

std::string with_decimals(double value, int decimals) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) throw std::length_error("a value's digits");
  return text;
}

// So that a change of the report's format cannot leave a row that no longer
// tells single from double precision, passing for nothing.
TEST_P(SinglePrecision, TellsFloatFromDouble) {
  const PrecisionRow& row = GetParam();
  const double as_double = std::strtod(row.typed, nullptr);
  const Values doubled = {.avg_2 = with_decimals(as_double, decimals_of(*kCanonicalValues.avg_2)),
                          .avg_6 = with_decimals(as_double, decimals_of(*kCanonicalValues.avg_6))};
  EXPECT_NE(report(row.expected), report(doubled))
      << row.typed << " shows the same digits in double precision (" << *doubled.avg_2 << ", " << *doubled.avg_6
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

// What a document says of a row's run is still there, and quotes only values
// that the row's run has: a change of the report that the row follows fails
// here, naming the document, until the document follows too.
TEST(EndToEndDocuments, TellTheRowsRunsAsTheyAre) {
  std::vector<Case> cases(std::begin(kCases), std::end(kCases));
  for (const PrecisionRow& row : kPrecisionRows) {
    cases.push_back(Case{row.title, typed_on_one_line({.avg = row.typed}), row.expected, Run::kCanonical, row.stated});
  }
  for (const Case& c : cases) {
    const Values& base = c.run == Run::kCanonical ? kCanonicalValues : kMissingValues;
    for (const Stated& s : c.stated) {
      SCOPED_TRACE(std::string(c.title) + ", as " + s.document + " tells it");
      EXPECT_NE(words_of(s.document).find(s.words), std::string::npos)
          << s.document << " no longer has these words: \"" << s.words << "\"";
      for (const std::string& value : s.quoted) {
        EXPECT_TRUE(quotes(s.words, value)) << "the words do not quote " << value;
        bool in_run = c.input.find(value) != std::string::npos;
        for (const TranscriptLine& line : kTranscriptLines) {
          for (const TranscriptPiece& piece : line.pieces) {
            if (piece.value != nullptr && (c.expected.*piece.value).value_or(*(base.*piece.value)) == value) {
              in_run = true;
            }
          }
        }
        EXPECT_TRUE(in_run) << s.document << " quotes " << value << " for this run: \"" << s.words
                            << "\"; the run has no such value or input: update " << s.document;
      }
    }
  }
}

// Long runs are consumed in full: the answer after each is still found.
class EndToEndLarge : public testing::TestWithParam<LongInput> {};

TEST_P(EndToEndLarge, ConsumedInFull) {
  const RunResult result = run_with_input(program_command(), GetParam().input);
  EXPECT_EQ(result.out, GetParam().expected);
  EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, EndToEndLarge, testing::ValuesIn(long_inputs()), ByTitle{});

}  // namespace
}  // namespace record_echo_test
