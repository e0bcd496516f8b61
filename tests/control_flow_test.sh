#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Built with -fcf-protection=full, each of the program's own functions starts
# with endbr64, the mark an indirect branch must land on. hardening-check's
# control-flow line cannot say so: it looks for the IBT property note, which
# the linker keeps only when every object linked in carries it, and Debian
# 12's C start-up files do not. Forcing the note (-z ibt) would claim for the
# start-up code what it has not earned, so the functions are read instead.
# Usage: control_flow_test.sh PROGRAM (unstripped, x86-64)
set -eu
program=$1
# The program's own functions that another object could call by address:
# main and the global ones of its namespace. A local function whose address
# never escapes is only ever called directly, and needs no mark.
functions=$(nm --defined-only -C "$program" | awk '$2 == "T" { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
  grep -E '^main$|^record_echo::' || true)
[ -n "$functions" ] || { echo "$program: no function of the program's own found (stripped?)" >&2; exit 1; }
unmarked=$(objdump -d --no-show-raw-insn -C "$program" | awk '
  /^[0-9a-f]+ <.*>:$/ { name = $0; sub(/^[0-9a-f]+ </, "", name); sub(/>:$/, "", name); first = 1; next }
  first && /^ +[0-9a-f]+:/ { first = 0; if ($2 != "endbr64") print name }' | sort -u)
missing=$(printf '%s\n' "$functions" | while IFS= read -r function; do
  printf '%s\n' "$unmarked" | grep -qxF "$function" && printf '%s\n' "$function"
done || true)
if [ -n "$missing" ]; then
  echo "$program: these functions do not start with endbr64:" >&2
  printf '%s\n' "$missing" >&2
  exit 1
fi
echo "$program: all $(printf '%s\n' "$functions" | wc -l) of its own functions start with endbr64"
