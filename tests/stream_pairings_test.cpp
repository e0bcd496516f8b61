// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Every pairing of what standard input and standard output are (a terminal,
// a pipe, a file, /dev/null or /dev/full, or closed), and every key that
// ends input at a terminal, checked as the user gets them: the bytes on the
// screen (a pseudo-terminal's, CR LF and all), in the file or the pipe, on
// standard error, and the status. (Under Wine, at a Windows console:
// tests/windows_console_test.sh.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "named_rows.h"
#include "program_runner.h"

namespace record_echo_test {
namespace {

enum class Kind { kTerminal, kPipe, kFile, kDevice, kClosed };  // kDevice: /dev/null in, /dev/full out

const char* kind_name(Kind kind, bool input) {
  switch (kind) {
    case Kind::kTerminal:
      return "terminal";
    case Kind::kPipe:
      return "pipe";
    case Kind::kFile:
      return "file";
    case Kind::kDevice:
      return input ? "/dev/null" : "/dev/full";
    case Kind::kClosed:
      return "closed";
  }
  return "?";
}

// A pseudo-terminal: the screen's side, and the program's.
struct Terminal {
  int screen = -1, program = -1;
};

Terminal open_terminal() {
  Terminal terminal;
  terminal.screen = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.screen < 0 || grantpt(terminal.screen) != 0 || unlockpt(terminal.screen) != 0) {
    throw std::runtime_error(std::string("no pseudo-terminal: ") + std::strerror(errno));
  }
  terminal.program = open(ptsname(terminal.screen), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal.program < 0) throw std::runtime_error("the pseudo-terminal's program side would not open");
  return terminal;
}

// What a terminal shows of what the program wrote, given what was echoed at
// each prompt (a person's typing): each echo right after its prompt, and
// every line feed as CR LF, as the terminal writes it.
std::string screen_of(const std::string& output, const std::vector<std::string>& echoes) {
  std::string shown = output;
  std::size_t at = 0;
  const std::vector<std::string> asked = prompts();
  for (std::size_t i = 0; i < echoes.size() && i < asked.size(); ++i) {
    at = shown.find(asked[i], at);
    if (at == std::string::npos) break;
    at += asked[i].size();
    shown.insert(at, echoes[i]);
    at += echoes[i].size();
  }
  std::string crlf;
  for (const char c : shown) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

std::string crlf_of(const std::string& text) { return screen_of(text, {}); }

// The screen when prompt `k` has just been written, the echoes before it shown.
std::string screen_to_prompt(const std::string& output, const std::vector<std::string>& echoes, std::size_t k) {
  std::size_t end = 0;
  const std::vector<std::string> asked = prompts();
  for (std::size_t i = 0; i <= k; ++i) end = output.find(asked[i], end) + asked[i].size();
  return screen_of(output.substr(0, end), {echoes.begin(), echoes.begin() + static_cast<std::ptrdiff_t>(k)});
}

// Enter, as a terminal sends it: a CR, which the terminal reads as a line feed.
constexpr char kEnter[] = "\r";
constexpr char kCtrlC[] = "\x03";
constexpr char kCtrlD[] = "\x04";

struct Outcome {
  std::string screen, out, err;
  int wait_status = 0;
};

// A row's run: the streams set up as the kinds say, the program started on
// them, the answers given as a person gives them, everything collected.
class Streams {
 public:
  Streams(Kind in, Kind out) : in_(in), out_(out) {
    if (in == Kind::kTerminal || out == Kind::kTerminal) terminal_ = open_terminal();
  }
  Streams(const Streams&) = delete;
  Streams& operator=(const Streams&) = delete;
  ~Streams() {
    for (const int fd : {terminal_.screen, terminal_.program, to_program_, from_program_, from_errors_}) {
      if (fd >= 0) close(fd);
    }
    for (const std::string& file : files_) unlink(file.c_str());
  }

  // Starts the program; input for a pipe or file is all there beforehand.
  void start(const std::string& input) {
    const int in = input_stream(input), out = output_stream();
    const Pipe errors = make_pipe();
    from_errors_ = errors.read_end;
    child_.reset(new Child(spawn(program_command(), in, out, errors.write_end, terminal_.program)));
    close(errors.write_end);
    for (const int fd : {in, out}) {
      if (fd >= 0 && fd != terminal_.program) close(fd);
    }
    close(terminal_.program);
    terminal_.program = -1;
  }

  // Types at the terminal.
  void type(const std::string& keys) {
    ASSERT_EQ(write(terminal_.screen, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // Waits until the screen shows `expected`, so that what is typed next
  // comes after it, as a person types after the prompt.
  testing::AssertionResult await_screen(const std::string& expected) {
    return read_expected(terminal_.screen, screen_, expected, "the screen");
  }

  Outcome finish() {
    Outcome outcome;
    if (to_program_ >= 0) {
      close(to_program_);
      to_program_ = -1;
    }
    if (from_program_ >= 0) outcome.out = read_to_end(from_program_, "the output pipe");
    outcome.err = read_to_end(from_errors_, "standard error");
    if (terminal_.screen >= 0) screen_ += read_to_end(terminal_.screen, "the screen");
    outcome.screen = screen_;
    outcome.wait_status = child_->wait_status();
    if (out_ == Kind::kFile) outcome.out = contents(files_.back());
    return outcome;
  }

 private:
  int input_stream(const std::string& input) {
    switch (in_) {
      case Kind::kTerminal:
        return terminal_.program;
      case Kind::kPipe: {
        const Pipe pipe = make_pipe();
        to_program_ = pipe.write_end;
        const ssize_t written = write(to_program_, input.data(), input.size());
        if (written != static_cast<ssize_t>(input.size())) throw std::runtime_error("the input pipe took less");
        return pipe.read_end;
      }
      case Kind::kFile: {
        files_.push_back(scratch_file("pairing-input"));
        const int fd = open(files_.back().c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()) ||
            lseek(fd, 0, SEEK_SET) != 0) {
          throw std::runtime_error("the input file");
        }
        return fd;
      }
      case Kind::kDevice:
        return open("/dev/null", O_RDONLY | O_CLOEXEC);
      case Kind::kClosed:
        return kClosedStream;
    }
    return kClosedStream;
  }
  int output_stream() {
    switch (out_) {
      case Kind::kTerminal:
        return terminal_.program;
      case Kind::kPipe: {
        const Pipe pipe = make_pipe();
        from_program_ = pipe.read_end;
        return pipe.write_end;
      }
      case Kind::kFile:
        files_.push_back(scratch_file("pairing-output"));
        return open(files_.back().c_str(), O_WRONLY | O_CLOEXEC);
      case Kind::kDevice:
        return open("/dev/full", O_WRONLY | O_CLOEXEC);
      case Kind::kClosed:
        return kClosedStream;
    }
    return kClosedStream;
  }
  static std::string contents(const std::string& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("the output file would not open");
    std::string text = read_to_end(fd, "the output file");
    close(fd);
    return text;
  }

  Kind in_, out_;
  Terminal terminal_;
  int to_program_ = -1, from_program_ = -1, from_errors_ = -1;
  std::vector<std::string> files_;
  std::string screen_;
  std::unique_ptr<Child> child_;
};

std::string exit_described(int wait_status) {
  if (WIFEXITED(wait_status)) return "exit status " + std::to_string(WEXITSTATUS(wait_status));
  if (WIFSIGNALED(wait_status)) return std::string("ended by ") + strsignal(WTERMSIG(wait_status));
  return "wait status " + std::to_string(wait_status);
}

// Which answers the program gets: all of them, or none.
enum class Answered { kAll, kNone };
enum class Failure { kNone, kReadClosed, kWriteFull, kWriteClosed };

std::string message_of(Failure failure) {
  switch (failure) {
    case Failure::kNone:
      return "";
    case Failure::kReadClosed:
      return std::string("record-echo: read error: ") + std::strerror(EBADF) + "\n";
    case Failure::kWriteFull:
      return std::string("record-echo: write error: ") + std::strerror(ENOSPC) + "\n";
    case Failure::kWriteClosed:
      return std::string("record-echo: write error: ") + std::strerror(EBADF) + "\n";
  }
  return "";
}

struct PairingRow {
  const char* title;
  Kind in, out;
  Answered answered;       // what the report holds: the answers, or none (no report: out cannot take it)
  bool closing_line_feed;  // after the report, so that the shell's line starts on its own
  Failure failure;         // the one line on standard error
  int status;
};

void PrintTo(const PairingRow& row, std::ostream* os) {
  *os << kind_name(row.in, true) << " in, " << kind_name(row.out, false) << " out";
}

constexpr auto T = Kind::kTerminal, P = Kind::kPipe, F = Kind::kFile, D = Kind::kDevice, C = Kind::kClosed;
constexpr auto kAll = Answered::kAll, kNone = Answered::kNone;
constexpr bool kLineFeed = true, kBytesAlone = false;
constexpr auto kOk = Failure::kNone, kReadClosed = Failure::kReadClosed, kFull = Failure::kWriteFull,
               kOutClosed = Failure::kWriteClosed;

// The report ends with a line feed at a terminal alone. The prompts go to
// standard output, whatever it is: a file's 170 bytes hold them. A read
// error comes after the whole report; a write error ends the program at
// once, with no more read, so nothing is typed for it.
const PairingRow kPairingRows[] = {
    {"terminal in, terminal out", T, T, kAll, kLineFeed, kOk, 0},
    {"terminal in, pipe out", T, P, kAll, kBytesAlone, kOk, 0},
    {"terminal in, file out", T, F, kAll, kBytesAlone, kOk, 0},
    {"terminal in, full out", T, D, kNone, kBytesAlone, kFull, 1},
    {"terminal in, closed out", T, C, kNone, kBytesAlone, kOutClosed, 1},
    {"pipe in, terminal out", P, T, kAll, kLineFeed, kOk, 0},
    {"pipe in, pipe out", P, P, kAll, kBytesAlone, kOk, 0},
    {"pipe in, file out", P, F, kAll, kBytesAlone, kOk, 0},
    {"pipe in, full out", P, D, kNone, kBytesAlone, kFull, 1},
    {"pipe in, closed out", P, C, kNone, kBytesAlone, kOutClosed, 1},
    {"file in, terminal out", F, T, kAll, kLineFeed, kOk, 0},
    {"file in, pipe out", F, P, kAll, kBytesAlone, kOk, 0},
    {"file in, file out", F, F, kAll, kBytesAlone, kOk, 0},
    {"file in, full out", F, D, kNone, kBytesAlone, kFull, 1},
    {"file in, closed out", F, C, kNone, kBytesAlone, kOutClosed, 1},
    {"null in, terminal out", D, T, kNone, kLineFeed, kOk, 0},
    {"null in, pipe out", D, P, kNone, kBytesAlone, kOk, 0},
    {"null in, file out", D, F, kNone, kBytesAlone, kOk, 0},
    {"null in, full out", D, D, kNone, kBytesAlone, kFull, 1},
    {"null in, closed out", D, C, kNone, kBytesAlone, kOutClosed, 1},
    {"closed in, terminal out", C, T, kNone, kLineFeed, kReadClosed, 1},
    {"closed in, pipe out", C, P, kNone, kBytesAlone, kReadClosed, 1},
    {"closed in, file out", C, F, kNone, kBytesAlone, kReadClosed, 1},
    {"closed in, full out", C, D, kNone, kBytesAlone, kFull, 1},
    {"closed in, closed out", C, C, kNone, kBytesAlone, kOutClosed, 1},
};

bool reaches_output(Kind out) { return out == Kind::kTerminal || out == Kind::kPipe || out == Kind::kFile; }

class StreamPairings : public testing::TestWithParam<PairingRow> {};

TEST_P(StreamPairings, GiveTheUserExactlyThis) {
  const PairingRow& row = GetParam();
  const std::vector<std::string> answers = answers_in_order();
  const bool types = row.in == Kind::kTerminal && reaches_output(row.out);
  std::vector<std::string> echoes;
  if (types) {
    for (const std::string& answer : answers) echoes.push_back(answer + "\n");
  }
  const std::string report_text = report({}, row.answered == Answered::kAll ? Run::kCanonical : Run::kMissing);
  const std::string output = report_text + (row.closing_line_feed ? "\n" : "");

  Streams run(row.in, row.out);
  run.start(typed_lines());
  if (types && row.out == Kind::kTerminal) {
    // Each answer once its prompt is on the screen.
    for (std::size_t typed = 0; typed < answers.size(); ++typed) {
      ASSERT_TRUE(run.await_screen(screen_to_prompt(output, echoes, typed)));
      run.type(answers[typed] + kEnter);
    }
  } else if (types) {
    for (const std::string& answer : answers) run.type(answer + kEnter);
  }
  const Outcome got = run.finish();

  std::string screen;
  if (row.out == Kind::kTerminal) {
    screen = screen_of(output, echoes);
  } else {
    for (const std::string& echo : echoes) screen += crlf_of(echo);
  }
  EXPECT_EQ(got.screen, screen) << "the screen";
  EXPECT_EQ(got.out, row.out == Kind::kPipe || row.out == Kind::kFile ? output : "")
      << "the " << kind_name(row.out, false);
  EXPECT_EQ(got.err, message_of(row.failure)) << "standard error";
  EXPECT_EQ(exit_described(got.wait_status), "exit status " + std::to_string(row.status));
}

INSTANTIATE_TEST_SUITE_P(Rows, StreamPairings, testing::ValuesIn(kPairingRows), ByTitle{});

struct KeyRow {
  const char* title;
  std::vector<std::string> typed;   // at each prompt in turn, once it is on the screen
  std::vector<std::string> echoes;  // what the terminal shows of it
  Values values;                    // the answers the report then holds; the rest missing
  bool ended_by_ctrl_c;             // else the whole report, and exit status 0
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.title; }

const std::string kCanonicalTyped = answers_in_order()[0] + kEnter;
const std::string kCanonicalEcho = answers_in_order()[0] + "\n";
const std::string kName = *kCanonicalAnswers.name;

// The keys that end input at a terminal, typed at the program on a terminal.
// Ctrl-D delivers the line typed so far; at a line's start it ends input.
const KeyRow kKeyRows[] = {
    {"Ctrl-D at a line's start", {kCtrlD}, {""}, {}, false},
    {"Ctrl-D after text, then Ctrl-D",
     {kCanonicalTyped, kName + kCtrlD + kCtrlD},
     {kCanonicalEcho, kName},
     {.no = kCanonicalValues.no, .name = kCanonicalValues.name},
     false},
    {"Ctrl-D after text, then the rest of the line",
     {kCanonicalTyped, kName + kCtrlD + " " + answers_in_order()[2] + kEnter},
     {kCanonicalEcho, kName + " " + answers_in_order()[2] + "\n"},
     kCanonicalValues,
     false},
    {"Ctrl-C at the second prompt", {kCanonicalTyped, kCtrlC}, {kCanonicalEcho, "^C"}, {}, true},
};

class TerminalKeys : public testing::TestWithParam<KeyRow> {};

TEST_P(TerminalKeys, EndInputAsTheyShould) {
  const KeyRow& row = GetParam();
  const std::string output = report(row.values, Run::kMissing) + "\n";
  Streams run(Kind::kTerminal, Kind::kTerminal);
  run.start("");
  for (std::size_t k = 0; k < row.typed.size(); ++k) {
    ASSERT_TRUE(run.await_screen(screen_to_prompt(output, row.echoes, k)));
    run.type(row.typed[k]);
  }
  const Outcome got = run.finish();
  if (row.ended_by_ctrl_c) {
    // Nothing more after the terminal's echo of the key.
    const std::size_t last = row.typed.size() - 1;
    EXPECT_EQ(got.screen, screen_to_prompt(output, row.echoes, last) + row.echoes[last]);
    EXPECT_EQ(exit_described(got.wait_status), std::string("ended by ") + strsignal(SIGINT));
  } else {
    EXPECT_EQ(got.screen, screen_of(output, row.echoes));
    EXPECT_EQ(exit_described(got.wait_status), "exit status 0");
  }
  EXPECT_EQ(got.err, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, TerminalKeys, testing::ValuesIn(kKeyRows), ByTitle{});

}  // namespace
}  // namespace record_echo_test
