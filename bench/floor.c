// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The floor for a whole run: one read of the answers and one write of the
// canonical run's report, and nothing else.
#include <unistd.h>

#include "canonical_report.h"

int main(void) {
  char answers[64];
  if (read(0, answers, sizeof answers) < 0) return 1;
  return write(1, kCanonicalReport, sizeof kCanonicalReport - 1) != (ssize_t)(sizeof kCanonicalReport - 1);
}
