// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Where UTF-8 text may be cut without splitting a character: a name at its
// capacity, and the program's output to a Windows console between two writes.
#pragma once

#include <stddef.h>

namespace record_echo {

inline bool is_utf8_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// 0 for bytes that cannot start a character.
inline size_t utf8_sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 0;
}

// How many of text's first `length` bytes to keep so that a cut just before
// `next_byte` does not end the text inside a UTF-8 character. A whole
// character is kept, and so are bytes that are not UTF-8.
inline size_t utf8_cut_length(const char* text, size_t length, int next_byte) {
  if (!is_utf8_continuation(static_cast<unsigned char>(next_byte))) return length;
  constexpr size_t kMaxContinuationBytes = 3;
  size_t lead = length;
  while (lead > 0 && length - lead < kMaxContinuationBytes &&
         is_utf8_continuation(static_cast<unsigned char>(text[lead - 1]))) {
    --lead;
  }
  if (lead == 0) return length;
  --lead;
  const size_t needed = utf8_sequence_length(static_cast<unsigned char>(text[lead]));
  return needed > length - lead ? lead : length;
}

}  // namespace record_echo
