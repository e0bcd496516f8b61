#!/bin/sh
# SPDX-License-Identifier: MIT
# The program calls at least one of glibc's checked functions (__*_chk): the
# proof that fortification reached a call, not only the compiler's flags.
# Usage: fortified_calls.sh PROGRAM
set -eu
symbols=$(readelf --dyn-syms --wide "$1") || { echo "readelf could not read $1" >&2; exit 1; }
checked=$(printf '%s\n' "$symbols" | awk '$8 ~ /^__.*_chk(@|$)/ { print $8 }')
if [ -z "$checked" ]; then
  echo "$1 calls no fortified (__*_chk) function" >&2
  exit 1
fi
printf 'fortified calls: %s\n' "$(printf '%s\n' "$checked" | tr '\n' ' ')"
