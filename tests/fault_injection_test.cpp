// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The program's calls to the C library made to fail on demand (by a preloaded
// library, see fault_injection.c): interrupted, short, blocked and failing
// reads, writes, waits and closes, each either retried to the same report or
// reported once with status 1.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

// What a run with faults writes on standard output, as a plain run writes it.
enum class Written {
  kReport,           // given the canonical answers
  kReportOfNoInput,  // given no input
  kNothing,
};

struct InjectedCase {
  const char* title;
  const char* faults;
  Written out;
  std::string err;
  int status;
};

const InjectedCase kInjectedCases[] = {
    {"interrupted reads", "read:0:eintr:3", Written::kReport, "", 0},
    {"interrupted writes", "write:1:eintr:3", Written::kReport, "", 0},
    {"reads that would block", "read:0:eagain:3", Written::kReport, "", 0},
    {"writes that would block", "write:1:eagain:3", Written::kReport, "", 0},
    {"writes of one byte at a time", "write:1:short:*", Written::kReport, "", 0},
    // Writing nothing is not progress: retried, it could loop for ever.
    {"a write that writes nothing", "write:1:zero:1", Written::kNothing,
     "record-echo: write error: Input/output error\n", 1},
    // The last chance to learn that the report did not arrive.
    {"closing the output fails", "close:1:eio:1", Written::kReport, "record-echo: write error: Input/output error\n",
     1},
    // A wait that fails is a failure of the stream, not a reason to try again at once.
    {"waiting for input fails", "read:0:eagain:1 poll:0:einval:*", Written::kReportOfNoInput,
     "record-echo: read error: Invalid argument\n", 1},
    {"waiting for output fails", "write:1:eagain:1 poll:1:einval:*", Written::kNothing,
     "record-echo: write error: Invalid argument\n", 1},
    // A signal's interruption of the wait is no failure: the wait goes on.
    {"an interrupted wait for input", "read:0:eagain:1 poll:0:eintr:2", Written::kReport, "", 0},
    // Input whose kind cannot be learnt is left as it is, read ahead or not.
    {"the input's kind unknown", "fstat:0:ebadf:*", Written::kReport, "", 0},
    {"a read error, then the output fails", "read:0:eio:1 close:1:eio:1", Written::kReportOfNoInput,
     "record-echo: read error: Input/output error\nrecord-echo: write error: Input/output error\n", 1},
    {"an interrupted message, written a byte at a time", "read:0:eio:1 write:2:eintr:2 write:2:short:*",
     Written::kReportOfNoInput, "record-echo: read error: Input/output error\n", 1},
};

void PrintTo(const InjectedCase& c, std::ostream* os) { *os << c.title << " (" << c.faults << ")"; }

class FaultInjection : public testing::TestWithParam<InjectedCase> {};

TEST_P(FaultInjection, RetriedOrReportedOnce) {
  std::string why_not;
  if (!fault_injection_available(why_not)) GTEST_SKIP() << why_not;
  const InjectedCase& c = GetParam();
  const std::string answers = typed_lines();
  const RunResult result = run_with_input(with_faults(program_command(), c.faults), answers);
  const std::string expected = c.out == Written::kNothing ? "" : plain_run(c.out == Written::kReport ? answers : "");
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.exit_status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Rows, FaultInjection, testing::ValuesIn(kInjectedCases), ByTitle{});

}  // namespace
}  // namespace record_echo_test
