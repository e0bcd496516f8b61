#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The canary: the program, given the canonical answers, writes what
# tests/cases/canonical.t expects and exits with status 0, within seconds.
# Every test that runs the program needs it (a ctest fixture), so a broken
# program fails here, once, with the difference shown, instead of in every
# test at its own deadline.
# Usage: canary.sh PROGRAM [LAUNCHER]   (RECORD_ECHO_BUILD_DIR: the build folder its message names;
#        RECORD_ECHO_DIALOGUE_SOURCE: the file that writes PROGRAM's dialogue, if not src/dialogue.cpp)
set -euo pipefail
program=$1 launcher=${2:-}
here=$(dirname "$0")
dialogue_source=src/dialogue.cpp
source=${RECORD_ECHO_DIALOGUE_SOURCE:-$dialogue_source}
# A run takes milliseconds; qemu and Wine take seconds to start.
deadline_seconds=10
[ -z "$launcher" ] || deadline_seconds=60

status=0
shown=$(RECORD_ECHO_LAUNCHER=$launcher RECORD_ECHO_COMMAND='' \
  timeout "$deadline_seconds" "${PYTHON3:-python3}" "$here/cases.py" "$program" "$here/cases/canonical.t" 2>&1) ||
  status=$?
case $status in
  0) echo "canary: $program writes what tests/cases/canonical.t expects"; exit 0 ;;
  77) echo "$shown"; exit 77 ;;
esac
{
  if [ "$status" -eq 124 ]; then
    echo "canary: $program had not ended ${deadline_seconds} s after it was given the canonical answers; it was ended."
  else
    echo "canary: $program, given the canonical answers, does not do what tests/cases/canonical.t expects:"
    echo "$shown"
  fi
  echo
  echo "The program's dialogue is written by $source. Mend the program, or, if the dialogue is meant"
  echo "to change, run the update block of docs/contributing.md and read its diff."
  if [ "$source" = "$dialogue_source" ]; then
    echo "The tests that run the program were not run. To run them anyway and see every failure:"
    echo "  ctest --test-dir ${RECORD_ECHO_BUILD_DIR:-BUILD_FOLDER} -FA '.*'"
  fi
} >&2
exit 1
