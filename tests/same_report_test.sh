#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# One report for one input, on every platform: the Windows program under
# Wine writes what the Linux program writes, byte for byte, with the same
# exit status, for every input of the fuzz corpus. (Every case's input is
# checked so by the cases themselves, which run under Wine against what the
# Linux program writes.) A difference names its input.
# Usage: same_report_test.sh LINUX_PROGRAM WINE WINDOWS_PROGRAM CORPUS_FOLDER
#        (WINEPREFIX set, its wineserver running)
set -euo pipefail
linux=$1 wine=$2 windows=$3 corpus=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# What a difference shows of the two reports.
shown_lines=20

# run_windows INPUT: the Windows program's report in $scratch/windows, its
# status in $windows_status. A run that failed having written nothing is
# Wine's own fault (the program never fails without a line of its own), run
# once more and said so ("wine-fault: ", which the README's test command
# gathers).
run_windows() {
  windows_status=0
  "$wine" "$windows" <"$1" >"$scratch/windows" 2>"$scratch/windows-errors" || windows_status=$?
  if [ "$windows_status" -ne 0 ] && [ ! -s "$scratch/windows" ] && ! grep -q '^record-echo: ' "$scratch/windows-errors"; then
    echo "wine-fault: $2: Wine ended with status $windows_status having written nothing; run once more"
    windows_status=0
    "$wine" "$windows" <"$1" >"$scratch/windows" 2>"$scratch/windows-errors" || windows_status=$?
  fi
}

inputs=0 differing=0
for input in "$corpus"/*; do
  name=tests/fuzz/corpus/$(basename "$input")
  inputs=$((inputs + 1))
  linux_status=0
  "$linux" <"$input" >"$scratch/linux" 2>/dev/null || linux_status=$?
  run_windows "$input" "$name"
  if [ "$linux_status" -ne "$windows_status" ] || ! cmp -s "$scratch/linux" "$scratch/windows"; then
    differing=$((differing + 1))
    echo "$name: the Windows program's report differs from the Linux program's" \
      "(-: Linux, status $linux_status; +: Windows, status $windows_status; cat -A's notation):"
    diff <(cat -A "$scratch/linux") <(cat -A "$scratch/windows") | head -n "$shown_lines" || true
  fi
done
[ "$inputs" -gt 0 ] || { echo "no input in $corpus"; exit 1; }
if [ "$differing" -gt 0 ]; then
  echo "$differing of $inputs inputs give another report on Windows: where the C libraries differ, the program must decide (src/writer.cpp, src/conversions.cpp)"
  exit 1
fi
echo "ok: the same report on Windows as on Linux for each of the $inputs inputs of $corpus"
