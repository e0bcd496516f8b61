// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// When the program cannot do its job it says so once on stderr and exits 1;
// the report still goes wherever it can.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ostream>
#include <string>

#include "named_rows.h"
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

const std::string kEmptyReport = report({}, Run::kMissing);
const std::string kAnswers = typed_on_one_line();

const FaultCase kFaultCases[] = {
    {"output to a full disk", "exec \"$@\" >/dev/full", kAnswers, "",
     "record-echo: write error: No space left on device\n"},
    {"output closed", "exec \"$@\" >&-", kAnswers, "", "record-echo: write error: Bad file descriptor\n"},
    {"input closed", "exec \"$@\" <&-", "", kEmptyReport, "record-echo: read error: Bad file descriptor\n"},
    {"input is a directory", "exec \"$@\" </", "", kEmptyReport, "record-echo: read error: Is a directory\n"},
    // Output fails at the first prompt, before the input is ever read.
    {"input and output both unusable", "exec \"$@\" </ >/dev/full", "", "",
     "record-echo: write error: No space left on device\n"},
    // Both streams on one pipe: the message follows the whole report.
    {"read error on a shared stream", "exec \"$@\" </ 2>&1", "",
     kEmptyReport + "record-echo: read error: Is a directory\n", ""},
    // An endless input is not read to its end once output has failed; a
    // program that had to be stopped would show SIGTERM's status.
    {"endless input, output full",
     "\"$@\" </dev/zero >/dev/full & p=$!; (sleep 20 && kill $p) >/dev/null 2>&1 & w=$!;"
     " wait $p; s=$?; kill $w 2>/dev/null; exit $s",
     "", "", "record-echo: write error: No space left on device\n"},
    // Past the file size limit: a failed write, not a silent end by SIGXFSZ.
    {"output past the file size limit",
     "f=$(mktemp) && (ulimit -f 0 && exec \"$@\" >\"$f\"); s=$?; cat \"$f\"; rm -f \"$f\"; exit $s", kAnswers, "",
     "record-echo: write error: File too large\n"},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.title; }

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, ReportedOnceWithStatusOne) {
  const FaultCase& c = GetParam();
  // Linux and the BSDs have a device that is always full; not every system does.
  if (std::strstr(c.script, "/dev/full") != nullptr && access("/dev/full", W_OK) != 0) {
    GTEST_SKIP() << "no /dev/full here";
  }
  const RunResult result = run_in_shell(c.script, c.input);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.exit_status, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, Faults, testing::ValuesIn(kFaultCases), ByTitle{});

// As Unix tools do: a reader that has gone away ends the program quietly.
TEST(FaultsAlone, GoneReaderEndsTheProgramBySigpipe) {
  const Pipe in = make_pipe(), out = make_pipe(), err = make_pipe();
  close(out.read_end);
  ASSERT_EQ(write(in.write_end, kAnswers.data(), kAnswers.size()), static_cast<ssize_t>(kAnswers.size()));
  close(in.write_end);
  Child child = spawn(program_command(), in.read_end, out.write_end, err.write_end);
  for (int fd : {in.read_end, out.write_end, err.write_end}) close(fd);
  EXPECT_EQ(read_to_end(err.read_end, "its standard error"), "");
  close(err.read_end);
  const int status = child.wait_status();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "wait status " << status;
}

TEST(FaultsAlone, OutputToAFileIsASuccess) {
  const RunResult result =
      run_in_shell("f=$(mktemp) && \"$@\" >\"$f\"; s=$?; cat \"$f\"; rm -f \"$f\"; exit $s", kAnswers);
  EXPECT_EQ(result.out, report());
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
}  // namespace record_echo_test
