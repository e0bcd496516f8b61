// SPDX-License-Identifier: MIT
// When the program cannot do its job it says so once on stderr and exits 1;
// the report still goes wherever it can.
#include <gtest/gtest.h>

#include <string>

#include "program_runner.h"

namespace record_echo_test {
namespace {

struct FaultCase {
  const char* title;
  const char* script;  // "$@" is the program
  std::string input;
  std::string out;
  std::string err;
};

const std::string kEmptyReport = report("0", "", "0.00", "0.000000");

TEST(Faults, ReportedOnceWithStatusOne) {
  const FaultCase cases[] = {
      {"output to a full disk", "exec \"$@\" >/dev/full", "7 Ann 3.5", "",
       "record-echo: write error: No space left on device\n"},
      {"output closed", "exec \"$@\" >&-", "7 Ann 3.5", "",
       "record-echo: write error: Bad file descriptor\n"},
      {"input closed", "exec \"$@\" <&-", "", kEmptyReport,
       "record-echo: read error: Bad file descriptor\n"},
      {"input is a directory", "exec \"$@\" </", "", kEmptyReport,
       "record-echo: read error: Is a directory\n"},
      {"input and output both fail", "exec \"$@\" </ >/dev/full", "", "",
       "record-echo: read error: Is a directory\nrecord-echo: write error: No space left on device\n"},
  };
  for (const FaultCase& c : cases) {
    const RunResult result = run_in_shell(c.script, c.input);
    EXPECT_EQ(result.out, c.out) << c.title;
    EXPECT_EQ(result.err, c.err) << c.title;
    EXPECT_EQ(result.exit_status, 1) << c.title;
  }
}

TEST(Faults, OutputToAFileIsASuccess) {
  const RunResult result = run_in_shell("f=$(mktemp) && \"$@\" >\"$f\"; s=$?; cat \"$f\"; rm -f \"$f\"; exit $s",
                                        "7 Ann 3.5");
  EXPECT_EQ(result.out, report("7", "Ann", "3.50", "3.500000"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
}  // namespace record_echo_test
