// SPDX-License-Identifier: MIT
#include "program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/personality.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace record_echo_test {

namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

std::vector<char*> as_argv(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Walks the input's parts in chunks without ever joining them all, so that a
// test of a large input does not itself hold it.
class InputCursor {
 public:
  explicit InputCursor(const Input& input) : input_(input) { refill(); }
  bool done() const { return staged_.empty(); }
  const char* data() const { return staged_.data() + sent_; }
  std::size_t size() const { return staged_.size() - sent_; }
  void advance(std::size_t count) {
    sent_ += count;
    if (sent_ == staged_.size()) refill();
  }

 private:
  static constexpr std::size_t kChunk = 65536;
  void refill() {
    staged_.clear();
    sent_ = 0;
    while (staged_.size() < kChunk && part_ < input_.size()) {
      if (repeat_ < input_[part_].times) {
        staged_ += input_[part_].text;
        ++repeat_;
      } else {
        ++part_;
        repeat_ = 0;
      }
    }
  }
  const Input& input_;
  std::string staged_;
  std::size_t part_ = 0, repeat_ = 0, sent_ = 0;
};

// Writes all input and drains both outputs together, so a large input cannot
// deadlock against a full output pipe.
void exchange(int to_child, int from_out, int from_err, const Input& input, RunResult& result) {
  InputCursor cursor(input);
  if (cursor.done()) {
    close(to_child);
    to_child = -1;
  }
  int open_outputs = 2;
  char chunk[65536];
  while (open_outputs > 0 || to_child >= 0) {
    pollfd fds[3] = {{from_out, POLLIN, 0}, {from_err, POLLIN, 0}, {to_child, POLLOUT, 0}};
    check(poll(fds, 3, -1) >= 0 || errno == EINTR, "poll");
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        (i == 0 ? result.out : result.err).append(chunk, static_cast<std::size_t>(got));
      } else {
        close(fds[i].fd);
        (i == 0 ? from_out : from_err) = -1;
        --open_outputs;
      }
    }
    if (to_child >= 0 && fds[2].revents != 0) {
      const ssize_t wrote = write(to_child, cursor.data(), cursor.size());
      if (wrote > 0) cursor.advance(static_cast<std::size_t>(wrote));
      // The program may stop reading early; what it left unread is its business.
      if (wrote < 0 || cursor.done()) {
        close(to_child);
        to_child = -1;
      }
    }
  }
}

}  // namespace

std::vector<std::string> program_command() {
  const char* command = std::getenv("RECORD_ECHO_COMMAND");
  if (command == nullptr || *command == '\0') return {RECORD_ECHO_PATH};
  std::vector<std::string> words;
  std::string word;
  for (const char* c = command;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*c == '\0') break;
    } else {
      word += *c;
    }
  }
  return words;
}

std::string normalized_output(std::string out) {
  const char* text_mode = std::getenv("RECORD_ECHO_TEXT_MODE");
  if (text_mode == nullptr || std::string(text_mode) != "crlf") return out;
  std::string result;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n') continue;
    result += out[i];
  }
  return result;
}

RunResult run_with_input(const std::vector<std::string>& command, const std::string& input) {
  return run_with_input(command, Input{{input, 1}});
}

int spawn(const std::vector<std::string>& command, int in, int out, int err, Layout layout) {
  // A program that ends early must fail the test's writes, not kill the test.
  signal(SIGPIPE, SIG_IGN);
  std::vector<char*> argv = as_argv(command);
  const pid_t child = fork();
  check(child >= 0, "fork");
  if (child == 0) {
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (int fd : {in, out, err}) {
      if (fd > 2) close(fd);
    }
    signal(SIGPIPE, SIG_DFL);
    if (layout == Layout::kFixed) personality(ADDR_NO_RANDOMIZE);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

int wait_for_exit(int pid) {
  int status = 0;
  check(waitpid(pid, &status, 0) == pid, "waitpid");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_all(int fd) {
  std::string result;
  char chunk[65536];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    check(got >= 0, "read");
    if (got == 0) return result;
    result.append(chunk, static_cast<std::size_t>(got));
  }
}

RunResult run_with_input(const std::vector<std::string>& command, const Input& input) {
  return run_with_input(command, input, Layout::kRandomised);
}

RunResult run_with_input(const std::vector<std::string>& command, const Input& input, Layout layout) {
  char peak_file[] = "/tmp/record-echo-peak.XXXXXX";
  std::vector<std::string> launched = command;
  if (layout == Layout::kFixed) {
    const int fd = mkstemp(peak_file);
    check(fd >= 0, "mkstemp");
    close(fd);
    launched.insert(launched.begin(), {RECORD_ECHO_PEAK_MEMORY_PATH, peak_file});
  }
  int in_pipe[2], out_pipe[2], err_pipe[2];
  check(pipe2(in_pipe, O_CLOEXEC) == 0 && pipe2(out_pipe, O_CLOEXEC) == 0 && pipe2(err_pipe, O_CLOEXEC) == 0,
        "pipe");
  const pid_t child = spawn(launched, in_pipe[0], out_pipe[1], err_pipe[1], layout);
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  RunResult result{};
  exchange(in_pipe[1], out_pipe[0], err_pipe[0], input, result);
  result.exit_status = wait_for_exit(child);
  result.peak_memory_kib = -1;
  if (layout == Layout::kFixed) {
    const int fd = open(peak_file, O_RDONLY);
    check(fd >= 0, "open");
    result.peak_memory_kib = std::atol(read_all(fd).c_str());
    close(fd);
    unlink(peak_file);
  }
  return result;
}

RunResult run_in_shell(const std::string& script, const std::string& input) {
  std::vector<std::string> command = {"/bin/sh", "-c", script, "sh"};
  for (const std::string& word : program_command()) command.push_back(word);
  return run_with_input(command, input);
}

std::string report(const std::string& no, const std::string& name, const std::string& avg_2,
                   const std::string& avg_6) {
  return "program by : Kelvadon No.23"
         "\nInput No:"
         "\nInput Your Name :"
         "\nInput Your avg :"
         "\nYour No. " + no + " "
         "\nYour Name " + name + " "
         "\nAvg " + avg_2 + " "
         "\n --------------------"
         "\n------ " + name + " "
         "\n------ " + no + " "
         "\n------ " + avg_6 + " ";
}

}  // namespace record_echo_test
