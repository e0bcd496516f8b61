// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "input_limits.h"
#include "reader.h"
#include "writer.h"

namespace record_echo {

// The answers; zero (an empty name) until a read stores one.
struct Record {
  int32_t no = 0;
  char name[kNameCapacity] = {};
  float avg = 0.0f;
};

// What the dialogue writes, in its order: the banner, a prompt before each
// read, then the labelled block, a line of hyphens and the summary block,
// each line a printf format of its value.
inline constexpr char kBanner[] = "program by : Kelvadon No.23";
inline constexpr char kAskNumber[] = "\nInput No:";
inline constexpr char kAskName[] = "\nInput Your Name :";
inline constexpr char kAskAverage[] = "\nInput Your avg :";
inline constexpr char kLabelledNumber[] = "\nYour No. %d ";
inline constexpr char kLabelledName[] = "\nYour Name %s ";
inline constexpr char kLabelledAverage[] = "\nAvg %.2f ";
inline constexpr char kHyphens[] = "\n --------------------";
inline constexpr char kSummaryName[] = "\n------ %s ";
inline constexpr char kSummaryNumber[] = "\n------ %d ";
inline constexpr char kSummaryAverage[] = "\n------ %f ";
static_assert(is_float_format(kLabelledAverage) && is_float_format(kSummaryAverage),
              "the average's lines are written by print_float: one %f, of a precision alone");

// Banner, a prompt and a read for each question, then the labelled and the summary blocks.
void run_dialogue(Reader& in, Writer& out, Record& record);

}  // namespace record_echo
