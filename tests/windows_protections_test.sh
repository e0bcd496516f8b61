#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# What the README says the Windows program is protected by, read from the
# program, stripped or not:
#   high-entropy ASLR (loaded anywhere in the 64-bit address space) and DEP
#   (no data executed): its PE header's DllCharacteristics, as mingw-w64's
#   linker writes them by default;
#   the stack protector: mingw-w64's libssp is linked in (it seeds its guard
#   with ADVAPI32.dll's CryptGenRandom, and holds its "stack smashing
#   detected" message), and functions check their canary: GCC's check on
#   x86-64 takes the guard from the saved copy through the guard's pointer
#   and branches to the failure if anything is left (sub (%reg),%reg; jne).
#   libssp alone does not tell: the fortified calls bring it in too.
# Usage: windows_protections_test.sh PROGRAM.exe [OBJDUMP]
set -eu
objdump=${2:-x86_64-w64-mingw32-objdump}
fail() { echo "$1: $2" >&2; exit 1; }
header=$("$objdump" -p "$1") || fail "$1" "$objdump could not read it"
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  printf '%s\n' "$header" | grep -qw "$flag" || fail "$1" "its header lacks $flag"
done
printf '%s\n' "$header" | awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  dll == "advapi32.dll" && NF == 3 && $3 == "CryptGenRandom" { found = 1 }
  END { exit !found }' || fail "$1" "imports no CryptGenRandom from ADVAPI32.dll: no libssp, no stack protector"
grep -q 'stack smashing detected' "$1" || fail "$1" "holds no libssp message: no stack protector"
checks=$("$objdump" -d "$1" | awk '
  prior ~ /\tsub +\(%r[a-z0-9]+\),%r[a-z0-9]+ *$/ && /\tjne / { n++ }
  { prior = $0 }
  END { print n + 0 }')
[ "$checks" -gt 0 ] || fail "$1" "no function checks a stack canary: built without the stack protector"
echo "$1: high-entropy ASLR, DEP, and the stack protector ($checks canary checks)"
