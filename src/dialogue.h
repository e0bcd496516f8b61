// SPDX-License-Identifier: MIT
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "reader.h"
#include "writer.h"

namespace record_echo {

// Room for a name of 29 bytes and its terminating zero.
inline constexpr size_t kNameCapacity = 30;

// The three answers; zero (an empty name) until a read stores one.
struct Record {
  int32_t no = 0;
  char name[kNameCapacity] = {};
  float avg = 0.0f;
};

// Banner, three prompts and reads, then the labelled and the summary blocks.
void run_dialogue(Reader& in, Writer& out, Record& record);

}  // namespace record_echo
