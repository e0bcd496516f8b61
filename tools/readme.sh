#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Sourced: readme_block NAME [DOCUMENT] prints the fenced block "```sh NAME"
# of the README (or of DOCUMENT, a path from the source tree's root), so that
# what CI and the benchmark run is what a reader copies.
readme_block() {
  local block document=${2:-README.md}
  block=$(awk -v name="$1" '
    $0 ~ "^ *```sh " name "$" { inside = 1; next }
    inside && /^ *```$/ { exit }
    inside { sub(/^  /, ""); print }' "$(dirname "${BASH_SOURCE[0]}")/../$document")
  [ -n "$block" ] || { echo "$document has no block \"\`\`\`sh $1\"" >&2; return 1; }
  printf '%s\n' "$block"
}
