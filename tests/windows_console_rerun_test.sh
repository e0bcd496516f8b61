#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# tests/windows_console_test.sh's one more run, against a stand-in "wine"
# that counts its runs and fails, writing on standard error what it is given: a case whose Wine ended having written
# nothing to the terminal is run once more, said as Wine's fault, and fails
# when it fails again; one whose "wine" wrote something, or that failed
# otherwise, is run once.
# Usage: windows_console_rerun_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v tmux >/dev/null || { echo "no tmux here: the console's cases are not run"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$scratch/out" >&2; exit 1; }
# shellcheck disable=SC2016 # expanded by the stand-in when it runs
printf '#!/bin/sh\necho run >>"%s/runs"\nprintf "%%s" "$STAND_IN_WRITES" >&2\nexit 1\n' "$scratch" >"$scratch/wine"
chmod +x "$scratch/wine"
: >"$scratch/program.exe"
for case in ctrl-break pair-cut-by-a-read; do
  for writes in "" "a line of its own"; do
    rm -f "$scratch/runs"
    status=0
    STAND_IN_WRITES=$writes RECORD_ECHO_CTRL_EVENT=$scratch/unused \
      bash "$here/windows_console_test.sh" "$scratch/wine" "$scratch/program.exe" "$case" >"$scratch/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$case, its Wine failing ('$writes' written): status 0"
    runs=$(wc -l <"$scratch/runs")
    said=$(grep -c "^wine-fault: $case: Wine ended having written nothing to the terminal; run once more$" "$scratch/out" || true)
    expected="1 0" how="its Wine writing"
    [ -n "$writes" ] || expected="2 1" how="Wine ending silently"
    [ "$runs $said" = "$expected" ] || fail "$case, $how: $runs runs and $said said, not $expected"
  done
done
echo "ok: windows console's one more run"
