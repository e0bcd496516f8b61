#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The README's figures and install table, against where each is defined: the
# name's bytes and the read-ahead (src/input_limits.h, through the build), the
# canonical run's size (tests/fixtures/dialogue.txt), the oldest compilers
# (tools/packages) and the release's files (packaging/targets). A difference
# names the README's sentence.
# Usage: readme_facts_test.sh README NAME_BYTES READ_AHEAD_KIB
set -euo pipefail
readme=$1 name_bytes=$2 read_ahead_kib=$3
# shellcheck source=../tools/require-tools.sh
source "$(dirname "$0")/../tools/require-tools.sh"
# shellcheck source=transcript.sh
source "$(dirname "$0")/transcript.sh"
failures=0

# figure DESCRIPTION PATTERN EXPECTED: the number in the README's sentence
# that matches PATTERN (NUMBER standing for it) must be EXPECTED.
figure() {
  local description=$1 pattern=${2//NUMBER/([0-9]+)} expected=$3 text stated
  text=$(tr '\n' ' ' <"$readme" | tr -s ' ')
  if ! [[ $text =~ $pattern ]]; then
    echo "$readme: no sentence states $description as \"${2//NUMBER/N}\"; say it so again, or change this test" >&2
    failures=$((failures + 1))
    return
  fi
  stated=${BASH_REMATCH[1]}
  if [ "$stated" != "$expected" ]; then
    echo "$readme: \"${BASH_REMATCH[0]}\" states $description as $stated; it is $expected" >&2
    failures=$((failures + 1))
  fi
}
figure "the bytes of a name that are kept" "At most NUMBER bytes are kept" "$name_bytes"
figure "the read-ahead" "\\(up to NUMBER KiB\\)" "$read_ahead_kib"
figure "the canonical run's size" "the program writes exactly NUMBER bytes" \
  "$(transcript_report | wc -c)"

# Every compiler CI's stages build with, as tools/packages names them
# (g++-11, clang++-14), is the README's sentence on CI's compilers, whole:
# "CI builds it with g++ 11 and 12 and clang 13 and 14".
compilers_sentence=$(tr '\n' ' ' <"$readme" | tr -s ' ' | grep -o 'CI builds it with [^.;]*' || true)
expected_sentence="CI builds it with"
separator=" "
for family in g clang; do  # g++-N and clang++-N, named "g++ N" and "clang N"
  versions=$(packages | cut -f 1 | grep -E "^$family\\+\\+-[0-9]+$" | sed 's/.*-//' | sort -n | paste -sd ' ' |
    sed 's/ / and /g')
  [ -n "$versions" ] || continue
  named=$family
  [ "$family" = clang ] || named=g++
  expected_sentence+="$separator$named $versions"
  separator=" and "
done
if [ "$compilers_sentence" != "$expected_sentence" ]; then
  echo "$readme: \"${compilers_sentence:-CI builds it with ...}\" should be \"$expected_sentence\": the compilers" \
    "tools/packages names for CI's stages" >&2
  failures=$((failures + 1))
fi

# The install table: one row per target, in its order, each naming its file.
expected_table=$(targets | while IFS=$'\t' read -r target _ _ _ _ _ platform; do
  # shellcheck disable=SC2016 # the backquotes are the table's, not the shell's
  printf '| %s | `%s` |\n' "$platform" "$(target_file "$target" VERSION)"
done)
stated_table=$(sed -n '/^## Install/,/^## /p' "$readme" | grep '^| ' | sed '1,2d')
if [ "$stated_table" != "$expected_table" ]; then
  diff <(echo "$stated_table") <(echo "$expected_table") >&2 || true
  echo "$readme: the install table (<) differs from packaging/targets (>)" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "$readme: its figures and install table are the program's and the release's"
