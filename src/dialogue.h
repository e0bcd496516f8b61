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

// Banner, a prompt and a read for each question, then the labelled and the summary blocks.
void run_dialogue(Reader& in, Writer& out, Record& record);

}  // namespace record_echo
