#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The layers of src/ are those of docs/architecture.md's code map, from main
# down: every file of src/ is on the map, and includes only files at its own
# place or below it, never one above.
# Usage: code_map_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
map=$source_dir/docs/architecture.md
# Each file's place: the first entry of the map that names it (src/NAME, or
# NAME.h); a source file's entry is its header's too.
places=$(awk '
  /^## Code map/ { inside = 1; next }
  inside && /^## / { exit }
  inside && /^- / { entry++ }
  inside && entry {
    line = $0
    while (match(line, /`(src\/)?[a-z_0-9]+\.(cpp|h)`/)) {
      name = substr(line, RSTART + 1, RLENGTH - 2)
      sub(/^src\//, "", name)
      if (!(name in place)) { place[name] = entry; print name, entry }
      if (sub(/\.cpp$/, ".h", name) && !(name in place)) { place[name] = entry; print name, entry }
      line = substr(line, RSTART + RLENGTH)
    }
  }' "$map")
place_of() { awk -v name="$1" '$1 == name { print $2 }' <<<"$places"; }
failures=0
for file in "$source_dir"/src/*.cpp "$source_dir"/src/*.h; do
  name=$(basename "$file")
  at=$(place_of "$name")
  if [ -z "$at" ]; then
    echo "src/$name is not on the code map of docs/architecture.md" >&2
    failures=$((failures + 1))
    continue
  fi
  while IFS=: read -r line included; do
    below=$(place_of "$included")
    if [ -z "$below" ] || [ "$below" -lt "$at" ]; then
      echo "src/$name:$line includes $included, which docs/architecture.md's code map puts above it" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -n '^#include "' "$file" | sed 's/^\([0-9]*\):#include "\(.*\)"$/\1:\2/')
done
[ "$failures" -eq 0 ] || exit 1
echo "every file of src/ includes only files at its place or below it on the code map"
