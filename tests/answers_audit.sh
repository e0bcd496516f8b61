#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Stands in for the program in the update's audit of the inputs that the
# cases and the docs' examples give it: where standard input is a file or a
# pipe of at most a megabyte, says (below) that it audited it;
# whether it answers every question, that is whether an answer for each
# line of RECORD_ECHO_AUDIT_ANSWERS (the canonical answers, one a question)
# after it would change the report (they do only where the input runs out
# before the last question); and whether it leaves a rest that is not white
# space, which a question added later would take (what the program leaves
# of a file is what the next command reads), unless the input begins with
# the canonical answers, which answer every question however many there
# are. Then runs the program on that input.
# Usage: answers_audit.sh PROGRAM [ARGUMENT...]   (or LAUNCHER PROGRAM ...)
set -u
# Where it says so: standard error, or the descriptor RECORD_ECHO_AUDIT_FD,
# which a case's run keeps out of the case's own redirections.
notes=${RECORD_ECHO_AUDIT_FD:-2}
most_bytes=1048576
# A number, a word and a decimal number at once: an answer to any question.
answer=424242
if [ -p /dev/stdin ] || [ -f /dev/stdin ]; then
  input=$PWD/.answers-audit.$$
  # Where the input cannot be kept (a file size limit), nothing is said.
  if head -c $((most_bytes + 1)) >"$input" 2>/dev/null && [ "$(wc -c <"$input")" -le "$most_bytes" ]; then
    as_given=$("$@" <"$input" 2>/dev/null | od -c)
    answered=$({ cat "$input"; printf '\n'; sed "s/.*/$answer/" "$RECORD_ECHO_AUDIT_ANSWERS"; } |
      "$@" 2>/dev/null | od -c)
    echo "answers-audit: audited" >&"$notes"
    [ "$as_given" = "$answered" ] || echo "answers-audit: this input does not answer every question" >&"$notes"
    rest=$PWD/.answers-audit-rest.$$
    { "$@" >/dev/null 2>&1; cat >"$rest"; } <"$input"
    # Its first bytes, each run of white space one space, as od shows them,
    # for the message: enough to find it.
    head -c "$(wc -c <"$RECORD_ECHO_AUDIT_ANSWERS")" "$input" | cmp -s - "$RECORD_ECHO_AUDIT_ANSWERS" ||
      [ -z "$(tr -d ' \t\n\v\f\r' <"$rest" | head -c 1)" ] ||
      printf 'answers-audit: this input leaves a rest:%s\n' \
        "$(tr -s ' \t\n\v\f\r' ' ' <"$rest" | head -c 24 | od -An -c | tr -s ' \n' ' ')" >&"$notes"
    rm -f "$rest"
  fi
  status=0
  "$@" <"$input" || status=$?
  rm -f "$input"
  exit "$status"
fi
exec "$@"
