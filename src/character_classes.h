// SPDX-License-Identifier: MIT
// The byte classes that the reads work with: one byte at a time, and whole runs
// at a time for long stretches of input. The only place that knows SIMD: SSE2
// where the target has it, else eight bytes at a time in a 64-bit word, on
// either byte order (RECORD_ECHO_PORTABLE_SCANS asks for that on any target).
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(RECORD_ECHO_PORTABLE_SCANS)
#define RECORD_ECHO_SSE2_SCANS 1
#include <emmintrin.h>
#endif
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>  // _BitScanForward64
#endif

namespace record_echo {

// The C locale's white space; the space, by far the most common, is tried first.
constexpr bool is_white_space(int c) {
  return c == ' ' || static_cast<unsigned>(c - '\t') <= static_cast<unsigned>('\r' - '\t');
}

constexpr bool is_digit(int c) { return static_cast<unsigned>(c - '0') <= 9u; }

namespace scan_detail {

inline int lowest_set_bit(uint64_t bits) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index;
  _BitScanForward64(&index, bits);
  return static_cast<int>(index);
#else
  return __builtin_ctzll(bits);
#endif
}

#ifndef RECORD_ECHO_SSE2_SCANS
// Eight bytes in a word: each class marks its members with the top bit of
// their byte, computed so that no carry or borrow crosses from one byte into
// the next.
constexpr size_t kWord = sizeof(uint64_t);
constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kTopBits = 0x8080808080808080;
constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;

constexpr uint64_t every_byte(unsigned byte) { return kOnes * byte; }

// Top bit set in each byte that is not zero.
constexpr uint64_t non_zero_bytes(uint64_t word) { return (((word & kLowBits) + kLowBits) | word) & kTopBits; }

// Top bit set in each byte whose low seven bits are at least `least` (1 to 128).
constexpr uint64_t low_bits_at_least(uint64_t word, unsigned least) {
  return ((word & kLowBits) + every_byte(0x80 - least)) & kTopBits;
}

// Eight bytes from memory, the first in the lowest byte on either byte order.
inline uint64_t load_word(const unsigned char* at) {
  uint64_t word;
  memcpy(&word, at, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}
#endif

// The classes a run is made of: one byte at a time; with SSE2 sixteen at a
// time, each byte becoming 0xFF where it is in the class, else 0; else eight
// at a time, as above, with quicker tests for a whole word that may err only
// towards "this word may end the run".
struct WhiteSpace {
  static bool contains(unsigned char c) { return is_white_space(c); }
#ifdef RECORD_ECHO_SSE2_SCANS
  static __m128i members(__m128i bytes) {
    const __m128i space = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
    const __m128i from_tab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
    const __m128i tab_to_return = _mm_cmpeq_epi8(
        _mm_min_epu8(from_tab, _mm_set1_epi8('\r' - '\t')), from_tab);
    return _mm_or_si128(space, tab_to_return);
  }
#else
  static uint64_t members(uint64_t word) {
    const uint64_t space = ~non_zero_bytes(word ^ every_byte(' ')) & kTopBits;
    const uint64_t tab_to_return =
        low_bits_at_least(word, '\t') & ~low_bits_at_least(word, '\r' + 1) & ~word;
    return space | tab_to_return;
  }
  // Runs of white space are mostly spaces: anything else takes the word test.
  static uint64_t may_hold_others(uint64_t word) { return word ^ every_byte(' '); }
  // All white space lies below '!': a word with no byte below it holds none.
  static uint64_t may_hold_members(uint64_t word) { return (word - every_byte('!')) & ~word & kTopBits; }
#endif
};

struct Digit {
  static bool contains(unsigned char c) { return is_digit(c); }
#ifdef RECORD_ECHO_SSE2_SCANS
  static __m128i members(__m128i bytes) {
    const __m128i from_zero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    return _mm_cmpeq_epi8(_mm_min_epu8(from_zero, _mm_set1_epi8(9)), from_zero);
  }
#else
  // '0' to '9' exclusive-or '0' are exactly the bytes 0 to 9.
  static uint64_t members(uint64_t word) {
    const uint64_t from_zero = word ^ every_byte('0');
    return ~(low_bits_at_least(from_zero, 10) | from_zero) & kTopBits;
  }
  // Without masking off the top bits first: a carry out of a byte that is not
  // a digit can only mark more bytes, and the lowest such byte is always marked.
  static uint64_t may_hold_others(uint64_t word) {
    const uint64_t from_zero = word ^ every_byte('0');
    return ((from_zero + every_byte(0x80 - 10)) | from_zero) & kTopBits;
  }
#endif
};

struct Zero {
  static bool contains(unsigned char c) { return c == '0'; }
#ifdef RECORD_ECHO_SSE2_SCANS
  static __m128i members(__m128i bytes) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8('0')); }
#else
  static uint64_t members(uint64_t word) { return ~non_zero_bytes(word ^ every_byte('0')) & kTopBits; }
  static uint64_t may_hold_others(uint64_t word) { return word ^ every_byte('0'); }
#endif
};

