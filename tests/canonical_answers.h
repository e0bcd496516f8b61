// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The canonical answers, a line each in tests/fixtures/canonical-answers, and
// the inputs the tests make of them. What the program writes for them is
// tests/cases/canonical.t's to say (the canary): the tests in C++ compare the
// program with itself, a run under test with a plain run.
#pragma once

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace record_echo_test {

// The questions, in the order the program asks them.
enum Question : std::size_t { kNumber, kName, kAverage };

inline const std::vector<std::string>& canonical_answers() {
  static const std::vector<std::string> answers = [] {
    const std::string path = std::string(RECORD_ECHO_SOURCE_DIR) + "/tests/fixtures/canonical-answers";
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    if (lines.size() <= kAverage) throw std::runtime_error(path + ": no answer to each question");
    return lines;
  }();
  return answers;
}

// The canonical answers, with one replaced.
inline std::vector<std::string> answers_with(Question question, const std::string& answer) {
  std::vector<std::string> answers = canonical_answers();
  answers[question] = answer;
  return answers;
}

// The answers as a person types them through a pipe: each on a line of its own.
inline std::string typed_lines(const std::vector<std::string>& answers = canonical_answers()) {
  std::string text;
  for (const std::string& answer : answers) text += answer + "\n";
  return text;
}

// The answers on one line, separated by spaces, and nothing after the last.
inline std::string typed_on_one_line(const std::vector<std::string>& answers = canonical_answers()) {
  std::string text;
  for (const std::string& answer : answers) text += (text.empty() ? "" : " ") + answer;
  return text;
}

}  // namespace record_echo_test
