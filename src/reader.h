// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Bytes from standard input or from memory, with enough lookahead that a
// conversion can look before it takes: nothing it rejects is lost.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace record_echo {

struct Writer;

inline constexpr int kEndOfInput = -1;

struct Reader {
  int fd;                 // kNoFile: everything is already in [next, end)
  unsigned char* buffer;  // owned by the caller, refilled from fd
  size_t capacity;
  const unsigned char* next;
  const unsigned char* end;
  bool reading_stopped;  // by end of input, a read error or failed output
  int error;             // errno of the read that failed, 0 if none
  Writer* tied_output;   // flushed before a read that may wait for typing, so
                         // that the prompt is seen; once it has failed,
                         // nothing more is read
};

Reader memory_reader(const unsigned char* data, size_t size);
// capacity must be at least the farthest its user looks ahead.
Reader file_reader(int fd, unsigned char* buffer, size_t capacity, Writer* tied_output);

// Makes at least `wanted` bytes available if the input holds them.
bool fill(Reader& in, size_t wanted);

// The byte `offset` places ahead (within the buffer's capacity), or kEndOfInput.
inline int peek(Reader& in, size_t offset) {
  if (static_cast<size_t>(in.end - in.next) > offset || fill(in, offset + 1)) {
    return in.next[offset];
  }
  return kEndOfInput;
}

// Bytes read from the file but not consumed.
inline size_t unread(const Reader& in) { return static_cast<size_t>(in.end - in.next); }

// Only bytes already peeked may be consumed.
inline void consume(Reader& in, size_t count) { in.next += count; }

// Consumes bytes while `accept(byte)` holds, and returns how many: a run of any
// length passes through the buffer without being held.
template <typename Accept>
uint64_t consume_while(Reader& in, Accept accept) {
  uint64_t count = 0;
  for (;;) {
    // Local copies: `accept` may store through a char pointer, which could
    // otherwise alias the reader and force a reload for every byte.
    const unsigned char* next = in.next;
    const unsigned char* const end = in.end;
    while (next != end && accept(*next)) ++next;
    count += static_cast<uint64_t>(next - in.next);
    in.next = next;
    if (next != end || !fill(in, 1)) return count;
  }
}

}  // namespace record_echo
