// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The program's own memory on a long input grows by no more than the input
// buffer that the input fills: no run is held whole. It is measured from
// /proc at the program's exit (own_memory.c), so only where the program runs
// natively and without the sanitizers' runtime.
#include <gtest/gtest.h>

#include <string>

#include "input_limits.h"
#include "long_inputs.h"
#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

class OwnMemory : public testing::TestWithParam<LongInput> {};

TEST_P(OwnMemory, StaysFixed) {
  std::string why_not;
  if (!own_memory_measurable(why_not)) GTEST_SKIP() << "memory not measured: " << why_not;
  const long short_run_kib =
      run_with_input(program_command(), Input{{typed_on_one_line(), 1}}, Measure::kOwnMemory).own_memory_kib;
  ASSERT_GT(short_run_kib, 0);
  const RunResult result = run_with_input(program_command(), GetParam().input, Measure::kOwnMemory);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_LE(result.own_memory_kib, short_run_kib + static_cast<long>(record_echo::kReadAheadKiB));
}

INSTANTIATE_TEST_SUITE_P(Runs, OwnMemory, testing::ValuesIn(long_inputs()), ByTitle{});

}  // namespace
}  // namespace record_echo_test
