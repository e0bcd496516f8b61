// SPDX-License-Identifier: MIT
// Bytes from standard input or from memory, with enough lookahead that a
// conversion can look before it takes: nothing it rejects is lost.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace record_echo {

struct Writer;

inline constexpr int kEndOfInput = -1;

// The most any conversion looks ahead: a sign followed by "infinity".
inline constexpr size_t kMaxLookahead = 1 + sizeof("infinity") - 1;

// The C locale's white space: space, \t, \n, \v, \f and \r, one bit each
// among the bytes up to the space, so that a byte takes one test.
constexpr bool is_white_space(int c) {
  constexpr uint64_t kWhiteSpace = 1ull << ' ' | 1ull << '\t' | 1ull << '\n' | 1ull << '\v' | 1ull << '\f' | 1ull << '\r';
  return static_cast<unsigned>(c) <= ' ' && (kWhiteSpace >> c & 1) != 0;
}
constexpr bool is_digit(int c) { return static_cast<unsigned>(c - '0') <= 9; }

struct Reader {
  int fd;                       // kNoFile: everything is already in [next, end)
  unsigned char* buffer;        // owned by the caller, refilled from fd
  size_t capacity;
  const unsigned char* next;
  const unsigned char* end;
  bool exhausted;               // end of input, a read error or failed output: no more reads
  int error;                    // errno of the read that failed, 0 if none
  Writer* tied_output;          // flushed before a read that may wait for typing, so
                                // that the prompt is seen; once it has failed,
                                // nothing more is read
};

Reader memory_reader(const unsigned char* data, size_t size);
// capacity must be at least kMaxLookahead.
Reader file_reader(int fd, unsigned char* buffer, size_t capacity, Writer* tied_output);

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

inline void skip_white_space(Reader& in) { consume_while(in, is_white_space); }

}  // namespace record_echo
