// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// A reader gone before the program writes: a fault that a shell, and so a
// case, sets up only with a race. The other faults are cases:
// tests/cases/native/.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "program_runner.h"

namespace record_echo_test {
namespace {

// As Unix tools do: a reader that has gone away ends the program quietly.
TEST(FaultsAlone, GoneReaderEndsTheProgramBySigpipe) {
  const std::string answers = typed_on_one_line();
  const Pipe in = make_pipe(), out = make_pipe(), err = make_pipe();
  close(out.read_end);
  ASSERT_EQ(write(in.write_end, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  close(in.write_end);
  Child child = spawn(program_command(), in.read_end, out.write_end, err.write_end);
  for (int fd : {in.read_end, out.write_end, err.write_end}) close(fd);
  EXPECT_EQ(read_to_end(err.read_end, "its standard error"), "");
  close(err.read_end);
  const int status = child.wait_status();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "wait status " << status;
}

}  // namespace
}  // namespace record_echo_test
