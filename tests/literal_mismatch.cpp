// SPDX-License-Identifier: MIT
// Compiled, not run: each CASE but 0 must be refused by the compiler, because
// its literal does not fit the value printed with it. CASE 0 must compile.
#include "writer.h"

void use(record_echo::Writer& out) {
#if CASE == 0
  print(out, "plain");
  print(out, "n %d ", 1);
  print(out, "%s|", "x");
  print(out, "%.2f", 1.0f);
#elif CASE == 1
  print(out, "no", 7);  // a number, and no conversion for it
#elif CASE == 2
  print(out, "%s|", 2.5f);  // an average, and a name's conversion
#elif CASE == 3
  print(out, "%d");  // a conversion, and no value
#elif CASE == 4
  print(out, "%d %d", 1);  // two conversions
#elif CASE == 5
  print(out, "%.10f", 1.0f);  // more decimals than the formatter takes
#elif CASE == 6
  print(out, "%", 1);  // a conversion cut off
#endif
}
