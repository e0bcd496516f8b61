// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Floats compared bit for bit: the sign of a zero and the payload of a nan
// count, as they do in the report.
#pragma once

#include <bit>
#include <cstdint>

namespace record_echo_test {

inline bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace record_echo_test
