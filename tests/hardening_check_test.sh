#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Debian's hardening-check (devscripts) on a Debian package's program: every
# line it can pass says yes. Two lines are read differently:
# - stack clash: "unknown" where no function has a frame large enough to need
#   probes, which is so for this program;
# - control flow: it looks for the IBT property note, which Debian 12's start-up
#   files keep out of every program; tests/control_flow_test.sh checks the
#   program's own functions instead.
# Usage: hardening_check_test.sh PROGRAM
set -eu
# It exits 1 for the control-flow line alone: the lines below decide.
report=$(hardening-check "$1") || true
printf '%s\n' "$report"
for line in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
            'Read-only relocations' 'Immediate binding'; do
  printf '%s\n' "$report" | grep -q "^ $line: yes" || { echo "$1: hardening-check does not say yes to: $line" >&2; exit 1; }
done
printf '%s\n' "$report" | grep -qE '^ Stack clash protection: (yes|unknown)' ||
  { echo "$1: hardening-check finds no stack clash protection" >&2; exit 1; }
