// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Input from memory, for the tests of the conversions and the fuzzer's model.
#pragma once

#include <cstddef>
#include <string>

#include "reader.h"

namespace record_echo_test {

inline record_echo::Reader reader_over(const std::string& text) {
  return record_echo::memory_reader(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// Whether the text at `at` is a hexadecimal fraction, which the C library
// reads and the program does not (it takes only its "0"): a sign, then "0x".
inline bool is_hexadecimal(const std::string& text, std::size_t at) {
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return at + 1 < text.size() && text[at] == '0' && (text[at + 1] | 0x20) == 'x';
}

}  // namespace record_echo_test
