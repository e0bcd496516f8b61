#!/bin/sh
# SPDX-License-Identifier: MIT
# A static-pie program: position-independent (ELF type DYN), so its addresses
# are randomised, and with no dynamic loader (no INTERP), so it needs no C
# library on the machine. A plain -static program (type EXEC) has no loader
# either; a PIE linked against a shared C library has one.
# Usage: static_pie.sh PROGRAM
set -eu
program=$1
headers=$(readelf -hlW "$program") || { echo "readelf could not read $program" >&2; exit 1; }
if printf '%s\n' "$headers" | grep -q INTERP; then
  echo "$program is not static: it names a dynamic loader" >&2
  exit 1
fi
if ! printf '%s\n' "$headers" | grep -qE 'Type: +DYN'; then
  echo "$program is not position-independent (ELF type $(printf '%s\n' "$headers" | sed -n 's/ *Type: *//p'))" >&2
  exit 1
fi
echo "$program: static-pie"
