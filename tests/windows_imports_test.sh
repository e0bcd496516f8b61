#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The Windows program needs no DLL beyond Windows' own: KERNEL32, msvcrt, and
# ADVAPI32, from which the stack protector's libssp (linked in, never as
# libssp-0.dll) seeds its guard. It takes no printf, scanf or strto* function from msvcrt.dll: its numbers
# are read and written by MinGW's own functions, linked in, so their digits do
# not depend on the msvcrt.dll of a given Windows. MinGW's start-up library
# imports fprintf and vfprintf for its own fatal start-up messages (a failed
# relocation, a maths error), which never write the program's output.
# Usage: windows_imports_test.sh PROGRAM.exe [OBJDUMP]
set -eu
objdump=${2:-x86_64-w64-mingw32-objdump}
table=$("$objdump" -p "$1") || { echo "$objdump could not read $1" >&2; exit 1; }
dlls=$(printf '%s\n' "$table" | sed -n 's/^\tDLL Name: //p')
if [ -z "$dlls" ] || printf '%s\n' "$dlls" | grep -viE '^(advapi32|kernel32|msvcrt)\.dll$'; then
  echo "$1 needs a DLL beyond ADVAPI32, KERNEL32 and msvcrt (imports: ${dlls:-none read})" >&2
  exit 1
fi
msvcrt=$(printf '%s\n' "$table" | awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  dll == "msvcrt.dll" && NF == 3 && $1 ~ /^[0-9a-f]+$/ { print $3 }')
[ -n "$msvcrt" ] || { echo "no function imported from msvcrt.dll was read from $1" >&2; exit 1; }
formatting=$(printf '%s\n' "$msvcrt" | grep -E 'printf|scanf|^_?strto|^_?ato[fil]|^_?wcsto|ecvt|fcvt|gcvt' |
  grep -vxE 'fprintf|vfprintf' || true)
if [ -n "$formatting" ]; then
  echo "$1 formats or reads numbers with msvcrt.dll's:" "$(echo "$formatting" | tr '\n' ' ')" >&2
  exit 1
fi
echo "msvcrt.dll imports:" "$(echo "$msvcrt" | tr '\n' ' ')"
