# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
"""What a ctest run skipped, read from its JUnit report (--output-junit):

  python3 tests/skips.py JUNIT [STATUS]
      the run's verdict in a few lines: how many tests passed, failed, were
      not run (a fixture they need failed) and were skipped; each reason for
      a skip once (a test's last line of output, or the line after
      GoogleTest's "Skipped", which ctest shows only with -V), with how many
      tests it covers; what the first few failed tests wrote, and the tests
      that failed or did not run, by name. Exits with STATUS, ctest's own,
      so that it can follow ctest in one command.
  python3 tests/skips.py --wine-faults JUNIT
      each fault of Wine's own that a test met and passed by running once
      more (a line of its output "wine-fault: ..."), as the verdict also
      tells them; .ci/run uses it.
  python3 tests/skips.py --unexpected JUNIT TESTS_JSON [LABEL...]
      the skipped tests that carry none of the labels expected to skip, from
      ctest's own list of its tests and their labels (--show-only=json-v1);
      exits 1 if there is any. .ci/run uses it."""
import json
from collections import Counter
import sys
import xml.etree.ElementTree as ElementTree

# One fault often fails many tests alike: the first few say what it is.
SHOWN_FAILED_TESTS = 3
SHOWN_LINES_PER_TEST = 80


def skipped_cases(junit):
    return [case for case in ElementTree.parse(junit).iter("testcase") if outcome(case) == "skipped"]


def reason(case):
    lines = [line for line in (case.findtext("system-out") or "").splitlines() if line.strip()]
    for before, after in zip(lines, lines[1:]):
        if before.endswith(": Skipped"):
            return after.strip()
    last = lines[-1].strip() if lines else "(no reason given)"
    # tests/skip.sh's own prefix, which the heading says already.
    return last.removeprefix("skipped: ")


def outcome(case):
    """passed, failed, skipped (the test said so), or not run (ctest did not start it)."""
    if case.find("failure") is not None:
        return "failed"
    skipped = case.find("skipped")
    if skipped is None:
        return "passed"
    # ctest's own messages for a test that skipped itself: its skip code, or
    # its skip expression (GoogleTest's); any other is ctest's reason not to run it.
    return "skipped" if (skipped.get("message") or "").startswith("SKIP_") else "not run"


def plural(count, noun):
    return f"{count} {noun}" if count == 1 else f"{count} {noun}s"


def show_output(case):
    name = case.get("name")
    lines = (case.findtext("system-out") or "").splitlines()
    print(f"---- {name} wrote:")
    for line in lines[:SHOWN_LINES_PER_TEST]:
        print(line)
    if len(lines) > SHOWN_LINES_PER_TEST:
        print(f"---- ({len(lines) - SHOWN_LINES_PER_TEST} more lines: "
              f"ctest -R '^{name}$' --output-on-failure shows them all)")


WINE_FAULT = "wine-fault: "


def wine_faults(cases):
    """Each passed test's lines that tell of Wine's own fault, passed by a run once more."""
    return [(case.get("name"), line.strip()) for case in cases if outcome(case) == "passed"
            for line in (case.findtext("system-out") or "").splitlines() if line.startswith(WINE_FAULT)]


def show_wine_faults(cases):
    faults = wine_faults(cases)
    if faults:
        print("Wine's own faults, not the program's, each passed when run once more:")
        for name, line in faults:
            print(f"  {name}: {line.removeprefix(WINE_FAULT)}")
    return faults


def summary(junit, status):
    cases = list(ElementTree.parse(junit).iter("testcase"))
    by_outcome = {kind: [case for case in cases if outcome(case) == kind]
                  for kind in ("passed", "failed", "not run", "skipped")}
    # A failed test that others needed (a canary) says most: shown first.
    needed = {name.strip() for case in by_outcome["not run"]
              for line in (case.findtext("system-out") or "").splitlines()
              if line.startswith("Failed test dependencies:")
              for name in line.split(":", 1)[1].split(",")}
    by_outcome["failed"].sort(key=lambda case: case.get("name") not in needed)
    for case in by_outcome["failed"][:SHOWN_FAILED_TESTS]:
        show_output(case)
    hidden = len(by_outcome["failed"]) - SHOWN_FAILED_TESTS
    if hidden > 0:
        print(f"---- and {plural(hidden, 'more failed test')}, whose output ctest --output-on-failure shows")
    reasons = Counter(reason(case) for case in by_outcome["skipped"])
    if reasons:
        print("Skipped, and why:")
        for why, count in sorted(reasons.items(), key=lambda item: (-item[1], item[0])):
            print(f"  {plural(count, 'test')}: {why}")
    for kind in ("failed", "not run"):
        if by_outcome[kind]:
            print(f"{kind.capitalize()}: " + ", ".join(case.get("name") for case in by_outcome[kind]))
    faults = show_wine_faults(cases)
    verdict = "passed" if status == 0 and not by_outcome["failed"] and not by_outcome["not run"] else "FAILED"
    counts = ", ".join(f"{len(by_outcome[kind])} {kind}" for kind in by_outcome)
    if faults:
        counts += f" ({plural(len(faults), 'fault')} of Wine's own, above)"
    print(f"Verdict: {verdict}: {counts}, of {plural(len(cases), 'test')}")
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
    if sys.argv[1] == "--wine-faults":
        show_wine_faults(list(ElementTree.parse(sys.argv[2]).iter("testcase")))
        sys.exit(0)
    if sys.argv[1] == "--unexpected":
        sys.exit(unexpected(sys.argv[2], sys.argv[3], set(sys.argv[4:])))
    sys.exit(summary(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 0))
