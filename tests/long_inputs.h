// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Inputs with a run of one class of bytes far longer than the program reads
// at once, the canonical answers around it: each run must be consumed in full
// (end_to_end_test) and in fixed memory (own_memory_test).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "input_limits.h"
#include "program_runner.h"
#include "transcript.h"

namespace record_echo_test {

struct LongInput {
  const char* title;
  Input input;
  std::string expected;
};

inline void PrintTo(const LongInput& c, std::ostream* os) { *os << c.title; }

inline std::vector<LongInput> long_inputs() {
  constexpr std::size_t kRunLength = std::size_t{10} * 1000 * 1000;
  constexpr std::size_t kNameBytes = record_echo::kNameCapacity - 1;
  // The canonical answers on one line, with a long run of `piece` where
  // `marked` has kRun: the run is never held whole, in the test or the program.
  static const std::string kRun = "\x01";
  const auto with_run = [](const Answers& marked, const std::string& piece) {
    const std::string line = typed_on_one_line(marked);
    const std::size_t at = line.find(kRun);
    return Input{{line.substr(0, at), 1}, {piece, kRunLength}, {line.substr(at + kRun.size()), 1}};
  };
  // White space of any length before each answer.
  Input white_space_first;
  for (const std::string& answer : answers_in_order()) {
    white_space_first.insert(white_space_first.end(), {{" \n", kRunLength / 4}, {answer, 1}});
  }
  return {
      LongInput{"digit run as number", with_run({.no = "1" + kRun}, "0"), report({.no = "2147483647"})},
      LongInput{"word as name", with_run({.name = kRun}, "w"), report({.name = std::string(kNameBytes, 'w')})},
      LongInput{"white space before the answers", white_space_first, report()},
      LongInput{"fraction digits", with_run({.avg = "0." + kRun}, "3"), report({.avg_2 = "0.33", .avg_6 = "0.333333"})},
      LongInput{"zeros before a digit", with_run({.avg = "0." + kRun + "1e10000005"}, "0"),
                report({.avg_2 = "10000.00", .avg_6 = "10000.000000"})},
  };
}

}  // namespace record_echo_test
