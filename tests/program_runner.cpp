// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace record_echo_test {

namespace {

void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// Natively a run takes milliseconds, a long input a second: whatever takes
// longer has gone wrong. qemu and Wine take many times that, Wine most at its
// first start.
constexpr auto kNativeWaitLimit = std::chrono::seconds(15);
constexpr auto kLaunchedWaitLimit = std::chrono::seconds(120);
constexpr auto kExitPollInterval = std::chrono::milliseconds(2);
// Enough of a stream to see what went wrong, in a failure's message.
constexpr std::size_t kShownBytes = 2000;

std::string shown(const std::string& text) {
  std::string quoted;
  if (text.size() > kShownBytes) quoted.append(std::to_string(text.size() - kShownBytes)).append(" bytes, then ");
  return quoted.append("\"").append(text, text.size() - std::min(text.size(), kShownBytes)).append("\"");
}

std::string seconds(std::chrono::milliseconds limit) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " s";
}

// The process groups of the programs started and not yet reaped: a test
// process ended by a signal (its case's deadline, or ctest's) ends them first,
// since no destructor runs then.
constexpr std::size_t kMostLiveGroups = 16;
std::array<std::atomic<pid_t>, kMostLiveGroups> live_groups{};

void remember_group(pid_t group) {
  for (auto& slot : live_groups) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, group)) return;
  }
  kill(-group, SIGKILL);
  throw std::runtime_error("more than " + std::to_string(kMostLiveGroups) + " programs running at once");
}

void forget_group(pid_t group) {
  for (auto& slot : live_groups) {
    pid_t held = group;
    if (slot.compare_exchange_strong(held, 0)) return;
  }
}

// The group's leader and whatever it started, all at once.
void end_group(pid_t group) {
  kill(-group, SIGKILL);
  forget_group(group);
}

// The last bytes the programs wrote, for the message of a case that its
// deadline ends: a signal handler can write a plain array, not a string.
constexpr std::size_t kTailBytes = 1000;
std::array<char, kTailBytes> output_tail{};
std::size_t output_tail_size = 0;

void remember_output(const char* data, std::size_t size) {
  if (size >= kTailBytes) {
    std::copy(data + size - kTailBytes, data + size, output_tail.begin());
    output_tail_size = kTailBytes;
    return;
  }
  const std::size_t kept = std::min(output_tail_size, kTailBytes - size);
  std::copy(output_tail.begin() + static_cast<std::ptrdiff_t>(output_tail_size - kept),
            output_tail.begin() + static_cast<std::ptrdiff_t>(output_tail_size), output_tail.begin());
  std::copy(data, data + size, output_tail.begin() + static_cast<std::ptrdiff_t>(kept));
  output_tail_size = kept + size;
}

extern "C" void end_live_groups_and_die(int signal_number) {
  for (auto& slot : live_groups) {
    const pid_t group = slot.exchange(0);
    if (group > 0) kill(-group, SIGKILL);
  }
  if (signal_number == SIGALRM) {
    constexpr char kMessage[] =
        "\nthis test case had not ended by its deadline: it and the programs it started were ended;"
        " the last bytes its programs wrote, between the lines of ----:\n----\n";
    (void)!write(2, kMessage, sizeof kMessage - 1);
    (void)!write(2, output_tail.data(), output_tail_size);
    constexpr char kEnd[] = "\n----\n";
    (void)!write(2, kEnd, sizeof kEnd - 1);
  }
  // As a shell gives the status of a process that a signal ended.
  constexpr int kEndedBySignal = 128;
  _exit(kEndedBySignal + signal_number);
}

// Each case ends itself, and what it started, before ctest's TIMEOUT would
// kill it alone with SIGKILL (tests/CMakeLists.txt gives 60 s); under a
// launcher the whole table runs as one test, with a longer TIMEOUT.
constexpr unsigned kNativeCaseDeadlineSeconds = 50;
constexpr unsigned kLaunchedCaseDeadlineSeconds = 300;

class CaseDeadline : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    output_tail_size = 0;
    alarm(environment("RECORD_ECHO_LAUNCHER").empty() ? kNativeCaseDeadlineSeconds : kLaunchedCaseDeadlineSeconds);
  }
  void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

