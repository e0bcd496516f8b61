// SPDX-License-Identifier: MIT
// A person at the program through pipes: each answer is written only once its
// prompt has arrived. (At a terminal: tests/terminal_test.sh.)
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "program_runner.h"

namespace record_echo_test {
namespace {

// How long the program may stay silent while more of the screen is awaited:
// generous for a slow start, short enough that a stuck test ends soon.
constexpr auto kQuietDeadline = std::chrono::seconds(5);

// The canonical answers, each typed once the screen shows all before it.
const std::vector<std::string> kAnswers = {"7", "Ann", "3.5"};

// Reads from `fd` until `seen` is `expected`. Fails at once where what is seen
// departs from it, or when nothing more arrives for a while, showing both.
testing::AssertionResult read_until(int fd, std::string& seen, const std::string& expected) {
  for (;;) {
    if (seen == expected) return testing::AssertionSuccess();
    if (seen.size() > expected.size() || expected.compare(0, seen.size(), seen) != 0) break;
    pollfd ready = {fd, POLLIN, 0};
    const int waited = poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kQuietDeadline).count()));
    if (waited < 0 && errno == EINTR) continue;
    if (waited <= 0) break;
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    seen.append(chunk, static_cast<std::size_t>(got));
  }
  return testing::AssertionFailure() << "expected:\n" << expected << "\nscreen so far:\n" << seen;
}

// Everything until the program closes its end.
void read_to_end(int fd, std::string& seen) {
  char chunk[4096];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) {
    seen.append(chunk, static_cast<std::size_t>(got));
  }
}

// The descriptors a running process holds, where /proc shows them.
bool open_descriptors(int pid, std::set<int>& fds) {
  DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
  if (dir == nullptr) return false;
  for (dirent* entry; (entry = readdir(dir)) != nullptr;) {
    if (entry->d_name[0] != '.') fds.insert(std::atoi(entry->d_name));
  }
  closedir(dir);
  return true;
}

TEST(Interactive, PromptsReachAPipeBeforeTheProgramWaits) {
  const Pipe to_program = make_pipe(), from_program = make_pipe();
  Child child = spawn(program_command(), to_program.read_end, from_program.write_end, from_program.write_end);
  close(to_program.read_end);
  close(from_program.write_end);

  // Standard input stays open and empty until the prompt has been read back.
  const std::string full = report("7", "Ann", "3.50", "3.500000");
  std::string seen;
  for (std::size_t typed = 0; typed < kPrompts; ++typed) {
    const std::string prompt = record_echo_test::prompt(typed);
    ASSERT_TRUE(read_until(from_program.read_end, seen, full.substr(0, full.find(prompt) + prompt.size())));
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
    const std::string answer = kAnswers[typed] + "\n";
    ASSERT_EQ(write(to_program.write_end, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
  }
  // Through a pipe the report's bytes alone: no line feed after it.
  EXPECT_TRUE(read_until(from_program.read_end, seen, full));
  read_to_end(from_program.read_end, seen);
  close(to_program.write_end);
  close(from_program.read_end);
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(seen, full);
}

}  // namespace
}  // namespace record_echo_test
