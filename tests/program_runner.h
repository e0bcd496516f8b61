// SPDX-License-Identifier: MIT
// Runs the built program as a user would: a child process on pipes or on a terminal.
#pragma once

#include <string>
#include <vector>

namespace record_echo_test {

struct RunResult {
  std::string out;
  std::string err;
  int exit_status;  // -1 if the program did not exit normally
  long peak_memory_kib;  // the program's peak resident memory; measured only with Layout::kFixed
};

// The command that starts the program: RECORD_ECHO_COMMAND (words separated by
// spaces, e.g. "wine record-echo.exe") if set, else the program this suite was built with.
std::vector<std::string> program_command();

// Where RECORD_ECHO_TEXT_MODE=crlf says the program's platform writes each line
// feed as CR LF (Windows text mode), that is mapped back; all else stays exact.
std::string normalized_output(std::string out);

// Feeds `input` on standard input (then closes it) while collecting both outputs.
RunResult run_with_input(const std::vector<std::string>& command, const std::string& input);

// Input given as parts, each repeated, so that a large input need not be held:
// the child's peak memory then includes none of it.
struct InputPart {
  std::string text;
  std::size_t times;
};
using Input = std::vector<InputPart>;
RunResult run_with_input(const std::vector<std::string>& command, const Input& input);

// For measuring the program's peak memory: started without address
// randomisation, which moves the peak by up to a few hundred KiB from one run
// to the next, and from a small launcher, so that none of the test's own
// memory counts.
enum class Layout { kRandomised, kFixed };
RunResult run_with_input(const std::vector<std::string>& command, const Input& input, Layout layout);

// Starts `command` with the given descriptors as its standard streams; returns its pid.
int spawn(const std::vector<std::string>& command, int in, int out, int err,
          Layout layout = Layout::kRandomised);

// Waits for the child to end: its exit status, or -1 if it did not exit normally.
int wait_for_exit(int pid);

// Everything read from `fd` until end of file.
std::string read_all(int fd);

// The program under `sh -c`, so that a test can redirect its streams as a user would:
// "$@" is the program's command, e.g. "exec \"$@\" >/dev/full".
RunResult run_in_shell(const std::string& script, const std::string& input);

// The fourteen-step report for the given values, as written text.
std::string report(const std::string& no, const std::string& name, const std::string& avg_2,
                   const std::string& avg_6);

}  // namespace record_echo_test
