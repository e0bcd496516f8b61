// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The program among other commands of a shell script: a seekable input is left
// where its reads stopped, for the next command.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

#include "input_limits.h"
#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

struct RestCase {
  const char* title;
  std::string input;
  std::string rest;  // what the next command reads
};

const std::string kLongWhiteSpace(100000, ' ');  // more than the program reads at once

const RestCase kRestCases[] = {
    {"canonical input with a tail", typed_lines() + "REST OF FILE\n", "\nREST OF FILE\n"},
    {"two words as the name", "7\nAnn Lee\n3.5\n", "Lee\n3.5\n"},
    {"letters at the number prompt", "abc\n2.5\nx y\n", "\nx y\n"},
    {"a fraction as the number", "12.5\n4\nnext\n", "\nnext\n"},
    {"an incomplete exponent", typed_on_one_line({.avg = "1e+"}) + "\nnext", "e+\nnext"},
    // One byte read ahead and not used, given back as well.
    {"one byte left", typed_on_one_line() + "X", "X"},
    {"a decimal comma", typed_on_one_line({.avg = "3,5"}) + "\nnext", ",5\nnext"},
    {"a failed read looked ahead", "7 Ann \n\n +inx tail", "+inx tail"},
    {"an over-long name", typed_on_one_line({.name = std::string(2 * record_echo::kNameCapacity, 'n')}) + " tail",
     " tail"},
    {"long white space after the answers", typed_on_one_line() + kLongWhiteSpace + "tail", kLongWhiteSpace + "tail"},
    {"end of input", "7 Ann", ""},
    {"empty input", "", ""},
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.title; }

class NextCommand : public testing::TestWithParam<RestCase> {};

// The input is put in a file; the program and then cat read it in turn, as in
// `{ record-echo; cat; } < file`.
TEST_P(NextCommand, ReadsWhatTheAnswersLeft) {
  const RunResult result =
      run_in_shell("f=$(mktemp) && cat >\"$f\" && { \"$@\" >/dev/null; cat; } <\"$f\"; s=$?; rm -f \"$f\"; exit $s",
                   GetParam().input);
  EXPECT_EQ(result.out, GetParam().rest);
  EXPECT_EQ(result.exit_status, 0);
}

// Output that fails at the first prompt stops the program before its first
// read, so the next command gets the whole file.
TEST_P(NextCommand, ReadsEverythingAfterAWriteError) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const RunResult result = run_in_shell(
      "f=$(mktemp) && cat >\"$f\" && { \"$@\" >/dev/full 2>/dev/null; echo \"status $?\"; cat; } <\"$f\";"
      " rm -f \"$f\"",
      GetParam().input);
  EXPECT_EQ(result.out, "status 1\n" + GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(Rows, NextCommand, testing::ValuesIn(kRestCases), ByTitle{});

// A pipe cannot be rewound: what the program read ahead is gone, but never
// more than it reads at a time; the rest is the next command's.
TEST(ShellScript, PipeLosesAtMostTheReadAhead) {
  constexpr std::size_t kReadAhead = record_echo::kReadAheadKiB * 1024;
  std::string rest;
  for (int i = 0; rest.size() < 4 * kReadAhead; ++i) rest += std::to_string(i) + "\n";
  const std::string input = typed_lines() + rest;
  const RunResult result = run_in_shell("{ \"$@\" >/dev/null; cat; }", input);
  EXPECT_EQ(result.exit_status, 0);
  ASSERT_GE(result.out.size() + kReadAhead, input.size());
  EXPECT_EQ(result.out, input.substr(input.size() - result.out.size()));
}

}  // namespace
}  // namespace record_echo_test
