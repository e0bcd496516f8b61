// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Names measured from the name's capacity (src/input_limits.h), so that a
// row about the cut still reaches it, whatever the capacity becomes.
#pragma once

#include <cstddef>
#include <string>

#include "input_limits.h"

namespace record_echo_test {

// The bytes of a name that the program keeps.
inline constexpr std::size_t kNameBytes = record_echo::kNameCapacity - 1;

// Letters and digits in turn, `count` of them.
inline std::string letters(std::size_t count) {
  static const std::string kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += kLetters[i % kLetters.size()];
  return text;
}

// `count` two-byte characters (é).
inline std::string e_acutes(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += "\xC3\xA9";
  return text;
}

}  // namespace record_echo_test