const bool kCaseDeadlineInstalled = [] {
  for (const int signal_number : {SIGALRM, SIGTERM, SIGINT, SIGHUP}) {
    check(signal(signal_number, end_live_groups_and_die) != SIG_ERR, "signal");
  }
  testing::UnitTest::GetInstance()->listeners().Append(new CaseDeadline);
  return true;
}();

std::vector<char*> as_argv(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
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
  const Deadline deadline;
  InputCursor cursor(input);
  // Never blocked writing, so that the outputs are always drained: a program
  // (or the next command of a script) may write while input is still coming.
  check(fcntl(to_child, F_SETFL, fcntl(to_child, F_GETFL) | O_NONBLOCK) == 0, "fcntl");
  if (cursor.done()) {
    close(to_child);
    to_child = -1;
  }
  int open_outputs = 2;
  char chunk[65536];
  while (open_outputs > 0 || to_child >= 0) {
    pollfd fds[3] = {{from_out, POLLIN, 0}, {from_err, POLLIN, 0}, {to_child, POLLOUT, 0}};
    const int ready = poll(fds, 3, deadline.remaining_ms());
    if (ready < 0) {
      check(errno == EINTR, "poll");
      continue;
    }
    if (ready == 0) {
      throw std::runtime_error("waited " + seconds(wait_limit()) + " for the program to end its output" +
                               (to_child >= 0 ? " (it had not read all its input)" : "") +
                               "; standard output so far: " + shown(result.out) +
                               "; standard error so far: " + shown(result.err));
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = read(fds[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        (i == 0 ? result.out : result.err).append(chunk, static_cast<std::size_t>(got));
        remember_output(chunk, static_cast<std::size_t>(got));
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
      if ((wrote < 0 && errno != EAGAIN) || cursor.done()) {
        close(to_child);
        to_child = -1;
      }
    }
  }
}

// In a child about to exec: whatever else the test process holds, including
// descriptors it inherited itself, stays out of the program.
void close_all_but_the_standard_streams() {
  constexpr int kFirstOther = 3;
#if defined(__linux__) && defined(SYS_close_range)
  if (syscall(SYS_close_range, kFirstOther, ~0u, 0) == 0) return;
#endif
  constexpr long kAssumedLimit = 1024;
  const long limit = sysconf(_SC_OPEN_MAX);
  for (long fd = kFirstOther; fd < (limit > 0 ? limit : kAssumedLimit); ++fd) close(static_cast<int>(fd));
}

}  // namespace

std::vector<std::string> program_command() {
  std::vector<std::string> command;
  const std::string launcher = environment("RECORD_ECHO_LAUNCHER");
  if (!launcher.empty()) command.push_back(launcher);
  const std::string program = environment("RECORD_ECHO_COMMAND");
  command.push_back(program.empty() ? std::string(RECORD_ECHO_PATH) : program);
  return command;
}

std::chrono::milliseconds wait_limit() {
  return environment("RECORD_ECHO_LAUNCHER").empty() ? kNativeWaitLimit : kLaunchedWaitLimit;
}

Deadline::Deadline() : end_(std::chrono::steady_clock::now() + wait_limit()) {}

int Deadline::remaining_ms() const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool testing_the_built_program() {
  return environment("RECORD_ECHO_COMMAND").empty() && environment("RECORD_ECHO_LAUNCHER").empty();
}

std::string scratch_file(const char* what) {
  std::string name = testing::TempDir() + "record-echo-" + what + ".XXXXXX";
  const int fd = mkstemp(name.data());
  check(fd >= 0, ("mkstemp in " + testing::TempDir()).c_str());
  close(fd);
  return name;
}

Pipe make_pipe() {
  int ends[2];
  check(pipe(ends) == 0, "pipe");
  for (int fd : ends) check(fcntl(fd, F_SETFD, FD_CLOEXEC) == 0, "fcntl");
  return Pipe{ends[0], ends[1]};
}

Child::~Child() {
  if (pid_ <= 0) return;
  end_group(pid_);
  int status;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

int Child::wait_status() {
  const Deadline deadline;
  int status = 0;
  for (;;) {
    const pid_t waited = waitpid(pid_, &status, WNOHANG);
    if (waited < 0 && errno == EINTR) continue;
    check(waited >= 0, "waitpid");
    if (waited == pid_) break;
    if (deadline.remaining_ms() == 0) {
      throw std::runtime_error("waited " + seconds(wait_limit()) + " for the program to exit; it was killed");
    }
    std::this_thread::sleep_for(kExitPollInterval);
  }
  // What it started and left behind (a shell's background job) goes with it.
  end_group(pid_);
  pid_ = -1;
  return status;
}

int Child::wait() {
  const int status = wait_status();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Child spawn(const std::vector<std::string>& command, int in, int out, int err) {
  // A program that ends early must fail the test's writes, not kill the test.
  check(signal(SIGPIPE, SIG_IGN) != SIG_ERR, "signal");
  std::vector<char*> argv = as_argv(command);
  const pid_t child = fork();
  check(child >= 0, "fork");
  if (child == 0) {
    // A group of its own, so that the test ends what a shell runs under it too.
    setpgid(0, 0);
    const int streams[] = {in, out, err};
    for (int fd = 0; fd < 3; ++fd) {
      if (streams[fd] == kClosedStream) {
        close(fd);
      } else if (streams[fd] != fd) {
        dup2(streams[fd], fd);
      }
    }
    close_all_but_the_standard_streams();
    if (signal(SIGPIPE, SIG_DFL) == SIG_ERR) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // Set here too, so that the group exists before anything signals it.
  setpgid(child, child);
  remember_group(child);
  return Child(child);
}

namespace {

enum class ReadEnd { kEnough, kEndOfFile, kDeadline };

// Reads from `fd` into `seen` until `enough` says so, the end of file or the deadline.
template <class Enough>
ReadEnd read_until(int fd, std::string& seen, Enough enough) {
  const Deadline deadline;
  char chunk[65536];
  while (!enough(seen)) {
    pollfd ready = {fd, POLLIN, 0};
    const int waited = poll(&ready, 1, deadline.remaining_ms());
    if (waited < 0 && errno == EINTR) continue;
    check(waited >= 0, "poll");
    if (waited == 0) return ReadEnd::kDeadline;
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    check(got >= 0, "read");
    if (got == 0) return ReadEnd::kEndOfFile;
    seen.append(chunk, static_cast<std::size_t>(got));
    remember_output(chunk, static_cast<std::size_t>(got));
  }
  return ReadEnd::kEnough;
}

}  // namespace

std::string read_to_end(int fd, const char* what) {
  std::string seen;
  if (read_until(fd, seen, [](const std::string&) { return false; }) == ReadEnd::kDeadline) {
    throw std::runtime_error("waited " + seconds(wait_limit()) + " for the end of " + what +
                             "; so far: " + shown(seen));
  }
  return seen;
}

testing::AssertionResult read_expected(int fd, std::string& seen, const std::string& expected, const char* what) {
  const auto departs = [&expected](const std::string& text) {
    return text.size() >= expected.size() || expected.compare(0, text.size(), text) != 0;
  };
  const ReadEnd end = read_until(fd, seen, departs);
  if (seen == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "waited for " << what << ", "
                                     << (end == ReadEnd::kDeadline
                                             ? "and it had not come after " + seconds(wait_limit())
                                         : end == ReadEnd::kEndOfFile ? std::string("and the stream ended")
                                                                      : std::string("and what came departs from it"))
                                     << "\nexpected: " << shown(expected) << "\ncame:     " << shown(seen);
}

bool own_memory_measurable(std::string& why_not) {
#ifdef RECORD_ECHO_OWN_MEMORY_PATH
  if (environment("RECORD_ECHO_LAUNCHER").empty()) return true;
  why_not = "a program run by a launcher cannot be measured apart from the launcher";
#else
  why_not = "own memory is measured only on Linux (from /proc), and not under the sanitizers";
#endif
  return false;
}

bool fault_injection_available(std::string& why_not) {
#ifdef RECORD_ECHO_FAULT_LIBRARY
  if (testing_the_built_program()) return true;
  why_not = "faults are injected only into the program this suite built (a preloaded library)";
#else
  why_not = "no fault-injection library in this build (Linux only, and not under the sanitizers)";
#endif
  return false;
}

std::vector<std::string> with_faults(const std::vector<std::string>& command, const std::string& plan,
                                     const std::string& log) {
#ifdef RECORD_ECHO_FAULT_LIBRARY
  // By name, found through the library path: LD_PRELOAD would split a path at a space.
  std::vector<std::string> wrapped = {"/usr/bin/env", "LD_PRELOAD=" RECORD_ECHO_FAULT_LIBRARY,
                                      "LD_LIBRARY_PATH=" RECORD_ECHO_FAULT_LIBRARY_DIR, "RECORD_ECHO_FAULTS=" + plan};
  if (!log.empty()) wrapped.push_back("RECORD_ECHO_FAULT_LOG=" + log);
  wrapped.insert(wrapped.end(), command.begin(), command.end());
  return wrapped;
#else
  (void)command;
  (void)plan;
  (void)log;
  check(false, "injecting faults");
  return {};
#endif
}

RunResult run_with_input(const std::vector<std::string>& command, const std::string& input) {
  return run_with_input(command, Input{{input, 1}});
}

namespace {

RunResult run_once(const std::vector<std::string>& command, const Input& input, Measure measure) {
  std::vector<std::string> launched = command;
  std::string memory_file;
  if (measure == Measure::kOwnMemory) {
#ifdef RECORD_ECHO_OWN_MEMORY_PATH
    memory_file = scratch_file("memory");
    launched.insert(launched.begin(), {RECORD_ECHO_OWN_MEMORY_PATH, memory_file});
#else
    check(false, "measuring own memory");
#endif
  }
  const Pipe in = make_pipe(), out = make_pipe(), err = make_pipe();
  Child child = spawn(launched, in.read_end, out.write_end, err.write_end);
  close(in.read_end);
  close(out.write_end);
  close(err.write_end);
  RunResult result{};
  exchange(in.write_end, out.read_end, err.read_end, input, result);
  result.exit_status = child.wait();
  result.own_memory_kib = -1;
  if (!memory_file.empty()) {
    const int fd = open(memory_file.c_str(), O_RDONLY | O_CLOEXEC);
    check(fd >= 0, "open");
    const std::string kib = read_to_end(fd, "the memory file");
    char* end = nullptr;
    result.own_memory_kib = std::strtol(kib.c_str(), &end, 10);
    check(end != kib.c_str(), "reading the memory file");
    close(fd);
    unlink(memory_file.c_str());
  }
  return result;
}

// A launcher's own fault, not the program's, or nullptr: a launcher (Wine,
// under load) that failed and wrote nothing to standard output failed to
// start the program at all, as the program never fails without a line of
// its own on standard error; and Wine's loader may fail an assertion as a
// process ends, whatever the program did.
const char* launcher_fault(const RunResult& result) {
  if (environment("RECORD_ECHO_LAUNCHER").empty()) return nullptr;
  if (result.err.find("Inconsistency detected by ld.so") != std::string::npos) {
    return "its loader failed an assertion";
  }
  if (result.exit_status != 0 && result.out.empty() && result.err.find("record-echo: ") == std::string::npos) {
    return "it failed to start the program";
  }
  return nullptr;
}

}  // namespace

RunResult run_with_input(const std::vector<std::string>& command, const Input& input, Measure measure) {
  RunResult result = run_once(command, input, measure);
  if (const char* fault = launcher_fault(result)) {
    // "wine-fault: " is what the README's test command gathers for its verdict.
    const std::string launcher = environment("RECORD_ECHO_LAUNCHER");
    const bool wine = launcher.find("wine") != std::string::npos;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::cerr << (wine ? "wine-fault: " : "launcher fault: ") << (test != nullptr ? test->name() : "a run") << ": "
              << launcher << " (status " << result.exit_status << ", standard error " << shown(result.err)
              << "): " << fault << "; run once more\n";
    result = run_once(command, input, measure);
  }
  return result;
}

std::string plain_run(const std::string& input) {
  const RunResult result = run_with_input(program_command(), input);
  // A launcher (Wine, qemu) may speak on standard error; the program itself does not here.
  if (result.exit_status != 0 || (testing_the_built_program() && !result.err.empty())) {
    throw std::runtime_error("a plain run of the program, given " + shown(input) + ", ended with status " +
                             std::to_string(result.exit_status) + " and wrote " + shown(result.err) +
                             " to standard error");
  }
  return result.out;
}

}  // namespace record_echo_test
