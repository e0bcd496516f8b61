// SPDX-License-Identifier: MIT
// The byte classes that the reads work with: one byte at a time, and whole runs
// at a time for long stretches of input. The only place that knows SSE2.
#pragma once

#include <cstddef>
#include <cstdint>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(RECORD_ECHO_SCALAR_SCANS)
#define RECORD_ECHO_SSE2_SCANS 1
#include <emmintrin.h>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>  // _BitScanForward
#endif
#endif

namespace record_echo {

// The C locale's white space; the space, by far the most common, is tried first.
constexpr bool is_white_space(int c) {
  return c == ' ' || static_cast<unsigned>(c - '\t') <= static_cast<unsigned>('\r' - '\t');
}

constexpr bool is_digit(int c) { return static_cast<unsigned>(c - '0') <= 9u; }

namespace scan_detail {

// The classes a run is made of: one byte at a time, and with SSE2 sixteen at a
// time, each byte becoming 0xFF where it is in the class, else 0.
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
#endif
};

struct Digit {
  static bool contains(unsigned char c) { return is_digit(c); }
#ifdef RECORD_ECHO_SSE2_SCANS
  static __m128i members(__m128i bytes) {
    const __m128i from_zero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    return _mm_cmpeq_epi8(_mm_min_epu8(from_zero, _mm_set1_epi8(9)), from_zero);
  }
#endif
};

struct Zero {
  static bool contains(unsigned char c) { return c == '0'; }
#ifdef RECORD_ECHO_SSE2_SCANS
  static __m128i members(__m128i bytes) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8('0')); }
#endif
};

// The first byte whose membership of the class differs from `member`.
template <typename Class, bool member>
const unsigned char* run_end_byte_by_byte(const unsigned char* from, const unsigned char* end) {
  while (from != end && Class::contains(*from) == member) ++from;
  return from;
}

#ifdef RECORD_ECHO_SSE2_SCANS
constexpr std::size_t kBlock = 16;
constexpr std::size_t kWideBlock = 4 * kBlock;

inline int lowest_set_bit(unsigned bits) {
#if defined(_MSC_VER) && !defined(__clang__)
  unsigned long index;
  _BitScanForward(&index, bits);
  return static_cast<int>(index);
#else
  return __builtin_ctz(bits);
#endif
}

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
  while (static_cast<std::size_t>(end - from) >= kWideBlock) {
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
  while (static_cast<std::size_t>(end - from) >= kBlock) {
    const unsigned leaving = mask(members(from)) ^ flip;
    if (leaving != 0) return from + lowest_set_bit(leaving);
    from += kBlock;
  }
  return run_end_byte_by_byte<Class, member>(from, end);
}
#else
template <typename Class, bool member>
const unsigned char* run_end(const unsigned char* from, const unsigned char* end) {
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
