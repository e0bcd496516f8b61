#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# For a case whose inputs leave a rest (for the next command to read, or a
# read's remnant): the number of questions its inputs were written for,
# said once. A question added later would take that rest, so when the
# program asks another number of questions (RECORD_ECHO_QUESTIONS, the
# lines of tests/fixtures/canonical-answers) the premise is gone, and the
# update names each of the case's inputs (tests/cases.py).
# Usage: inputs-answer N questions
if [ "$#" -ne 2 ] || [ "$2" != questions ]; then
  echo "usage: inputs-answer N questions" >&2
  exit 2
fi
[ "$1" = "$RECORD_ECHO_QUESTIONS" ] && exit 0
echo "premise gone: its inputs were written for $1 questions, and the program asks $RECORD_ECHO_QUESTIONS"
exit 1
