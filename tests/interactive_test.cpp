// SPDX-License-Identifier: MIT
// A person at the program: each answer is typed only once its prompt is visible.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "program_runner.h"

namespace record_echo_test {
namespace {

// Generous: only a program that never shows its prompt gets near it.
constexpr auto kPromptDeadline = std::chrono::seconds(20);

struct Exchange {
  std::string prompt;  // what must be on screen before typing
  std::string answer;
};

const Exchange kExchanges[] = {
    {"program by : Kelvadon No.23\nInput No:", "7\n"},
    {"\nInput Your Name :", "Ann\n"},
    {"\nInput Your avg :", "3.5\n"},
};

// Reads from `fd` until `seen` ends with `wanted`; false at end of output or the deadline.
bool read_until(int fd, std::string& seen, const std::string& wanted) {
  const auto deadline = std::chrono::steady_clock::now() + kPromptDeadline;
  auto ends_with_wanted = [&] {
    return seen.size() >= wanted.size() && seen.compare(seen.size() - wanted.size(), wanted.size(), wanted) == 0;
  };
  while (!ends_with_wanted()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready = {fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got <= 0) return false;
    seen.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// Everything until the program closes its end; a terminal reports that as EIO.
void read_to_end(int fd, std::string& seen) {
  char chunk[4096];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) {
    seen.append(chunk, static_cast<std::size_t>(got));
  }
}

std::string with_crlf(const std::string& text) {
  std::string result;
  for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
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

TEST(Interactive, TypedAtATerminalEachAnswerAfterItsPrompt) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(fcntl(master, F_SETFD, FD_CLOEXEC), 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  Child child = spawn(program_command(), terminal, terminal, terminal, Session::kNew);
  close(terminal);

  std::string screen;
  for (const Exchange& step : kExchanges) {
    ASSERT_TRUE(read_until(master, screen, with_crlf(step.prompt))) << "screen so far:\n" << screen;
    ASSERT_EQ(write(master, step.answer.data(), step.answer.size()), static_cast<ssize_t>(step.answer.size()));
  }
  read_to_end(master, screen);
  close(master);
  EXPECT_EQ(child.wait(), 0);

  // The terminal echoes each answer and its line break, so a blank line follows every answer.
  EXPECT_EQ(screen, with_crlf("program by : Kelvadon No.23\nInput No:7\n\nInput Your Name :Ann\n"
                              "\nInput Your avg :3.5\n\nYour No. 7 \nYour Name Ann \nAvg 3.50 "
                              "\n --------------------\n------ Ann \n------ 7 \n------ 3.500000 "));
}

TEST(Interactive, PromptsReachAPipeBeforeTheProgramWaits) {
  const Pipe to_program = make_pipe(), from_program = make_pipe();
  Child child = spawn(program_command(), to_program.read_end, from_program.write_end, from_program.write_end);
  close(to_program.read_end);
  close(from_program.write_end);

  // Standard input stays open and empty until the prompt has been read back.
  std::string seen;
  for (const Exchange& step : kExchanges) {
    ASSERT_TRUE(read_until(from_program.read_end, seen, step.prompt)) << "output so far:\n" << seen;
    if (&step == &kExchanges[0] && testing_the_built_program()) {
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
    ASSERT_EQ(write(to_program.write_end, step.answer.data(), step.answer.size()),
              static_cast<ssize_t>(step.answer.size()));
  }
  read_to_end(from_program.read_end, seen);
  close(to_program.write_end);
  close(from_program.read_end);
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(seen, report("7", "Ann", "3.50", "3.500000"));
}

}  // namespace
}  // namespace record_echo_test
