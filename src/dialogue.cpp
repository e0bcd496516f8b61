// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "dialogue.h"

#include "conversions.h"

namespace record_echo {

// Numbered as the dialogue's steps: banner, the prompts and reads, report.
void run_dialogue(Reader& in, Writer& out, Record& record) {
  write_text(out, "program by : Kelvadon No.23");  //  1
  write_text(out, "\nInput No:");                  //  2
  read_number(in, record.no);                      //  3  "%d"
  write_text(out, "\nInput Your Name :");          //  4
  read_word(in, record.name);                      //  5  "%s"
  write_text(out, "\nInput Your avg :");           //  6
  read_float(in, record.avg);                      //  7  "%f"
  print(out, "\nYour No. %d ", record.no);         //  8
  print(out, "\nYour Name %s ", record.name);      //  9
  print(out, "\nAvg %.2f ", double{record.avg});   // 10
  write_text(out, "\n --------------------");      // 11
  print(out, "\n------ %s ", record.name);         // 12
  print(out, "\n------ %d ", record.no);           // 13
  print(out, "\n------ %f ", double{record.avg});  // 14
}

}  // namespace record_echo
