// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// A person at the program through pipes: each answer is written only once its
// prompt has arrived. (At a terminal: tests/cases/linux/terminal.t.)
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "program_runner.h"

namespace record_echo_test {
namespace {

// The descriptors a running process holds, where /proc shows them.
bool open_descriptors(int pid, std::set<int>& fds) {
  DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
  if (dir == nullptr) return false;
  for (dirent* entry; (entry = readdir(dir)) != nullptr;) {
    if (entry->d_name[0] != '.') fds.insert(static_cast<int>(std::strtol(entry->d_name, nullptr, 10)));
  }
  closedir(dir);
  return true;
}

TEST(Interactive, PromptsReachAPipeBeforeTheProgramWaits) {
  const std::vector<std::string>& answers = canonical_answers();
  const std::string full = plain_run(typed_lines());
  const Pipe to_program = make_pipe(), from_program = make_pipe();
  Child child = spawn(program_command(), to_program.read_end, from_program.write_end, from_program.write_end);
  close(to_program.read_end);
  close(from_program.write_end);

  // Standard input stays open and empty until the prompt has been read back:
  // the banner and each prompt are a line each, so before the program waits
  // for an answer it has written one line more than before it, the prompt's.
  std::string seen;
  std::size_t shown = full.find('\n');
  for (std::size_t typed = 0; typed < answers.size(); ++typed) {
    const std::size_t line_start = shown + 1;
    shown = full.find('\n', line_start);
    ASSERT_NE(shown, std::string::npos) << "the plain run's output has no line for the prompt of answer " << typed;
    const std::string prompt = full.substr(line_start, shown - line_start);
    ASSERT_TRUE(
        read_expected(from_program.read_end, seen, full.substr(0, shown), ("prompt \"" + prompt + "\"").c_str()));
    if (typed == 0 && testing_the_built_program()) {
      // Waiting at its first prompt, it holds its three streams and nothing
      // else: a stray end of its own input pipe would keep it from ever
      // seeing end of input.
      std::set<int> fds;
      if (open_descriptors(child.pid(), fds)) {
        EXPECT_EQ(fds, (std::set<int>{0, 1, 2}));
      } else {
        std::cout << "its descriptors are not checked: no /proc here\n";
      }
    }
    const std::string answer = answers[typed] + "\n";
    ASSERT_EQ(write(to_program.write_end, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
  }
  // Through a pipe the report's bytes alone: no line feed after it.
  ASSERT_TRUE(read_expected(from_program.read_end, seen, full, "the report"));
  EXPECT_EQ(read_to_end(from_program.read_end, "its output after the report"), "");
  close(to_program.write_end);
  close(from_program.read_end);
  EXPECT_EQ(child.wait(), 0);
}

}  // namespace
}  // namespace record_echo_test
