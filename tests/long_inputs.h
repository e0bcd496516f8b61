// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Inputs with a run of one class of bytes far longer than the program reads
// at once, the canonical answers around it: each run must be consumed in full
// (end_to_end_test) and in fixed memory (own_memory_test).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "canonical_answers.h"
#include "input_limits.h"
#include "program_runner.h"

namespace record_echo_test {

struct LongInput {
  const char* title;
  Input input;
  std::string equivalent;  // a short input that the program reads as the same answers
};

inline void PrintTo(const LongInput& c, std::ostream* os) { *os << c.title; }

inline std::vector<LongInput> long_inputs() {
  constexpr std::size_t kRunLength = std::size_t{10} * 1000 * 1000;
  constexpr std::size_t kNameBytes = record_echo::kNameCapacity - 1;
  // The canonical answers on one line, with a long run of `piece` where
  // `marked` has kRun: the run is never held whole, in the test or the program.
  static const std::string kRun = "\x01";
  const auto with_run = [](Question question, const std::string& marked, const std::string& piece) {
    const std::string line = typed_on_one_line(answers_with(question, marked));
    const std::size_t at = line.find(kRun);
    return Input{{line.substr(0, at), 1}, {piece, kRunLength}, {line.substr(at + kRun.size()), 1}};
  };
  const auto one_line_with = [](Question question, const std::string& answer) {
    return typed_on_one_line(answers_with(question, answer));
  };
  // White space of any length before each answer.
  Input white_space_first;
  for (const std::string& answer : canonical_answers()) {
    white_space_first.insert(white_space_first.end(), {{" \n", kRunLength / 4}, {answer, 1}});
  }
  return {
      LongInput{"digit run as number", with_run(kNumber, "1" + kRun, "0"), one_line_with(kNumber, "2147483647")},
      LongInput{"word as name", with_run(kName, kRun, "w"), one_line_with(kName, std::string(kNameBytes, 'w'))},
      LongInput{"white space before the answers", white_space_first, typed_on_one_line()},
      LongInput{"fraction digits", with_run(kAverage, "0." + kRun, "3"), one_line_with(kAverage, "0.333333333333")},
      LongInput{"zeros before a digit", with_run(kAverage, "0." + kRun + "1e10000005", "0"),
                one_line_with(kAverage, "10000")},
  };
}

}  // namespace record_echo_test
