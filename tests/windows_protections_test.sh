#!/bin/sh
# SPDX-License-Identifier: MIT
# The Windows program asks Windows for high-entropy ASLR (loaded anywhere in
# the 64-bit address space) and DEP (no data executed), in its PE header's
# DllCharacteristics, as mingw-w64's linker writes them by default.
# Usage: windows_protections_test.sh PROGRAM.exe [OBJDUMP]
set -eu
objdump=${2:-x86_64-w64-mingw32-objdump}
header=$("$objdump" -p "$1") || { echo "$objdump could not read $1" >&2; exit 1; }
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  printf '%s\n' "$header" | grep -qw "$flag" || { echo "$1: its header lacks $flag" >&2; exit 1; }
done
echo "$1: high-entropy ASLR and DEP"
