# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
"""For a case's premise: whether VALUE, held as a float, is written in the
format FORMAT of src/dialogue.h (kLabelledAverage, kSummaryAverage) otherwise
than the same value held as a double would be. Exits 0 if it is, 1 if not,
saying both.

  python3 tests/float_differs.py VALUE FORMAT"""
import os
import re
import struct
import sys

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def conversion(name):
    """The format's conversion, "%.2f", as the program's header defines it."""
    with open(os.path.join(SOURCE_DIR, "src", "dialogue.h"), encoding="utf-8") as header:
        found = re.search(rf'inline constexpr char {re.escape(name)}\[\] = "[^"%]*(%[0-9.]*f)[^"]*";', header.read())
    if not found:
        sys.exit(f"src/dialogue.h: no format {name} with one %f")
    return found.group(1)


def main(value, name):
    double = float(value)
    single = struct.unpack("f", struct.pack("f", double))[0]
    written = conversion(name)
    as_float, as_double = written % single, written % double
    print(f"{value} in {name}'s {written}: {as_float} as a float, {as_double} as a double")
    return 0 if as_float != as_double else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
