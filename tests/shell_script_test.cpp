// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The program among other commands of a shell script, read from a pipe: what
// it read ahead is lost, but never more than it reads at once. From a file,
// the input is left where its reads stopped: tests/cases/next-command*.t.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "input_limits.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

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
