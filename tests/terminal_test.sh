#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The program on a terminal, typed at as a person would (tests/terminal.sh):
#   canonical  each answer typed once its prompt is on the screen; the
#              terminal echoes it, and the report ends with a line feed so
#              that the shell's next line starts a line of its own. The bytes
#              written to the terminal are checked too, one by one.
#   ctrl-c     Ctrl-C at the first prompt ends the program at once by SIGINT
#              (status 130 in the shell), with nothing more written.
# Usage: terminal_test.sh CASE PROGRAM [LAUNCHER]
set -eu
# shellcheck source=transcript.sh
. "$(dirname "$0")/transcript.sh"
scratch=$(mktemp -d)
# shellcheck source=terminal.sh
. "$(dirname "$0")/terminal.sh"
case=$1 program=$2 launcher=${3:-}
command=$(terminal_quoted "$program")
[ -z "$launcher" ] || command="$(terminal_quoted "$launcher") $command"
mapfile -t answers < <(transcript_input)

case $case in
  canonical)
    terminal_start "$command"
    for ((typed = 0; typed < ${#answers[@]}; typed++)); do
      terminal_expect "$(transcript_screen -- "${answers[@]:0:typed}")"
      terminal_type "${answers[typed]}"
    done
    terminal_expect "$(transcript_screen -- "${answers[@]}")
status=0"
    # As the terminal got them: every line feed after a CR, the report's own
    # line feed last, the shell's line after it.
    expected=$(mktemp -p "$scratch")
    { transcript_screen -- "${answers[@]}"; echo status=0; } | sed 's/$/\r/' >"$expected"
    if ! terminal_bytes | cmp -s - "$expected"; then
      echo "expected these bytes on the terminal:" >&2; od -c "$expected" >&2
      echo "the terminal got:" >&2; terminal_bytes | od -c >&2
      exit 1
    fi
    ;;
  ctrl-c)
    terminal_start "$command"
    terminal_expect "$(transcript_screen --)"
    terminal_keys C-c
    # The terminal echoes ^C; the shell's line follows on the same line, as
    # nothing more was written.
    terminal_expect "$(transcript_screen --)^Cstatus=130"
    ;;
  *)
    echo "terminal_test.sh: no case $case" >&2
    exit 2
    ;;
esac
echo "$case: as expected"
