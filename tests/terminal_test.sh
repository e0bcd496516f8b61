#!/usr/bin/env bash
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
# shellcheck source=dialogue_text.sh
. "$(dirname "$0")/dialogue_text.sh"
scratch=$(mktemp -d)
# shellcheck source=terminal.sh
. "$(dirname "$0")/terminal.sh"
case=$1 program=$2 launcher=${3:-}
command=$(terminal_quoted "$program")
[ -z "$launcher" ] || command="$(terminal_quoted "$launcher") $command"

# The screen once each answer is typed: the fixture's lines, each answer
# echoed after its prompt with its line break.
lines=$(dialogue_lines 7 Ann 3.50 3.500000)
line() { printf '%s\n' "$lines" | sed -n "$1p"; }
after_answers() { # how many answers are typed
  line 1
  [ "$1" -ge 1 ] || { line 2; return; }
  printf '%s7\n\n' "$(line 2)"
  [ "$1" -ge 2 ] || { line 3; return; }
  printf '%sAnn\n\n' "$(line 3)"
  [ "$1" -ge 3 ] || { line 4; return; }
  printf '%s3.5\n\n' "$(line 4)"
  printf '%s\n' "$lines" | sed -n '5,$p'
}

case $case in
  canonical)
    terminal_start "$command"
    terminal_expect "$(after_answers 0)"
    terminal_type 7
    terminal_expect "$(after_answers 1)"
    terminal_type Ann
    terminal_expect "$(after_answers 2)"
    terminal_type 3.5
    terminal_expect "$(after_answers 3)
status=0"
    # As the terminal got them: every line feed after a CR, the report's own
    # line feed last, the shell's line after it.
    expected=$(mktemp -p "$scratch")
    { after_answers 3; echo status=0; } | sed 's/$/\r/' >"$expected"
    if ! terminal_bytes | cmp -s - "$expected"; then
      echo "expected these bytes on the terminal:" >&2; od -c "$expected" >&2
      echo "the terminal got:" >&2; terminal_bytes | od -c >&2
      exit 1
    fi
    ;;
  ctrl-c)
    terminal_start "$command"
    terminal_expect "$(after_answers 0)"
    terminal_keys C-c
    # The terminal echoes ^C; the shell's line follows on the same line, as
    # nothing more was written.
    terminal_expect "$(after_answers 0)^Cstatus=130"
    ;;
  *)
    echo "terminal_test.sh: no case $case" >&2
    exit 2
    ;;
esac
echo "$case: as expected"
