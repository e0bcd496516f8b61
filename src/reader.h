// SPDX-License-Identifier: MIT
// Bytes from standard input or from memory, with enough lookahead that a
// conversion can look before it takes: nothing it rejects is lost.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "character_classes.h"
#include "platform.h"

namespace record_echo {

struct Writer;

inline constexpr int kEndOfInput = -1;

// The most any conversion looks ahead: a sign followed by "infinity".
inline constexpr size_t kMaxLookahead = 1 + sizeof("infinity") - 1;

struct Reader {
  int fd;                       // kNoFile: everything is already in [next, end)
  unsigned char* buffer;        // owned by the caller, refilled from fd
  size_t capacity;
  const unsigned char* next;
  const unsigned char* end;
  bool exhausted;               // end of input, a read error or failed output: no more reads
  int error;                    // errno of the read that failed, 0 if none
  Writer* prompt;               // flushed before a read that may wait for typing;
                                // once it has failed, nothing more is read
};

Reader memory_reader(const unsigned char* data, size_t size);
// capacity must be at least kMaxLookahead.
Reader file_reader(int fd, unsigned char* buffer, size_t capacity, Writer* prompt);

// Makes at least `wanted` bytes available if the input holds them.
bool fill(Reader& in, size_t wanted);

// The byte `offset` places ahead (offset < kMaxLookahead), or kEndOfInput.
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

// Consumes bytes while `take(byte)` accepts them, one at a time: for short
// runs whose bytes are kept, such as the digits that fit in a number.
template <typename Take>
void take_while(Reader& in, Take take) {
  for (;;) {
    // Local copies: stores through the caller's byte pointers could otherwise
    // alias the reader and force a reload for every byte.
    const unsigned char* next = in.next;
    const unsigned char* const end = in.end;
    while (next != end && take(*next)) ++next;
    in.next = next;
    if (next != end || !fill(in, 1)) return;
  }
}

// Consumes a run of any length straight from the buffer, many bytes a step:
// `run_end(from, end)` gives where the run stops within [from, end), and may
// look at the bytes it passes. Returns how many bytes the run had.
template <typename RunEnd>
uint64_t skip_run(Reader& in, RunEnd run_end) {
  uint64_t length = 0;
  for (;;) {
    const unsigned char* const stop = run_end(in.next, in.end);
    length += static_cast<uint64_t>(stop - in.next);
    in.next = stop;
    if (stop != in.end || !fill(in, 1)) return length;
  }
}

inline void skip_white_space(Reader& in) { skip_run(in, find_not_white_space); }

}  // namespace record_echo
