#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# tests/skips.py, which ends the README's test command: from a JUnit report
# of ctest's shape, the verdict with its counts and each reason for a skip
# once (a script's last line; the line after GoogleTest's "Skipped"), ctest's
# status kept, and Wine's own faults that a test passed by running once
# more; and the skips that no expected label covers.
# Usage: skips_test.sh
set -euo pipefail
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v python3 >/dev/null || { echo "no python3 here (bash tools/require-tools.sh test installs it)"; exit 77; }
cat >"$scratch/junit.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="Linux-c++" tests="6" failures="1" disabled="0" skipped="4">
	<testcase name="terminal.canonical" classname="terminal.canonical" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>no tmux here: the terminal is not tested
</system-out>
	</testcase>
	<testcase name="Faults.FullOutput" classname="Faults.FullOutput" time="0.02" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>[ RUN      ] Faults.FullOutput
faults_test.cpp:40: Skipped
no /dev/full here
[  SKIPPED ] Faults.FullOutput (0 ms)
</system-out>
	</testcase>
	<testcase name="terminal.ctrl-c" classname="terminal.ctrl-c" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>no tmux here: the terminal is not tested
</system-out>
	</testcase>
	<testcase name="canary" classname="canary" time="0.2" status="run">
		<system-out>canary: writes the canonical report
wine-fault: tests/cases/names.t:5: Wine's loader failed an assertion; the case passed when run once more</system-out>
	</testcase>
	<testcase name="windows.canary" classname="windows.canary" time="0.2" status="fail">
		<failure message=""/>
		<system-out>canary: the program wrote nothing</system-out>
	</testcase>
	<testcase name="windows.end_to_end" classname="windows.end_to_end" time="0" status="notrun">
		<skipped message="Fixture dependency failed"/>
		<system-out>Failed test dependencies: windows.canary</system-out>
	</testcase>
</testsuite>
XML
status=0
python3 "$here/skips.py" "$scratch/junit.xml" 8 >"$scratch/out" || status=$?
[ "$status" -eq 8 ] || fail "exited $status, not ctest's 8"
# What the failed test wrote; each reason once, the commonest first; a test
# not run for a failed fixture is no skip.
printf '%s\n' "---- windows.canary wrote:" "canary: the program wrote nothing" "Skipped, and why:" "  2 tests: no tmux here: the terminal is not tested" \
  "  1 test: no /dev/full here" "Failed: windows.canary" "Not run: windows.end_to_end" \
  "Wine's own faults, not the program's, each passed when run once more:" \
  "  canary: tests/cases/names.t:5: Wine's loader failed an assertion; the case passed when run once more" \
  "Verdict: FAILED: 1 passed, 1 failed, 1 not run, 3 skipped (1 fault of Wine's own, above), of 6 tests" |
  diff - "$scratch/out" || fail "the summary differs (<: expected)"
python3 "$here/skips.py" "$scratch/junit.xml" 0 | tail -n 1 | grep -qx 'Verdict: FAILED: .*' ||
  fail "a run with a failed test was not called failed, whatever ctest's status"
# A fault that fails many tests shows the first few, each cut short.
{
  echo '<testsuite>'
  for test in 1 2 3 4 5; do
    printf '%s' "<testcase name=\"t$test\" status=\"fail\"><failure message=\"\"/><system-out>"
    seq -f "t$test line %g" 200
    echo '</system-out></testcase>'
  done
  echo '</testsuite>'
} >"$scratch/many.xml"
python3 "$here/skips.py" "$scratch/many.xml" 8 >"$scratch/out" || true
# A failed test that others needed comes first, however late it stands.
sed 's#</testsuite>#<testcase name="later" status="notrun"><skipped message="Fixture dependency failed"/><system-out>Failed test dependencies: t5</system-out></testcase></testsuite>#' \
  "$scratch/many.xml" >"$scratch/needed.xml"
python3 "$here/skips.py" "$scratch/needed.xml" 8 >"$scratch/needed.out" || true
[ "$(grep -m 1 '^---- ' "$scratch/needed.out")" = '---- t5 wrote:' ] ||
  { cat "$scratch/needed.out" >&2; fail "the failed test that others needed is not shown first"; }
for shown in "---- t3 wrote:" "t3 line 80" "---- (120 more lines: ctest -R '^t3\$' --output-on-failure shows them all)" \
  "---- and 2 more failed tests, whose output ctest --output-on-failure shows"; do
  grep -qxF -- "$shown" "$scratch/out" || fail "the run of five failed tests does not show: $shown"
done
if grep -qE '^(t3 line 81|---- t4 wrote:)$' "$scratch/out"; then fail "more than the first 3 tests or 80 lines shown"; fi
cat >"$scratch/tests.json" <<'JSON'
{"tests": [{"name": "terminal.canonical", "properties": [{"name": "LABELS", "value": ["terminal"]}]},
           {"name": "terminal.ctrl-c", "properties": [{"name": "LABELS", "value": ["terminal"]}]},
           {"name": "windows.end_to_end", "properties": [{"name": "LABELS", "value": ["windows"]}]},
           {"name": "Faults.FullOutput", "properties": [{"name": "LABELS", "value": ["native"]}]},
           {"name": "canary", "properties": []}]}
JSON
status=0
unexpected=$(python3 "$here/skips.py" --unexpected "$scratch/junit.xml" "$scratch/tests.json" terminal) || status=$?
if [ "$status" -ne 1 ] || [ "$unexpected" != Faults.FullOutput ]; then
  fail "unexpected skips: '$unexpected', status $status"
fi
python3 "$here/skips.py" --unexpected "$scratch/junit.xml" "$scratch/tests.json" terminal native >/dev/null ||
  fail "skips with expected labels were taken for unexpected"
echo "ok: skips"
