#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The transcript's one parser (tests/transcript.awk) on a copy of
# tests/fixtures/dialogue.txt with one fault put in: it must refuse it,
# naming what is wrong and where; and a last line without its line feed reads
# as it does with one.
# Usage: transcript_test.sh CASE (the cases are below)
set -euo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/dialogue.txt
cp "$tests/fixtures/dialogue.txt" "$copy"
parse() { LC_ALL=C awk -f "$tests/transcript.awk" -v mode="$1" "$copy"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# refused PATTERN: the parser fails on the copy, with a message that matches.
refused() {
  local status=0
  parse check >"$scratch/out" 2>&1 || status=$?
  cat "$scratch/out"
  [ "$status" -ne 0 ] || fail "the parser took the faulty transcript"
  grep -qE "$1" "$scratch/out" || fail "the message does not match: $1"
}

case $1 in
  # The faults go into the first 'say' line, whatever the dialogue says.
  unterminated-line)
    at=$(grep -n -m 1 '^say | .*\$$' "$copy" | cut -d: -f1)
    sed -i "${at}s/\\\$\$//" "$copy"
    refused "dialogue.txt:$at: expected 'KIND \[NAME\] \| TEXT\\\$'"
    ;;
  unknown-kind)
    at=$(grep -n -m 1 '^say | ' "$copy" | cut -d: -f1)
    sed -i "${at}s/^say /tell /" "$copy"
    refused "dialogue.txt:$at: expected 'say'"
    ;;
  unanswered-prompt)
    sed -i '/^answer name /d' "$copy"
    refused "'name' is asked, but no 'answer name' gives it"
    ;;
  value-without-missing)
    sed -i '/^missing avg_6 /d' "$copy"
    refused "\{avg_6\} has no 'missing avg_6' value"
    ;;
  last-line-unended)
    expected=$(parse report)
    # The copy ends with a line of the transcript, its line feed taken off.
    sed -i '/^[ \t]*\(#\|$\)/d' "$copy"
    printf '%s' "$(cat "$copy")" >"$copy.unended" && mv "$copy.unended" "$copy"
    [ -n "$(tail -c 1 "$copy")" ] || fail "the copy still ends with a line feed"
    [ "$(parse report)" = "$expected" ] || fail "a last line without its line feed reads otherwise"
    ;;
  *)
    fail "no case $1"
    ;;
esac
echo "ok: $1"
