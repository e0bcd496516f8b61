#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Sourced by the project's scripts: reads packaging/targets (the release
# targets) and tools/packages (the tools and their packages) strictly, so that
# a column added, dropped or misspelt fails loudly instead of shifting the rest.
project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
targets_file=$project_root/packaging/targets
packages_file=$project_root/tools/packages

# read_table FILE COLUMN...: the rows of a "|"-separated table whose header
# names exactly these columns, one row a line, fields separated by tabs and
# trimmed. Comments (#) and blank lines are skipped.
read_table() {
  local file=$1
  shift
  awk -F '|' -v expected="$*" -v file="$file" '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    /^[ \t]*(#|$)/ { next }
    {
      row = ""
      for (i = 1; i <= NF; i++) row = row (i > 1 ? "\t" : "") trim($i)
      if (!header_seen) {
        header_seen = 1
        header = row
        gsub(/\t/, " ", header)
        if (header != expected) {
          printf "%s:%d: the header is \"%s\"; expected the columns \"%s\"\n", file, NR, header, expected > "/dev/stderr"
          failed = 1; exit 1
        }
        columns = NF
        next
      }
      if (NF != columns) {
        printf "%s:%d: %d fields where the header has %d\n", file, NR, NF, columns > "/dev/stderr"
        failed = 1; exit 1
      }
      for (i = 1; i <= NF; i++) if (trim($i) == "") {
        printf "%s:%d: field %d is empty (write - for none)\n", file, NR, i > "/dev/stderr"
        failed = 1; exit 1
      }
      print row
    }
    END { if (!failed && !header_seen) { printf "%s: no header\n", file > "/dev/stderr"; exit 1 } }
  ' "$file"
}

# The columns of packaging/targets, in order: the only place they are listed.
target_columns=(target kind processor prefix musl emulator platform)
# The targets' rows, their fields in the order of target_columns.
targets() { read_table "$targets_file" "${target_columns[@]}"; }
# The manifest's rows: tool, package, needed by.
packages() { read_table "$packages_file" tool package needed by; }

# The names of the targets, and of those of some kinds (deb, tarball, zip).
target_names() {
  local rows
  rows=$(targets) || return 1
  cut -f 1 <<<"$rows"
}
targets_of_kind() { # kind...
  local rows
  rows=$(targets) || return 1
  awk -F '\t' -v kinds=" $* " 'index(kinds, " " $2 " ") { print $1 }' <<<"$rows"
}

# target_row TARGET: a target's row; fails for an unknown target.
target_row() {
  local rows
  rows=$(targets) || return 1
  awk -F '\t' -v target="$1" '$1 == target { print; found = 1 } END { exit !found }' <<<"$rows" ||
    { echo "targets: no target $1 in $targets_file (known: $(target_names | tr '\n' ' '))" >&2; return 1; }
}

# target_field TARGET COLUMN: one field of a target's row.
target_field() {
  local row column=0 i
  for i in "${!target_columns[@]}"; do [ "${target_columns[i]}" != "$2" ] || column=$((i + 1)); done
  [ "$column" -gt 0 ] || { echo "targets: no column $2 (known: ${target_columns[*]})" >&2; return 1; }
  row=$(target_row "$1") || return 1
  cut -f "$column" <<<"$row"
}

# target_tools TARGET build|check: the tools that making its file, or running
# its program here, needs.
target_tools() {
  local target=$1 kind prefix musl emulator
  kind=$(target_field "$target" kind) && prefix=$(target_field "$target" prefix) &&
    musl=$(target_field "$target" musl) && emulator=$(target_field "$target" emulator) || return 1
  [ "$prefix" = - ] && prefix=
  case $2 in
    build)
      echo "${prefix}g++" "${prefix}strip"
      [ "$musl" = - ] || echo "/usr/lib/$musl/libc.a"
      # A cross-built package: dpkg-shlibdeps reads its program with the
      # target's objdump and finds the target's C library.
      if [ "$kind" = deb ] && [ -n "$prefix" ]; then echo "${prefix}objdump" "/lib/${prefix%-}/libc.so.6"; fi
      ;;
    check)
      [ "$emulator" = - ] || echo "$emulator"
      [ "$kind" != zip ] || echo "${prefix}objdump"
      ;;
  esac
}

# What each kind of target makes, the one place that says it:
#   target_stem TARGET VERSION      its file's name without the extension, which
#                                   is also the folder an archive unpacks to
#   target_file TARGET VERSION      the file's name
#   target_program TARGET VERSION   the program's path in the file, unpacked
target_stem() {
  local kind
  kind=$(target_field "$1" kind) || return 1
  case $kind in
    deb) echo "record-echo_$2_$1" ;;
    tarball | zip) echo "record-echo-$2-$1" ;;
    *) echo "targets: $1 is of kind '$kind'; known: deb, tarball, zip" >&2; return 1 ;;
  esac
}
target_file() {
  local kind stem
  kind=$(target_field "$1" kind) && stem=$(target_stem "$1" "$2") || return 1
  case $kind in
    deb) echo "$stem.deb" ;;
    tarball) echo "$stem.tar.gz" ;;
    zip) echo "$stem.zip" ;;
  esac
}
target_program() {
  local kind stem
  kind=$(target_field "$1" kind) && stem=$(target_stem "$1" "$2") || return 1
  case $kind in
    deb) echo usr/bin/record-echo ;;
    tarball) echo "$stem/record-echo" ;;
    zip) echo "$stem/record-echo.exe" ;;
  esac
}

# A text file as the zip's readers want it: each line ended by CR LF.
with_crlf() { sed 's/$/\r/' "$@"; }

# Run as a command: one target's fields, COLUMN=VALUE a line, for cmake/target.cmake.
#   bash tools/targets.sh fields TARGET
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  if [ $# -ne 2 ] || [ "$1" != fields ]; then echo "usage: bash tools/targets.sh fields TARGET" >&2; exit 2; fi
  row=$(target_row "$2")
  IFS=$'\t' read -r -a values <<<"$row"
  for i in "${!target_columns[@]}"; do printf '%s=%s\n' "${target_columns[i]}" "${values[i]}"; done
fi
