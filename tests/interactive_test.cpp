// SPDX-License-Identifier: MIT
// A person at the program: each answer is typed only once its prompt is visible.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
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

// The screen once `typed` answers are in, with CR LF as a terminal shows it.
std::string terminal_screen(std::size_t typed, bool finished) {
  return with_crlf(record_echo_test::terminal_screen(kAnswers, typed, finished, "7", "Ann", "3.50", "3.500000"));
}

// A new pseudo-terminal: the test's end, and the end to give the program.
void open_terminal(int& master, int& terminal) {
  master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(fcntl(master, F_SETFD, FD_CLOEXEC), 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
}

TEST(Interactive, TypedAtATerminalEachAnswerAfterItsPrompt) {
  int master = -1, terminal = -1;
  ASSERT_NO_FATAL_FAILURE(open_terminal(master, terminal));
  // In a session of its own, the terminal its controlling terminal, as from a shell.
  Child child = spawn(program_command(), terminal, terminal, terminal, Session::kNew);
  close(terminal);

  std::string screen;
  for (std::size_t typed = 0; typed < kPrompts; ++typed) {
    ASSERT_TRUE(read_until(master, screen, terminal_screen(typed, false)));
    const std::string answer = kAnswers[typed] + "\n";
    ASSERT_EQ(write(master, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
  }
  // At a terminal the report ends with a line feed, so the shell's prompt starts a line.
  EXPECT_TRUE(read_until(master, screen, terminal_screen(3, true)));
  read_to_end(master, screen);
  close(master);
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(screen, terminal_screen(3, true));
}

// Ctrl-C at a prompt: the terminal interrupts the program, which ends at once
// by SIGINT, as a shell expects, and writes nothing more: no report.
TEST(Interactive, CtrlCEndsTheProgramWithoutAReport) {
  int master = -1, terminal = -1;
  ASSERT_NO_FATAL_FAILURE(open_terminal(master, terminal));
  // In a session of its own, the terminal its controlling terminal, as from a shell.
  Child child = spawn(program_command(), terminal, terminal, terminal, Session::kNew);
  close(terminal);

  std::string screen;
  ASSERT_TRUE(read_until(master, screen, terminal_screen(0, false)));
  const char interrupt = '\x03';
  ASSERT_EQ(write(master, &interrupt, 1), 1);
  // A program that lives on waits for an answer: end it rather than wait too.
  for (;;) {
    pollfd ready = {master, POLLIN, 0};
    const int waited = poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kQuietDeadline).count()));
    if (waited < 0 && errno == EINTR) continue;
    if (waited == 0) {
      kill(child.pid(), SIGKILL);
      ADD_FAILURE() << "still running after Ctrl-C; screen:\n" << screen;
      break;
    }
    char chunk[4096];
    const ssize_t got = read(master, chunk, sizeof chunk);
    if (got <= 0) break;
    screen.append(chunk, static_cast<std::size_t>(got));
  }
  close(master);
  const int status = child.wait_status();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "wait status " << status;
  EXPECT_EQ(screen.find("Your No."), std::string::npos) << screen;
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
