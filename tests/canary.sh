#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The canary: the program, given the canonical answers, writes the
# transcript's report byte for byte and exits with status 0, within seconds.
# Every test that runs the program needs it (a ctest fixture), so a broken
# program fails here, once, with the difference shown, instead of in every
# test at its own deadline.
# Usage: canary.sh PROGRAM [LAUNCHER]   (RECORD_ECHO_BUILD_DIR: the build folder its message names;
#        RECORD_ECHO_DIALOGUE_SOURCE: the file that writes PROGRAM's dialogue, if not src/dialogue.cpp)
set -euo pipefail
# shellcheck source=transcript.sh
source "$(dirname "$0")/transcript.sh"
program=$1 launcher=${2:-}
dialogue_source=src/dialogue.cpp
source=${RECORD_ECHO_DIALOGUE_SOURCE:-$dialogue_source}
# A run takes milliseconds; qemu and Wine take seconds to start.
deadline_seconds=10
[ -z "$launcher" ] || deadline_seconds=60
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
transcript_input | timeout "$deadline_seconds" ${launcher:+"$launcher"} "$program" >"$scratch/written" 2>"$scratch/errors" ||
  status=$?
transcript_report >"$scratch/expected"
# A launcher may speak on standard error; the program itself never does here.
if [ "$status" -eq 0 ] && cmp -s "$scratch/expected" "$scratch/written" &&
   { [ -n "$launcher" ] || [ ! -s "$scratch/errors" ]; }; then
  echo "canary: $program writes the canonical report of tests/fixtures/dialogue.txt"
  exit 0
fi

{
  if [ "$status" -eq 124 ]; then
    echo "canary: $program had not ended ${deadline_seconds} s after it was given the canonical answers; it was ended."
  elif [ "$status" -ne 0 ]; then
    echo "canary: $program, given the canonical answers, ended with status $status."
  else
    echo "canary: $program, given the canonical answers, does not write the canonical report."
  fi
  echo
  echo "The transcript (tests/fixtures/dialogue.txt) expects (<), the program wrote (>); each line's end is shown as \$:"
  diff <(sed 's/$/$/' "$scratch/expected") <(sed 's/$/$/' "$scratch/written") || true
  if [ -s "$scratch/errors" ]; then
    echo "and on standard error:"
    cat "$scratch/errors"
  fi
  echo
  echo "The program's dialogue is written by $source; the transcript that every test reads is"
  echo "tests/fixtures/dialogue.txt. Mend the program, or, if the dialogue is meant to change, the transcript"
  echo "too (docs/architecture.md, 'Where to change what')."
  if [ "$source" = "$dialogue_source" ]; then
    echo "The tests that run the program were not run. To run them anyway and see every failure:"
    echo "  ctest --test-dir ${RECORD_ECHO_BUILD_DIR:-BUILD_FOLDER} -FA '.*'"
  fi
} >&2
exit 1
