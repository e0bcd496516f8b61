# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
"""What a ctest run skipped, read from its JUnit report (--output-junit):

  python3 tests/skips.py JUNIT [STATUS]
      each skipped test with its reason (its last line of output, or the line
      after GoogleTest's "Skipped"), which ctest shows only with -V; exits
      with STATUS, ctest's own, so that it can follow ctest in one command.
  python3 tests/skips.py --unexpected JUNIT TESTS_JSON [LABEL...]
      the skipped tests that carry none of the labels expected to skip, from
      ctest's own list of its tests and their labels (--show-only=json-v1);
      exits 1 if there is any. .ci/run uses it."""
import json
import sys
import xml.etree.ElementTree as ElementTree


def skipped_cases(junit):
    return [case for case in ElementTree.parse(junit).iter("testcase") if case.find("skipped") is not None]


def reason(case):
    lines = [line for line in (case.findtext("system-out") or "").splitlines() if line.strip()]
    for before, after in zip(lines, lines[1:]):
        if before.endswith(": Skipped"):
            return after.strip()
    return lines[-1].strip() if lines else "(no reason given)"


def show_reasons(junit, status):
    cases = skipped_cases(junit)
    if cases:
        print("Skipped, and why:")
        for case in cases:
            print(f"  {case.get('name')}: {reason(case)}")
    return status


def unexpected(junit, tests_json, expected):
    with open(tests_json, encoding="utf-8") as stream:
        tests = json.load(stream)["tests"]
    labels = {test["name"]: set(prop["value"]) for test in tests
              for prop in test.get("properties", []) if prop["name"] == "LABELS"}
    found = sorted({case.get("name") for case in skipped_cases(junit)} - {
        name for name, carried in labels.items() if carried & expected})
    for name in found:
        print(name)
    return 1 if found else 0


if __name__ == "__main__":
    if sys.argv[1] == "--unexpected":
        sys.exit(unexpected(sys.argv[2], sys.argv[3], set(sys.argv[4:])))
    sys.exit(show_reasons(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0))
