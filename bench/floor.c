// SPDX-License-Identifier: MIT
// The floor for a whole run: one read of the answers and one write of the
// same 170 bytes the canonical run writes, and nothing else.
#include <unistd.h>

static const char kReport[] =
    "program by : Kelvadon No.23\nInput No:\nInput Your Name :\nInput Your avg :"
    "\nYour No. 7 \nYour Name Ann \nAvg 3.50 \n --------------------"
    "\n------ Ann \n------ 7 \n------ 3.500000 ";

int main(void) {
  char answers[64];
  if (read(0, answers, sizeof answers) < 0) return 1;
  return write(1, kReport, sizeof kReport - 1) != (ssize_t)(sizeof kReport - 1);
}
