#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# tests/windows_console_test.sh's one more run, against a stand-in "wine"
# that counts the runs that fail, writing what it is given on standard
# error (or, after "out:", on standard output): at the terminal, or, having answered there as the program does,
# through the pipe that the file case is compared with. A case whose Wine
# ended having written nothing is run once more, said as Wine's fault, and
# fails when it fails again; one whose "wine" wrote something is run once.
# Usage: windows_console_rerun_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v tmux >/dev/null || { echo "no tmux here: the console's cases are not run"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$scratch/out" >&2; exit 1; }
# shellcheck disable=SC2016 # expanded by the stand-in when it runs
printf '%s\n' '#!/bin/sh' \
  'if [ -t 0 ] && [ "$STAND_IN_FAILS" = pipe ]; then printf "prompt"; stty -icanon; read -r _; exit 0; fi' \
  "echo run >>'$scratch/runs'" \
  'case $STAND_IN_WRITES in out:*) printf "%s" "${STAND_IN_WRITES#out:}" ;; *) printf "%s" "$STAND_IN_WRITES" >&2 ;; esac' \
  'exit 1' >"$scratch/wine"
chmod +x "$scratch/wine"
: >"$scratch/program.exe"
# Each row: the case, where its "wine" fails, what it writes there ("-"
# for nothing), and how many runs fail and how many are said as Wine's.
while read -r case fails writes expected; do
  [ "$writes" != - ] || writes=''
  rm -f "$scratch/runs"
  status=0
  STAND_IN_FAILS=$fails STAND_IN_WRITES=$writes RECORD_ECHO_CTRL_EVENT=$scratch/unused \
    bash "$here/windows_console_test.sh" "$scratch/wine" "$scratch/program.exe" "$case" >"$scratch/out" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "$case, its Wine failing at the $fails ('$writes' written): status 0"
  runs=$(wc -l <"$scratch/runs")
  said=$(grep -c "^wine-fault: $case: Wine ended having written nothing; run once more$" "$scratch/out" || true)
  [ "$runs,$said" = "$expected" ] ||
    fail "$case, its Wine failing at the $fails ('$writes' written): $runs runs and $said said, not $expected"
done <<'ROWS'
ctrl-break         terminal -          2,1
ctrl-break         terminal a-line     1,0
pair-cut-by-a-read terminal -          2,1
pair-cut-by-a-read terminal a-line     1,0
pair-cut-by-a-read pipe     -          2,1
pair-cut-by-a-read pipe     a-line     1,0
pair-cut-by-a-read pipe     out:report 1,0
ROWS
echo "ok: windows console's one more run"
