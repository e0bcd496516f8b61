// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Runs the built program as a user would: a child process on pipes or on a terminal.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "canonical_answers.h"

namespace record_echo_test {

struct RunResult {
  std::string out;
  std::string err;
  int exit_status;      // -1 if the program did not exit normally
  long own_memory_kib;  // measured only with Measure::kOwnMemory, else -1
};

// The command that starts the program: RECORD_ECHO_COMMAND, the path of one
// program, if set, else the program this suite was built with; started by
// RECORD_ECHO_LAUNCHER (the path of Wine or of a qemu-user emulator) if that is set.
std::vector<std::string> program_command();

// How long a test waits on the program before it fails, saying what it waited
// for and what came: seconds natively, longer under a launcher (qemu or Wine
// start slowly and run slower).
std::chrono::milliseconds wait_limit();

// A point wait_limit() from when it is made.
class Deadline {
 public:
  Deadline();
  // What is left of it, in milliseconds as poll takes them: 0 once it has passed.
  int remaining_ms() const;

 private:
  std::chrono::steady_clock::time_point end_;
};

// Whether the program under test is the one this suite built and runs
// directly, so that it can be measured and have faults injected.
bool testing_the_built_program();

// Input given as parts, each repeated, so that a large input need not be held.
struct InputPart {
  std::string text;
  std::size_t times;
};
using Input = std::vector<InputPart>;

// What to measure of a run besides its output: its own memory is the anonymous
// memory it holds at exit (Linux only; see own_memory.c).
enum class Measure { kNothing, kOwnMemory };

// Feeds the input on standard input (then closes it) while collecting both
// outputs. Throws, killing the program, if it has not ended by the deadline.
RunResult run_with_input(const std::vector<std::string>& command, const std::string& input);
RunResult run_with_input(const std::vector<std::string>& command, const Input& input,
                         Measure measure = Measure::kNothing);

// What the program writes through a pipe given `input`, on a run that
// nothing disturbs: what a run under test is compared with. Throws if that
// run fails or writes to standard error.
std::string plain_run(const std::string& input);

// Whether own memory can be measured here, and if not, why.
bool own_memory_measurable(std::string& why_not);

// The program's command with faults injected by the preloaded fault library
// (see fault_injection.c for `plan`), its calls logged to `log` if not empty.
// Only for the built program, where fault_injection_available says so.
std::vector<std::string> with_faults(const std::vector<std::string>& command, const std::string& plan,
                                     const std::string& log = "");
bool fault_injection_available(std::string& why_not);

// A new empty file for a test's scratch, in the folder that TMPDIR names
// (ctest gives one under the build folder); the test removes it.
std::string scratch_file(const char* what);

// A pipe whose ends a started program does not inherit.
struct Pipe {
  int read_end, write_end;
};
Pipe make_pipe();

// A started program, the leader of a process group of its own. The group is
// killed, and the program reaped, once it has exited or if the test ends
// without waiting for it, so that neither a failed assertion nor a shell's
// background job leaves anything running.
class Child {
 public:
  explicit Child(int pid) : pid_(pid) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();
  // Its exit status, or -1 if it did not exit normally. Throws, killing it,
  // if it has not ended by the deadline.
  int wait();
  // How it ended, as waitpid tells it.
  int wait_status();
  int pid() const { return pid_; }

 private:
  int pid_;
};

// Starts `command` with the given descriptors as its standard streams and no
// others; kClosedStream leaves that stream closed. (A terminal is
// tests/terminal.sh's, tmux's, for every test.)
inline constexpr int kClosedStream = -1;
Child spawn(const std::vector<std::string>& command, int in, int out, int err);

// Everything read from `fd` until end of file; `what` names the stream in
// the failure thrown if the end has not come by the deadline.
std::string read_to_end(int fd, const char* what);

// Reads from `fd` into `seen` until it holds `expected` (success), or it
// departs from it, the stream ends or the deadline passes (a failure that
// names `what` was awaited, and shows what was expected and what came).
testing::AssertionResult read_expected(int fd, std::string& seen, const std::string& expected, const char* what);

}  // namespace record_echo_test
