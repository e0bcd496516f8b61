#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# For a case: what a case's point rests on, checked where it stands. Runs
# COMMAND; silent if it succeeds, else says "premise gone: WHAT", which
# tests/cases.py fails on, naming the case and its line, and never rewrites.
# Usage: premise WHAT COMMAND [ARGUMENT...]
what=$1
shift
"$@" >/dev/null 2>&1 && exit 0
echo "premise gone: $what"
exit 1
