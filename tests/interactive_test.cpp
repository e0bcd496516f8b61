// SPDX-License-Identifier: MIT
// A person at the program: each answer is typed only once its prompt is visible.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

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

int wait_for(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t start_on(int in_fd, int out_fd, bool new_session) {
  std::vector<std::string> command = program_command();
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (new_session) setsid();
    dup2(in_fd, 0);
    dup2(out_fd, 1);
    dup2(out_fd, 2);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

std::string with_crlf(const std::string& text) {
  std::string result;
  for (char c : text) result += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return result;
}

TEST(Interactive, TypedAtATerminalEachAnswerAfterItsPrompt) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR);
  ASSERT_GE(terminal, 0);
  const pid_t child = start_on(terminal, terminal, true);
  close(terminal);

  std::string screen;
  for (const Exchange& step : kExchanges) {
    ASSERT_TRUE(read_until(master, screen, with_crlf(step.prompt))) << "screen so far:\n" << screen;
    ASSERT_EQ(write(master, step.answer.data(), step.answer.size()), static_cast<ssize_t>(step.answer.size()));
  }
  read_to_end(master, screen);
  close(master);
  EXPECT_EQ(wait_for(child), 0);

  // The terminal echoes each answer and its line break, so a blank line follows every answer.
  EXPECT_EQ(screen, with_crlf("program by : Kelvadon No.23\nInput No:7\n\nInput Your Name :Ann\n"
                              "\nInput Your avg :3.5\n\nYour No. 7 \nYour Name Ann \nAvg 3.50 "
                              "\n --------------------\n------ Ann \n------ 7 \n------ 3.500000 "));
}

TEST(Interactive, PromptsReachAPipeBeforeTheProgramWaits) {
  int to_program[2], from_program[2];
  ASSERT_EQ(pipe(to_program), 0);
  ASSERT_EQ(pipe(from_program), 0);
  signal(SIGPIPE, SIG_IGN);
  const pid_t child = start_on(to_program[0], from_program[1], false);
  close(to_program[0]);
  close(from_program[1]);

  // Standard input stays open and empty until the prompt has been read back.
  std::string seen;
  for (const Exchange& step : kExchanges) {
    ASSERT_TRUE(read_until(from_program[0], seen, step.prompt)) << "output so far:\n" << seen;
    ASSERT_EQ(write(to_program[1], step.answer.data(), step.answer.size()), static_cast<ssize_t>(step.answer.size()));
  }
  read_to_end(from_program[0], seen);
  close(to_program[1]);
  close(from_program[0]);
  EXPECT_EQ(wait_for(child), 0);
  EXPECT_EQ(seen, report("7", "Ann", "3.50", "3.500000"));
}

}  // namespace
}  // namespace record_echo_test
