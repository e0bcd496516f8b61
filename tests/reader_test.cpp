// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The reader refilled from a file in small pieces must give exactly what it
// gives over the same bytes held in memory, and leave the same bytes:
// lookahead that straddles two reads loses nothing.
#include "reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "conversions.h"
#include "dialogue.h"
#include "name_lengths.h"
#include "writer.h"

namespace record_echo {
namespace {

constexpr std::size_t kReportCapacity = 1024;
// Room for a run to pass through a buffer of its own, many bytes at a time.
constexpr std::size_t kLargestCapacity = 256;

// The bytes the dialogue left, after its report: a lookahead that lost input
// shows here even where the value read is the same.
std::string report_and_rest(Reader& in, const Writer& out) {
  std::string result(out.buffer, out.length);
  result += "|rest:";
  for (int c; (c = peek(in, 0)) != kEndOfInput; consume(in, 1)) result += static_cast<char>(c);
  return result;
}

std::string report_from_memory(const std::string& input) {
  Record record{};
  char report[kReportCapacity];
  Reader in = memory_reader(reinterpret_cast<const unsigned char*>(input.data()), input.size());
  Writer out = memory_writer(report, sizeof report);
  run_dialogue(in, out, record);
  return report_and_rest(in, out);
}

// Whether the reader flushes the report's writer before it waits, as the program's does.
enum class Tied { kYes, kNo };

// The input through a pipe, read `capacity` bytes at a time at most.
std::string report_through_pipe(const std::string& input, std::size_t capacity, Tied tied = Tied::kYes) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(ends[1]);
  Record record{};
  char report[kReportCapacity];
  unsigned char buffer[kLargestCapacity];
  Writer out = memory_writer(report, sizeof report);
  Reader in = file_reader(ends[0], buffer, capacity, tied == Tied::kYes ? &out : nullptr);
  run_dialogue(in, out, record);
  std::string result = report_and_rest(in, out);
  close(ends[0]);
  EXPECT_EQ(in.error, 0);
  return result;
}

// A reader tied to no output flushes nothing before it waits, and reads the same.
TEST(Reader, UntiedReadsTheSame) {
  const std::string input = "7 Ann 3.5 rest";
  EXPECT_EQ(report_through_pipe(input, kLargestCapacity, Tied::kNo), report_from_memory(input));
}

TEST(Reader, SmallRefillsLoseNothing) {
  using record_echo_test::e_acutes;
  using record_echo_test::kNameBytes;
  using record_echo_test::letters;
  const std::string inputs[] = {
      "7\nAnn\n3.5\n",
      "+x -infinity 1e+5",
      // A word longer than the bytes kept.
      "-2147483649 " + letters(kNameBytes + 7) + " -.5e-3x",
      "12.5 4e",
      // Two-byte characters, more of them than the bytes kept.
      "  \t\n\n  +8 " + e_acutes(kNameBytes / 2 + 1) + " InFiNiTy",
      "0 a 0.0000000000000000000000000000000000000000001e+40",
      "1 a 123456789012345678901234567890.123456789e-20",
      "9 b nan(1)",
      "- - - infin",
      "",
      // Long runs of each class, which straddle refills wherever they start.
      std::string(150, ' ') + "7" + std::string(70, '\n') + "Ann" + std::string(90, '\t') + "3.5",
      std::string("1") + std::string(150, '0') + " " + std::string(100, 'w') + "\xC3\xA9 " + "0." +
          std::string(130, '0') + "1" + std::string(140, '3') + "e" + std::string(80, '0') + "5",
      std::string("-") + std::string(70, '0') + "12" + std::string(200, '9') + " " + std::string(kNameBytes, 'n') +
          " " + std::string(125, '4') + "." + std::string(66, '0') + "7e-1x",
  };
  for (const std::string& input : inputs) {
    const std::string expected = report_from_memory(input);
    // From the smallest buffer that holds the longest lookahead (a sign and
    // "infinity" straddling a refill), where one byte less would lose input.
    for (std::size_t capacity : {kMaxLookahead, kMaxLookahead + 1, kMaxLookahead + 2, std::size_t{13}, std::size_t{64},
                                 std::size_t{100}, kLargestCapacity}) {
      // Every alignment of the input against the read boundaries.
      for (std::size_t shift = 0; shift < capacity; ++shift) {
        const std::string padded = std::string(shift, ' ') + input;
        EXPECT_EQ(report_through_pipe(padded, capacity), expected)
            << testing::PrintToString(input) << " capacity " << capacity << " shift " << shift;
      }
    }
  }
}

}  // namespace
}  // namespace record_echo
