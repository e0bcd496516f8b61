// SPDX-License-Identifier: MIT
// The dialogue's text as the tests expect it, from its one reference copy,
// tests/fixtures/dialogue.txt: a line of the output each, its end marked by
// '$' (so that no editor takes the spaces before it), {no}, {name}, {avg_2}
// and {avg_6} standing for the values. Lines are separated by line feeds, and
// none follows the last. Line 0 is the banner, lines 1 to 3 the prompts, the
// rest the report. Independent of the program's sources.
#pragma once

#include <string>
#include <vector>

#include "dialogue_fixture.h"

namespace record_echo_test {

inline constexpr std::size_t kPrompts = 3;

// The fixture's lines, with their values.
inline std::vector<std::string> dialogue_lines(const std::string& no, const std::string& name,
                                               const std::string& avg_2, const std::string& avg_6) {
  const std::pair<std::string, std::string> values[] = {
      {"{no}", no}, {"{name}", name}, {"{avg_2}", avg_2}, {"{avg_6}", avg_6}};
  std::vector<std::string> lines;
  const std::string fixture = kDialogueFixture;
  for (std::size_t start = 0, end; (end = fixture.find("$\n", start)) != std::string::npos; start = end + 2) {
    // One pass, so that a value that looks like a placeholder stays as it is.
    std::string line;
    for (std::size_t at = start; at < end;) {
      bool replaced = false;
      for (const auto& [placeholder, value] : values) {
        if (fixture.compare(at, placeholder.size(), placeholder) == 0) {
          line += value;
          at += placeholder.size();
          replaced = true;
          break;
        }
      }
      if (!replaced) line += fixture[at++];
    }
    lines.push_back(line);
  }
  return lines;
}

// The whole output for these values, as written through a pipe or to a file.
inline std::string report(const std::string& no, const std::string& name, const std::string& avg_2,
                          const std::string& avg_6) {
  std::string text;
  for (const std::string& line : dialogue_lines(no, name, avg_2, avg_6)) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// Prompt `index` (0 to 2), as it stands on its line.
inline std::string prompt(std::size_t index) { return dialogue_lines("", "", "", "")[1 + index]; }

}  // namespace record_echo_test
