// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "reader.h"

#include <errno.h>
#include <string.h>

#include "platform.h"
#include "writer.h"

namespace record_echo {

Reader memory_reader(const unsigned char* data, size_t size) {
  return Reader{.fd = kNoFile,
                .buffer = nullptr,
                .capacity = 0,
                .next = data,
                .end = data + size,
                .reading_stopped = true,
                .error = 0,
                .tied_output = nullptr};
}

Reader file_reader(int fd, unsigned char* buffer, size_t capacity, Writer* tied_output) {
  return Reader{.fd = fd,
                .buffer = buffer,
                .capacity = capacity,
                .next = buffer,
                .end = buffer,
                .reading_stopped = false,
                .error = 0,
                .tied_output = tied_output};
}

bool fill(Reader& in, size_t wanted) {
  auto available = [&in] { return static_cast<size_t>(in.end - in.next); };
  while (available() < wanted) {
    if (in.reading_stopped) return false;
    // Once output has failed the report cannot arrive, and reading on would
    // only keep the program from ending: an endless input never would.
    if (in.tied_output != nullptr && !flush(*in.tied_output)) {
      in.reading_stopped = true;
      return false;
    }
    // Only a lookahead that straddles two reads has bytes to keep.
    const size_t kept = available();
    if (kept > 0) memmove(in.buffer, in.next, kept);
    in.next = in.buffer;
    in.end = in.buffer + kept;
    const long got = read_some(in.fd, in.buffer + kept, in.capacity - kept);
    if (got > 0) {
      in.end += got;
    } else {
      // End of input stays ended, as on a terminal after Ctrl-D.
      in.reading_stopped = true;
      if (got < 0) in.error = errno;
    }
  }
  return true;
}

}  // namespace record_echo
