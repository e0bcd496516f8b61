// SPDX-License-Identifier: MIT
// The bulk scans against the one-byte classes: every byte value at every place
// in a step of many bytes, at every alignment and length. Built with each way
// the scans can be built: SSE2 where the target has it, and the portable words.
#include "character_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace record_echo {
namespace {

using Find = const unsigned char* (*)(const unsigned char*, const unsigned char*);

struct Scan {
  const char* name;
  Find find;
  bool (*in_run)(int byte);  // the bytes the scan passes over
  unsigned char filler;      // a byte of the run
};

const Scan kScans[] = {
    {"find_not_white_space", find_not_white_space, [](int c) { return is_white_space(c); }, ' '},
    {"find_white_space", find_white_space, [](int c) { return !is_white_space(c); }, 'w'},
    {"find_not_digit", find_not_digit, [](int c) { return is_digit(c); }, '7'},
    {"find_not_zero", find_not_zero, [](int c) { return c == '0'; }, '0'},
};

// Longer than two of the widest steps, so each step size and the tail are all used.
constexpr std::size_t kMaxLength = 160;
constexpr std::size_t kAlignments = 16;

TEST(CharacterClasses, OneByteClasses) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(is_white_space(c), c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') << c;
    EXPECT_EQ(is_digit(c), c >= '0' && c <= '9') << c;
  }
  EXPECT_FALSE(is_white_space(-1));
  EXPECT_FALSE(is_digit(-1));
}

// Each byte value in turn, at each place of a run that fills the rest of the input.
TEST(CharacterClasses, EveryByteAtEveryPlace) {
  std::vector<unsigned char> storage(kAlignments + kMaxLength);
  for (const Scan& scan : kScans) {
    for (std::size_t align = 0; align < kAlignments; ++align) {
      unsigned char* const from = storage.data() + align;
      // Around each step size of either way: a word, a block, four of each.
      for (const int whole : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 80, 100, 160}) {
        const auto length = static_cast<std::size_t>(whole);
        for (std::size_t place = 0; place < length; ++place) {
          for (int byte = 0; byte < 256; ++byte) {
            std::fill(from, from + length, scan.filler);
            from[place] = static_cast<unsigned char>(byte);
            const std::size_t expected = scan.in_run(byte) ? length : place;
            ASSERT_EQ(scan.find(from, from + length) - from, static_cast<std::ptrdiff_t>(expected))
                << scan.name << " align " << align << " length " << length << " place " << place
                << " byte " << byte;
          }
        }
      }
    }
  }
}

// Runs of mixed members of the class, ending at every length; the bytes past
// `end` are outside the run and must not be looked at.
TEST(CharacterClasses, MixedRunsStopAtTheEnd) {
  const std::string members[] = {" \t\n\v\f\r", "wx\x80\xff\x01#", "0123456789", "0"};
  std::vector<unsigned char> storage(kAlignments + kMaxLength + 1);
  for (std::size_t i = 0; i < sizeof kScans / sizeof kScans[0]; ++i) {
    const Scan& scan = kScans[i];
    for (std::size_t align = 0; align < kAlignments; ++align) {
      unsigned char* const from = storage.data() + align;
      for (std::size_t length = 0; length <= kMaxLength; ++length) {
        for (std::size_t k = 0; k < length; ++k) {
          from[k] = static_cast<unsigned char>(members[i][(k * 7 + align) % members[i].size()]);
        }
        from[length] = scan.filler;  // would continue the run if it were read
        ASSERT_EQ(scan.find(from, from + length), from + length)
            << scan.name << " align " << align << " length " << length;
      }
    }
  }
}

}  // namespace
}  // namespace record_echo
