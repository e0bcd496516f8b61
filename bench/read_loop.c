// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The floor for any program that must look at every byte of its input: reads
// of the program's own size (READ_AHEAD_KIB, from the build) into one buffer
// until end of input, and nothing else.
#include <unistd.h>

int main(void) {
  static char buffer[READ_AHEAD_KIB * 1024];
  ssize_t got;
  while ((got = read(0, buffer, sizeof buffer)) > 0) {
  }
  return got < 0;
}
