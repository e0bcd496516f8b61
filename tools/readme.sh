#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Sourced: readme_block NAME prints the README's fenced block "```sh NAME",
# so that what CI and the benchmark run is what a reader copies.
readme_block() {
  local block
  block=$(awk -v name="$1" '
    $0 ~ "^ *```sh " name "$" { inside = 1; next }
    inside && /^ *```$/ { exit }
    inside { sub(/^  /, ""); print }' "$(dirname "${BASH_SOURCE[0]}")/../README.md")
  [ -n "$block" ] || { echo "README.md has no block \"\`\`\`sh $1\"" >&2; return 1; }
  printf '%s\n' "$block"
}
