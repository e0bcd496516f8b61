// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// A stream that another process left non-blocking is waited on, not reported
// as an error, and left non-blocking. The program's calls are logged by the
// preloaded fault library, so that each test acts only once the program has
// really met EAGAIN.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

constexpr auto kLogPollInterval = std::chrono::milliseconds(5);

// A log file of the program's calls on its standard streams (see fault_injection.c).
struct CallLog {
  std::string path;
  CallLog() : path(scratch_file("calls")) {}
  ~CallLog() { unlink(path.c_str()); }
  // Waits until the program has made the call that `line` records.
  testing::AssertionResult shows(const std::string& line) const {
    const Deadline deadline;
    std::string calls;
    do {
      std::ifstream file(path);
      calls.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
      if (calls.find(line) != std::string::npos) return testing::AssertionSuccess();
      std::this_thread::sleep_for(kLogPollInterval);
    } while (deadline.remaining_ms() > 0);
    return testing::AssertionFailure() << "waited for the call \"" << line << "\"; the calls logged:\n" << calls;
  }
};

void make_non_blocking(int fd) { ASSERT_EQ(fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK), 0); }

struct WriterCase {
  const char* title;
  bool stays_open;  // as a terminal's, or a pipe from a program that lives on
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.title; }

class NonBlockingInput : public testing::TestWithParam<WriterCase> {};

// The answers are written only once the program's read has really met EAGAIN.
// With the writer kept open, only a wait for input wakes the program: no
// hang-up comes to wake a wait for something else.
TEST_P(NonBlockingInput, IsWaitedOn) {
  std::string why_not;
  if (!fault_injection_available(why_not)) GTEST_SKIP() << "its calls cannot be logged: " << why_not;
  const std::string answers = typed_lines(), report = plain_run(answers);
  const CallLog log;
  const Pipe in = make_pipe(), out = make_pipe(), err = make_pipe();
  make_non_blocking(in.read_end);
  Child child = spawn(with_faults(program_command(), "", log.path), in.read_end, out.write_end, err.write_end);
  for (int fd : {out.write_end, err.write_end}) close(fd);
  ASSERT_TRUE(log.shows("read 0 = -1 EAGAIN\n"));
  ASSERT_EQ(write(in.write_end, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  if (!GetParam().stays_open) close(in.write_end);
  std::string got;
  ASSERT_TRUE(read_expected(out.read_end, got, report, "the report"));
  if (GetParam().stays_open) close(in.write_end);
  EXPECT_EQ(read_to_end(out.read_end, "its standard output"), "");
  EXPECT_EQ(read_to_end(err.read_end, "its standard error"), "");
  EXPECT_EQ(child.wait(), 0);
  // The flag belongs to the stream, which others share: it is left as it was.
  EXPECT_NE(fcntl(in.read_end, F_GETFL) & O_NONBLOCK, 0);
  for (int fd : {in.read_end, out.read_end, err.read_end}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(Writers, NonBlockingInput,
                         testing::Values(WriterCase{"closed after the answers", false},
                                         WriterCase{"open after the answers", true}),
                         ByTitle{});

// The full pipe is drained only once the program's write has really met EAGAIN.
TEST(NonBlockingOutput, FullIsWaitedOn) {
  std::string why_not;
  if (!fault_injection_available(why_not)) GTEST_SKIP() << "its calls cannot be logged: " << why_not;
  const std::string answers = typed_lines(), report = plain_run(answers);
  const CallLog log;
  const Pipe in = make_pipe(), out = make_pipe(), err = make_pipe();
  ASSERT_EQ(write(in.write_end, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  close(in.write_end);
  make_non_blocking(out.write_end);
  std::string filler;
  const std::string block(4096, '.');
  for (ssize_t wrote; (wrote = write(out.write_end, block.data(), block.size())) > 0;) {
    filler.append(block, 0, static_cast<std::size_t>(wrote));
  }
  ASSERT_EQ(errno, EAGAIN);
  Child child = spawn(with_faults(program_command(), "", log.path), in.read_end, out.write_end, err.write_end);
  for (int fd : {in.read_end, err.write_end}) close(fd);
  ASSERT_TRUE(log.shows("write 1 = -1 EAGAIN\n"));
  // Its write end stays open here, so the output is read to what is expected, not to its end.
  std::string written;
  ASSERT_TRUE(read_expected(out.read_end, written, filler + report, "the filler, then the report"));
  EXPECT_EQ(read_to_end(err.read_end, "its standard error"), "");
  EXPECT_EQ(child.wait(), 0);
  // The flag belongs to the stream, which others share: it is left as it was.
  EXPECT_NE(fcntl(out.write_end, F_GETFL) & O_NONBLOCK, 0);
  for (int fd : {out.write_end, out.read_end, err.read_end}) close(fd);
}

}  // namespace
}  // namespace record_echo_test
