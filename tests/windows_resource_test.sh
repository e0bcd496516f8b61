#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The Windows program carries a version resource naming it, its version and its
# licence: each key's UTF-16 string is followed by its expected value.
set -eu
exe=$1
version=$2
strings -a -el "$exe" >"${TMPDIR:-/tmp}/record-echo-resource.$$"
trap 'rm -f "${TMPDIR:-/tmp}/record-echo-resource.$$"' EXIT
status=0
while IFS='|' read -r key pattern; do
  if ! awk -v key="$key" -v pattern="$pattern" '
      found { if ($0 ~ pattern) ok = 1; exit }
      $0 == key { found = 1 }
      END { exit ok ? 0 : 1 }' "${TMPDIR:-/tmp}/record-echo-resource.$$"; then
    echo "version resource: $key is missing or not /$pattern/"
    status=1
  fi
done <<TABLE
FileDescription|^record-echo: .+
ProductName|^record-echo\$
ProductVersion|^$version\$
FileVersion|^$version\$
LegalCopyright|The record-echo authors
OriginalFilename|^record-echo\.exe\$
TABLE
[ "$status" -eq 0 ] && echo "version resource of $exe: complete"
exit "$status"
