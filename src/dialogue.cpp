// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "dialogue.h"

#include "conversions.h"

namespace record_echo {

// Numbered as the dialogue's steps: banner, the prompts and reads, report.
void run_dialogue(Reader& in, Writer& out, Record& record) {
  write_text(out, kBanner);                                //  1
  write_text(out, kAskNumber);                             //  2
  read_number(in, record.no);                              //  3  "%d"
  write_text(out, kAskName);                               //  4
  read_word(in, record.name);                              //  5  "%s"
  write_text(out, kAskAverage);                            //  6
  read_float(in, record.avg);                              //  7  "%f"
  print(out, kLabelledNumber, record.no);                  //  8
  print(out, kLabelledName, record.name);                  //  9
  print_float(out, kLabelledAverage, double{record.avg});  // 10
  write_text(out, kHyphens);                               // 11
  print(out, kSummaryName, record.name);                   // 12
  print(out, kSummaryNumber, record.no);                   // 13
  print_float(out, kSummaryAverage, double{record.avg});   // 14
}

}  // namespace record_echo
