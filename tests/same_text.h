// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Long texts compared so that a failure says where they part: the first
// differing offset and the units around it in both, in hexadecimal, instead
// of a megabyte of each or a bare "false".
//   EXPECT_TRUE(same_text(written, expected));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>

namespace record_echo_test {

// How many units on each side of the first difference a failure shows.
inline constexpr std::size_t kNeighbourhood = 8;

template <class Text>
std::string hex_units(const Text& text, std::size_t from, std::size_t to) {
  std::string shown;
  for (std::size_t i = from; i < std::min(to, text.size()); ++i) {
    char unit[16];
    const int length = std::snprintf(
        unit, sizeof unit, "%s%0*X", i == from ? "" : " ", static_cast<int>(sizeof(typename Text::value_type) * 2),
        static_cast<unsigned>(static_cast<std::make_unsigned_t<typename Text::value_type>>(text[i])));
    if (length > 0) shown.append(unit, static_cast<std::size_t>(length));
  }
  return shown;
}

template <class Text>
testing::AssertionResult same_text(const Text& got, const Text& expected) {
  if (got == expected) return testing::AssertionSuccess();
  const std::size_t common = std::min(got.size(), expected.size());
  const std::size_t at = static_cast<std::size_t>(
      std::mismatch(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(common), expected.begin()).first -
      got.begin());
  const std::size_t from = at < kNeighbourhood ? 0 : at - kNeighbourhood;
  const std::size_t to = at + kNeighbourhood + 1;
  return testing::AssertionFailure() << "the texts part at offset " << at << " (of " << got.size() << " units got, "
                                     << expected.size() << " expected); units " << from
                                     << " on:\n  got:      " << hex_units(got, from, to)
                                     << "\n  expected: " << hex_units(expected, from, to);
}

}  // namespace record_echo_test
