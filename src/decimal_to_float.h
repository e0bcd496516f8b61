// SPDX-License-Identifier: MIT
// Decimal digits to the nearest float, rounded once, ties to even: the same
// result as a correctly rounded strtof, in fixed memory and on every platform.
#pragma once

#include <stddef.h>

namespace record_echo {

// Every rounding boundary between floats has at most 113 significant decimal
// digits, so a longer number may be cut to its first digits (113 or more of
// them) followed by one non-zero digit standing for whatever non-zero digits
// were cut, without changing how it rounds: this many digits in all.
inline constexpr size_t kMaxDecimalDigits = 122;

// The value digits * 10^scale, where digits are 1 to kMaxDecimalDigits ASCII
// digits, the first not zero. Beyond the float range: infinity, or zero.
float decimal_to_float(const char* digits, size_t count, long long scale);

}  // namespace record_echo
