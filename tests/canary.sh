#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The canary: the program, given the canonical answers, writes what
# tests/cases/canonical.t expects and exits with status 0, within seconds.
# Every test that runs the program needs it (a ctest fixture), so a broken
# program fails here, once, with the difference shown, instead of in every
# test at its own deadline.
# Usage: canary.sh PROGRAM [LAUNCHER]   (RECORD_ECHO_BUILD_DIR: the build folder its message names;
#        RECORD_ECHO_DIALOGUE_SOURCE: the files that write PROGRAM's dialogue, if not the program's own)
set -euo pipefail
program=$1 launcher=${2:-}
here=$(dirname "$0")
dialogue_source="src/dialogue.h (its texts) and src/dialogue.cpp (its steps)"
source=${RECORD_ECHO_DIALOGUE_SOURCE:-$dialogue_source}
# A run takes milliseconds; qemu and Wine take a second or two to start.
deadline_seconds=10
[ -z "$launcher" ] || deadline_seconds=30
# cases.py ends a case at its deadline and shows where it stood; timeout(1)
# is there for cases.py itself.
backstop_seconds=$((deadline_seconds + 10))

status=0
shown=$(RECORD_ECHO_LAUNCHER=$launcher RECORD_ECHO_COMMAND='' timeout "$backstop_seconds" \
  "${PYTHON3:-python3}" "$here/cases.py" --deadline "$deadline_seconds" "$program" "$here/cases/canonical.t" 2>&1) ||
  status=$?
case $status in
  0) echo "canary: $program writes what tests/cases/canonical.t expects"; exit 0 ;;
  77) echo "$shown"; exit 77 ;;
esac
{
  if [ "$status" -eq 124 ]; then
    echo "canary: tests/cases.py had not ended ${backstop_seconds} s after it was started on $program; it was ended."
  else
    echo "canary: $program, given the canonical answers, does not do what tests/cases/canonical.t expects:"
  fi
  echo "$shown"
  echo
  echo "The program's dialogue is written by $source."
  echo "Mend the program, or, if the dialogue is meant to change, run the update block of"
  echo "docs/contributing.md and read its diff."
  if [ "$source" = "$dialogue_source" ]; then
    echo "The tests that run the program were not run. To run them anyway and see every failure:"
    echo "  ctest --test-dir ${RECORD_ECHO_BUILD_DIR:-BUILD_FOLDER} --no-tests=error -FA '.*'"
  fi
} >&2
exit 1
