# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
"""The Windows program's coverage, from gcov's JSON (x86_64-w64-mingw32-gcov
--json-format --stdout --branch-probabilities, one document a line, on
standard input):

  python3 tools/windows_coverage.py SOURCE_DIR < GCOV_JSON

prints each file of src/ as Windows compiles it with its lines and branches
taken, then fails naming each line of the code that only Windows compiles
(a src/windows_*.cpp file whole, and what `#ifdef _WIN32` keeps of any
other) that no case ran, or whose branch has a side never taken, unless its
line excuses it, with the reason beside the marker, there or on a comment
line of its own just above it (where the line is long):
  // WINDOWS_EXCL_LINE: why       the line
  // WINDOWS_EXCL_BR_LINE: why    the line's branches
The code both builds compile is the Linux build's to take (tools/coverage),
which fails on any of it that its tests do not take: a branch there counts
as taken if either build takes it. Exception edges are not branches of the
source."""
import json
import os
import re
import sys


def windows_only_lines(path):
    """The numbers of the lines that only a Windows build compiles."""
    with open(path, encoding="utf-8") as stream:
        text = stream.read().splitlines()
    if os.path.basename(path).startswith("windows_"):
        return set(range(1, len(text) + 1))
    lines, stack = set(), []  # for each open #if: whether it keeps Windows-only lines
    for number, line in enumerate(text, 1):
        directive = line.strip()
        if re.match(r"#\s*if", directive):
            stack.append(re.match(r"#\s*ifdef\s+_WIN32\b", directive) is not None)
        elif re.match(r"#\s*el", directive):
            stack[-1] = False
        elif re.match(r"#\s*endif", directive):
            stack.pop()
        elif any(stack):
            lines.add(number)
    return lines


def main(source_dir):
    src = os.path.join(os.path.realpath(source_dir), "src") + os.sep
    files = {}
    for document in sys.stdin:
        for measured in json.loads(document)["files"]:
            path = os.path.realpath(measured["file"])
            if not path.startswith(src):
                continue
            lines = files.setdefault(path, {})
            for line in measured["lines"]:
                count, branches = lines.get(line["line_number"], (0, []))
                taken = [b["count"] for b in line["branches"] if not b["throw"]]
                # A line in two objects (a header's): each branch taken in either.
                merged = [a + b for a, b in zip(branches, taken)] if branches else taken
                lines[line["line_number"]] = (count + line["count"], merged)
    missed = []
    only_windows = {"lines": 0, "run": 0, "branches": 0, "taken": 0, "excused": 0}
    print(f"{'file':<28} {'lines':>13} {'branches':>13}")
    for path in sorted(files):
        lines = files[path]
        shown = path[len(src) - 4:]
        run = sum(1 for count, _ in lines.values() if count > 0)
        branches = [taken for _, sides in lines.values() for taken in sides]
        print(f"{shown:<28} {run:>6} of {len(lines):<4} {sum(1 for t in branches if t > 0):>6} of {len(branches):<4}")
        with open(path, encoding="utf-8") as stream:
            text = stream.read().splitlines()
        for number in sorted(windows_only_lines(path) & lines.keys()):
            count, sides = lines[number]
            source = text[number - 1]
            above = text[number - 2].strip() if number > 1 else ""
            if above.startswith("//"):
                source += above
            only_windows["lines"] += 1
            only_windows["run"] += count > 0
            only_windows["branches"] += len(sides)
            only_windows["taken"] += sum(1 for t in sides if t > 0)
            only_windows["excused"] += "WINDOWS_EXCL_" in source
            if count == 0 and "WINDOWS_EXCL_LINE" not in source:
                missed.append(f"{shown}:{number}: line never run under Wine")
            elif any(t == 0 for t in sides) and not re.search(r"WINDOWS_EXCL_(BR_)?LINE", source):
                missed.append(f"{shown}:{number}: a side of a branch never taken under Wine")
    print("the code only Windows compiles: {run} of {lines} lines run, {taken} of {branches} branches taken, "
          "{excused} lines excused where they stand".format(**only_windows))
    for place in missed:
        print(place)
    if missed:
        places = "1 place" if len(missed) == 1 else f"{len(missed)} places"
        print(f"windows-coverage: {places} of the code only Windows compiles that no case takes: "
              "take them with a case, or excuse them where they stand (WINDOWS_EXCL_BR_LINE or "
              "WINDOWS_EXCL_LINE, with the reason)", file=sys.stderr)
        return 1
    print("windows-coverage: every line and branch that only Windows compiles is taken under Wine, "
          "or excused where it stands")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
