#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Every ctest command that the README and docs/ give to run tests, in a
# fenced block or a `code span`, fails when it selects no test
# (--no-tests=error): a pattern that matches nothing would otherwise pass
# having run nothing. A command that only lists (-N, --show-only,
# --print-labels) runs none, and needs no such option.
# Usage: documented_commands_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
found=$(awk '
  /^ *```/ { fenced = !fenced; next }
  {
    line = $0
    if (!fenced) {
      # Only the code spans of a line of prose.
      spans = ""
      while (match(line, /`[^`]+`/)) { spans = spans " " substr(line, RSTART + 1, RLENGTH - 2) " ;"; line = substr(line, RSTART + RLENGTH) }
      line = spans
    }
    # Each command of the line: a ctest that runs tests.
    n = split(line, commands, /(&&|;|\|)/)
    for (i = 1; i <= n; i++) {
      command = commands[i]
      if (command !~ /(^|[ (])ctest( |$)/) continue
      if (command ~ / (-N|--show-only[=a-z0-9-]*|--print-labels)( |$)/) continue
      if (command !~ /--no-tests=error/) print FILENAME ":" FNR ": " command
    }
  }' README.md docs/*.md)
if [ -n "$found" ]; then
  echo "$found"
  echo "each ctest command above runs tests, but would pass having run none: give it --no-tests=error"
  exit 1
fi
echo "ok: every documented ctest command that runs tests fails on a pattern that selects none"
