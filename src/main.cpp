// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// record-echo: the dialogue on the standard streams, and its exit status.
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "conversions.h"
#include "dialogue.h"
#include "input_limits.h"
#include "platform.h"

namespace {

using namespace record_echo;

constexpr char kProgramName[] = "record-echo";
constexpr size_t kInputBufferSize = kReadAheadKiB * 1024;
static_assert(kInputBufferSize >= kMaxLookahead, "a conversion's lookahead must fit in the buffer");
// The whole report fits, so a run writes at most once per prompt and once at the end.
constexpr size_t kOutputBufferSize = 1024;

Record record;
unsigned char input_buffer[kInputBufferSize];
char output_buffer[kOutputBufferSize];

// One line on standard error, in one write; if even that fails, the exit
// status still tells.
void print_failure(const char* what, int error) {
  char line[kMaxPrinted];
  Writer err = file_writer(kStandardError, line, sizeof line);
  print(err, "%s: %s: %s\n", kProgramName, what, strerror(error));
  flush(err);
}

// Like a careful Unix tool: a report that may not have arrived is a failure,
// and closing is the last chance to learn that it did not.
void close_output(Writer& out) {
  if (flush(out) && close_file(kStandardOutput) != 0) out.error = errno;
}

// Each failure, one line each, and the status they make. Called once the
// report has gone out, so that where both streams reach one place the message
// follows the report instead of splitting it.
int report_failures(const Reader& in, const Writer& out) {
  int status = EXIT_SUCCESS;
  if (in.error != 0) {
    print_failure("read error", in.error);
    status = EXIT_FAILURE;
  }
  if (out.error != 0) {
    print_failure("write error", out.error);
    status = EXIT_FAILURE;
  }
  return status;
}

}  // namespace

int main(int, char**) {
  prepare_standard_streams();
  Writer out = file_writer(kStandardOutput, output_buffer, sizeof output_buffer);
  Reader in = file_reader(kStandardInput, input_buffer, sizeof input_buffer, &out);
  run_dialogue(in, out, record);
  // At a terminal the shell's prompt then starts on a line of its own; pipes
  // and files get the report's bytes alone.
  if (is_terminal(kStandardOutput)) write_text(out, "\n");
  give_back_unread(kStandardInput, unread(in));
  close_output(out);
  return report_failures(in, out);
}
