#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The README stays short enough to read (under LIMIT characters), with lines
# that fit in 100 characters (its tables aside), both counted as a reader
# sees them: without the HTML comments that mark its facts.
# Usage: readme_shape_test.sh README LIMIT
set -eu
awk -v limit="$2" '
  { gsub(/<!--[^>]*-->/, "") }
  !/^[|]/ && length > 100 { print FILENAME ":" FNR ": over 100 characters"; bad = 1 }
  { size += length + 1 }
  END { if (size >= limit) { print FILENAME ": " size " characters, the most is " limit; bad = 1 }; exit bad }' "$1"
