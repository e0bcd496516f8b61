#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Stands in for the program in the update's audit of the inputs that the
# cases and the docs' examples give it: where standard input is a file or a
# pipe of at most a megabyte, says on standard error whether it answers
# every question, that is whether RECORD_ECHO_AUDIT_QUESTIONS more answers
# after it would change the report (they do only where the input runs out
# before the last question), then runs the program on that input.
# Usage: answers_audit.sh PROGRAM [ARGUMENT...]   (or LAUNCHER PROGRAM ...)
set -u
most_bytes=1048576
# A number, a word and a decimal number at once: an answer to any question.
answer=424242
if [ -p /dev/stdin ] || [ -f /dev/stdin ]; then
  input=$PWD/.answers-audit.$$
  # Where the input cannot be kept (a file size limit), nothing is said.
  if head -c $((most_bytes + 1)) >"$input" 2>/dev/null && [ "$(wc -c <"$input")" -le "$most_bytes" ]; then
    as_given=$("$@" <"$input" 2>/dev/null | od -c)
    answered=$({ cat "$input"; printf '\n'; i=0; while [ "$i" -lt "$RECORD_ECHO_AUDIT_QUESTIONS" ]; do
      echo "$answer"; i=$((i + 1)); done; } | "$@" 2>/dev/null | od -c)
    [ "$as_given" = "$answered" ] || echo "answers-audit: this input does not answer every question" >&2
  fi
  status=0
  "$@" <"$input" || status=$?
  rm -f "$input"
  exit "$status"
fi
exec "$@"
