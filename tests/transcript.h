// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The dialogue's text and its canonical run, as the tests expect them: made at
// configure time from tests/fixtures/dialogue.txt by its one parser,
// tests/transcript.awk (transcript_data.h), independent of the program's
// sources. A run states only what differs from the one it describes:
// report({.name = "Bob"}) is the canonical report with another name, and
// report({.no = "5"}, Run::kMissing) the report of a run that read a number alone.
#pragma once

#include <string>
#include <vector>

#include "transcript_data.h"

namespace record_echo_test {

// Where a value left out is taken from: the canonical run, or a run that read no answer.
enum class Run { kCanonical, kMissing };

// The output's lines with these values.
inline std::vector<std::string> dialogue_lines(const Values& values = {}, Run run = Run::kCanonical) {
  const Values& base = run == Run::kCanonical ? kCanonicalValues : kMissingValues;
  std::vector<std::string> lines;
  for (const TranscriptLine& line : kTranscriptLines) {
    std::string text;
    for (const TranscriptPiece& piece : line.pieces) {
      text += piece.text != nullptr ? std::string(piece.text) : (values.*piece.value).value_or(*(base.*piece.value));
    }
    lines.push_back(text);
  }
  return lines;
}

// The whole output, as written through a pipe or to a file: the lines joined
// by line feeds, with none after the last.
inline std::string report(const Values& values = {}, Run run = Run::kCanonical) {
  std::string text;
  for (const std::string& line : dialogue_lines(values, run)) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The prompts, in the order they are asked.
inline std::vector<std::string> prompts() {
  std::vector<std::string> texts;
  const std::vector<std::string> lines = dialogue_lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (kTranscriptLines[i].asks != nullptr) texts.push_back(lines[i]);
  }
  return texts;
}

// The answers, in the order they are asked.
inline std::vector<std::string> answers_in_order(const Answers& answers = {}) {
  std::vector<std::string> texts;
  for (const TranscriptLine& line : kTranscriptLines) {
    if (line.asks != nullptr) texts.push_back((answers.*line.asks).value_or(*(kCanonicalAnswers.*line.asks)));
  }
  return texts;
}

// The answers as a person types them through a pipe: each on a line of its own.
inline std::string typed_lines(const Answers& answers = {}) {
  std::string text;
  for (const std::string& answer : answers_in_order(answers)) text += answer + "\n";
  return text;
}

// The answers on one line, separated by spaces, and nothing after the last.
inline std::string typed_on_one_line(const Answers& answers = {}) {
  std::string text;
  for (const std::string& answer : answers_in_order(answers)) text += (text.empty() ? "" : " ") + answer;
  return text;
}

}  // namespace record_echo_test
