#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The README's facts and install table, against where each is defined: the
# name's bytes and the read-ahead (src/input_limits.h, through the build), the
# canonical run's size (what PROGRAM writes given the canonical answers, which
# the canary checks against tests/cases/canonical.t), CI's compilers
# (tools/packages) and the release's files (packaging/targets). A difference
# names the README's line and the fact's source; the words around a fact are
# free. With --update, each fact's value is rewritten from its source.
# Usage: readme_facts_test.sh [--update] README PROGRAM [NAME_BYTES READ_AHEAD_KIB]
#   (the figures, if not given, as tests/cases.py --figures reads them)
set -euo pipefail
update=no
[ "${1-}" != --update ] || { update=yes; shift; }
readme=$1 program=$2
if [ $# -ge 4 ]; then
  name_bytes=$3 read_ahead_kib=$4
else
  figures=$(python3 "$(dirname "$0")/cases.py" --figures)
  name_bytes=$(sed -n 's/^NAME_BYTES=//p' <<<"$figures") read_ahead_kib=$(sed -n 's/^READ_AHEAD_KIB=//p' <<<"$figures")
fi
# shellcheck source=../tools/require-tools.sh
source "$(dirname "$0")/../tools/require-tools.sh"
failures=0

# Each fact the README states stands between "<!-- fact NAME -->" and
# "<!-- /fact -->", which a reader of the rendered page does not see: the
# words around it are free, the value is checked against its source.
declare -A fact_value fact_source
fact() { fact_value[$1]=$2 fact_source[$1]=$3; }
fact name-bytes "$name_bytes" "the bytes of a name kept, src/input_limits.h (kNameCapacity - 1)"
fact read-ahead-kib "$read_ahead_kib" "the read-ahead, src/input_limits.h (kReadAheadKiB)"
fact canonical-bytes "$("$program" <"$(dirname "$0")/fixtures/canonical-answers" | wc -c)" \
  "the canonical run's size, what the program writes given the canonical answers (tests/cases/canonical.t)"
# The compilers CI's stages build with, as tools/packages names them
# (g++-11, clang++-14): "g++ 11 and 12 and clang 13 and 14".
compilers="" separator=""
for family in g clang; do  # g++-N and clang++-N, named "g++ N" and "clang N"
  versions=$(packages | cut -f 1 | grep -E "^$family\\+\\+-[0-9]+$" | sed 's/.*-//' | sort -n | paste -sd ' ' |
    sed 's/ / and /g')
  [ -n "$versions" ] || continue
  named=$family
  [ "$family" = clang ] || named=g++
  compilers+="$separator$named $versions"
  separator=" and "
done
fact compilers "$compilers" "the compilers of CI's stages, tools/packages"

if [ "$update" = yes ]; then
  for name in "${!fact_value[@]}"; do
    value=$(printf '%s' "${fact_value[$name]}" | sed 's/[\\&|]/\\&/g')
    sed -i "s|<!-- fact $name -->[^<]*<!-- /fact -->|<!-- fact $name -->$value<!-- /fact -->|g" "$readme"
  done
  echo "$readme: its facts as their sources give them"
  exit 0
fi

declare -A stated
while IFS=: read -r line marked; do
  name=${marked#<!-- fact } name=${name%% -->*}
  value=${marked#*-->} value=${value%<!-- /fact -->}
  stated[$name]=1
  if [ -z "${fact_value[$name]+set}" ]; then
    echo "$readme:$line: no fact is named $name; the facts: ${!fact_value[*]}" >&2
    failures=$((failures + 1))
  elif [ "$value" != "${fact_value[$name]}" ]; then
    echo "$readme:$line: states $name as \"$value\", but ${fact_source[$name]} makes it \"${fact_value[$name]}\"" >&2
    failures=$((failures + 1))
  fi
done < <(grep -no '<!-- fact [a-z-]* -->[^<]*<!-- /fact -->' "$readme")
for name in "${!fact_value[@]}"; do
  [ -n "${stated[$name]+set}" ] ||
    { echo "$readme: states ${fact_source[$name]%%,*} nowhere as <!-- fact $name -->VALUE<!-- /fact -->" >&2
      failures=$((failures + 1)); }
done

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