// The first byte whose membership of the class differs from `member`.
template <typename Class, bool member>
const unsigned char* run_end_byte_by_byte(const unsigned char* from, const unsigned char* end) {
  while (from != end && Class::contains(*from) == member) ++from;
  return from;
}

#ifdef RECORD_ECHO_SSE2_SCANS
constexpr size_t kBlock = 16;
constexpr size_t kWideBlock = 4 * kBlock;

// The same, 64 bytes a step while they last (one test for all four blocks),
// then 16, then one at a time.
template <typename Class, bool member>
const unsigned char* run_end(const unsigned char* from, const unsigned char* end) {
  // Most runs in a dialogue are empty or short: they end before a step is worth it.
  if (from == end || Class::contains(*from) != member) return from;
  constexpr unsigned kAllBytes = 0xFFFF;
  constexpr unsigned flip = member ? kAllBytes : 0;
  auto members = [](const unsigned char* at) {
    return Class::members(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
  };
  auto mask = [](__m128i block) { return static_cast<unsigned>(_mm_movemask_epi8(block)); };
  while (static_cast<size_t>(end - from) >= kWideBlock) {
    const __m128i a = members(from), b = members(from + kBlock);
    const __m128i c = members(from + 2 * kBlock), d = members(from + 3 * kBlock);
    // All four in the run: every byte set (for members) or every byte clear.
    __m128i combined;
    if constexpr (member) {
      combined = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
    } else {
      combined = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    }
    if (mask(combined) != flip) break;  // the run ends in this step: the loop below finds where
    from += kWideBlock;
  }
  while (static_cast<size_t>(end - from) >= kBlock) {
    const unsigned leaving = mask(members(from)) ^ flip;
    if (leaving != 0) return from + lowest_set_bit(leaving);
    from += kBlock;
  }
  return run_end_byte_by_byte<Class, member>(from, end);
}
#else
constexpr size_t kWideStep = 4 * kWord;

// The same, 32 bytes a step: a step that the quick test passes is all in the
// run; one it does not is looked at a word at a time, and the run goes on
// after it if no byte there ended it. Then words, then single bytes.
template <typename Class, bool member>
const unsigned char* run_end(const unsigned char* from, const unsigned char* end) {
  if (from == end || Class::contains(*from) != member) return from;
  auto may_end_run = [](const unsigned char* at) {
    if constexpr (member) {
      return Class::may_hold_others(load_word(at));
    } else {
      return Class::may_hold_members(load_word(at));
    }
  };
  auto leaving = [](const unsigned char* at) {
    const uint64_t members = Class::members(load_word(at));
    return (member ? ~members : members) & kTopBits;
  };
  while (static_cast<size_t>(end - from) >= kWideStep) {
    if ((may_end_run(from) | may_end_run(from + kWord) | may_end_run(from + 2 * kWord) |
         may_end_run(from + 3 * kWord)) != 0) {
      for (const unsigned char* const step_end = from + kWideStep; from != step_end; from += kWord) {
        if (const uint64_t bits = leaving(from); bits != 0) return from + lowest_set_bit(bits) / 8;
      }
    } else {
      from += kWideStep;
    }
  }
  while (static_cast<size_t>(end - from) >= kWord) {
    if (const uint64_t bits = leaving(from); bits != 0) return from + lowest_set_bit(bits) / 8;
    from += kWord;
  }
  return run_end_byte_by_byte<Class, member>(from, end);
}
#endif

}  // namespace scan_detail

// Each returns the first byte in [from, end) that ends the run, or end.

inline const unsigned char* find_not_white_space(const unsigned char* from, const unsigned char* end) {
  return scan_detail::run_end<scan_detail::WhiteSpace, true>(from, end);
}

inline const unsigned char* find_white_space(const unsigned char* from, const unsigned char* end) {
  return scan_detail::run_end<scan_detail::WhiteSpace, false>(from, end);
}

inline const unsigned char* find_not_digit(const unsigned char* from, const unsigned char* end) {
  return scan_detail::run_end<scan_detail::Digit, true>(from, end);
}

// The first byte that is not '0'.
inline const unsigned char* find_not_zero(const unsigned char* from, const unsigned char* end) {
  return scan_detail::run_end<scan_detail::Zero, true>(from, end);
}

}  // namespace record_echo
