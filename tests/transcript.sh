#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Sourced by the scripts that need the dialogue's text or its canonical run
# (tests, bench/run, .ci/run): tests/fixtures/dialogue.txt, read by its one
# parser, tests/transcript.awk. A run states only what differs from the
# canonical one: VALUE=TEXT for a value as the report writes it, ANSWER=TEXT
# for an answer as typed; --missing starts from the values where no answer
# was read.
#   transcript_report [--missing] [VALUE=TEXT...]   the whole output, as through a pipe
#   transcript_input [ANSWER=TEXT...]               the answers, a line each, as typed
#   transcript_answer ANSWER                        one canonical answer
#   transcript_value VALUE                          one value as the canonical report writes it
#   transcript_screen [--missing] [--ended] [VALUE=TEXT...] -- TYPED...
#       a terminal's screen once TYPED are typed, each at its prompt: up to
#       the prompt that waits next, or, with --ended (input ended after
#       them), to the end
#   transcript_of_kind say|ask                      the text of the lines of this kind, a line each
transcript_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
transcript_file=$transcript_dir/fixtures/dialogue.txt

# transcript_parse MODE value|answer [--missing] [NAME=TEXT...]
transcript_parse() {
  local mode=$1 kind=$2 run=canonical names="" assignment environment=()
  shift 2
  for assignment in "$@"; do
    case $assignment in
      --missing) run=missing ;;
      [a-z_]*=*) names+=" ${assignment%%=*}" environment+=("${kind}_$assignment") ;;
      *) echo "transcript: expected NAME=TEXT or --missing, not '$assignment'" >&2; return 2 ;;
    esac
  done
  env ${environment[@]+"${environment[@]}"} LC_ALL=C awk -f "$transcript_dir/transcript.awk" \
    -v mode="$mode" -v run="$run" -v "${kind}s=$names" "$transcript_file"
}

transcript_report() { transcript_parse report value "$@"; }
transcript_input() {
  local rows
  rows=$(transcript_parse answers answer "$@") || return 1
  cut -f 2- <<<"$rows"
}
transcript_answer() {
  local rows
  rows=$(transcript_parse answers answer) || return 1
  awk -F '\t' -v name="$1" '$1 == name { print $2; found = 1 } END { exit !found }' <<<"$rows" ||
    { echo "transcript: no answer '$1'" >&2; return 1; }
}
transcript_value() {
  local rows
  rows=$(transcript_parse values value) || return 1
  awk -F '\t' -v name="$1" '$1 == name { print $2; found = 1 } END { exit !found }' <<<"$rows" ||
    { echo "transcript: no value '$1'" >&2; return 1; }
}
transcript_of_kind() {
  local rows
  rows=$(transcript_parse lines value) || return 1
  awk -F '\t' -v kind="$1" '$1 == kind { print $3 }' <<<"$rows"
}
transcript_screen() {
  local options=() ended=no rows kind text
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
      --ended) ended=yes ;;
      *) options+=("$1") ;;
    esac
    shift
  done
  if [ $# -gt 0 ]; then shift; fi
  rows=$(transcript_parse lines value ${options[@]+"${options[@]}"}) || return 1
  while IFS=$'\t' read -r kind _ text; do
    if [ "$kind" = ask ] && [ $# -gt 0 ]; then
      # The terminal echoes the answer and its Enter; the next line then starts a line further down.
      printf '%s%s\n\n' "$text" "$1"
      shift
      continue
    fi
    printf '%s\n' "$text"
    if [ "$kind" = ask ] && [ "$ended" = no ]; then return 0; fi
  done <<<"$rows"
}
