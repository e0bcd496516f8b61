#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The Windows program at a console, where a case file cannot say it: what a
# person types a moment apart, and events no key gives. Under Wine, in a
# terminal with a UTF-8 locale (tests/terminal.sh). What it writes is
# compared with what it writes otherwise: the same answers through a pipe,
# or the screen before the event. (The console's other cases are files:
# tests/cases/console.t and tests/cases/windows/.)
# Usage: windows_console_test.sh WINE PROGRAM.exe CASE   (WINEPREFIX set, its
#        wineserver running; RECORD_ECHO_CTRL_EVENT, tests/ctrl_event.c
#        built, for ctrl-break), CASE one of those below
#        windows_console_test.sh --list   the cases, one a line (the build
#        registers a test for each)
set -eu
cases=(pair-cut-by-a-read pair-cut-by-a-read-d800 read-ends-after-a-pair cut-pair-then-a-line ctrl-break console-closed)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${cases[@]}"
  exit 0
fi
wine=$1 program=$2 case=$3
# Wine's own fault, its console never taking the terminal, or Wine ending
# having written nothing, at the terminal (tests/terminal.sh says each) or
# through a pipe (under_wine, below), gives the case one more run, said as
# Wine's ("wine-fault: ", which the README's test command gathers); a
# second failure fails. Nothing else is run again.
if [ -z "${WINDOWS_CONSOLE_RUN-}" ]; then
  first_errors=$(mktemp)
  status=0
  WINDOWS_CONSOLE_RUN=1 bash "$0" "$@" 2>"$first_errors" || status=$?
  cat "$first_errors" >&2
  fault=''
  if [ "$status" -ne 0 ]; then
    if grep -q "for Wine's console to take the terminal" "$first_errors"; then
      fault="Wine's console never took the terminal"
    elif grep -q "having written nothing" "$first_errors"; then
      fault="Wine ended having written nothing"
    fi
  fi
  rm -f "$first_errors"
  if [ -n "$fault" ]; then
    echo "wine-fault: $case: $fault; run once more"
    WINDOWS_CONSOLE_RUN=1 exec bash "$0" "$@"
  fi
  exit "$status"
fi
scratch=$(mktemp -d)
# shellcheck source=terminal.sh
. "$(dirname "$0")/terminal.sh"
mapfile -t answers <"$(dirname "$0")/fixtures/canonical-answers"
name_question=1
# Runs a program of ours under Wine, its standard output to the file OUT,
# and fails with its status where it fails: having written nothing at all,
# which ours never do (each says why), said as Wine's, for the one more run.
under_wine() {
  local out=$1 status=0
  shift
  "$wine" "$@" >"$out" 2>"$scratch/wine-errors" || status=$?
  cat "$scratch/wine-errors" >&2
  [ "$status" -ne 0 ] || return 0
  if [ ! -s "$out" ] && [ ! -s "$scratch/wine-errors" ]; then
    echo "wine $1: ended with status $status having written nothing" >&2
  fi
  return "$status"
}
# The file the program wrote, byte for byte, against what it writes given
# the same answers through a pipe.
expect_as_through_a_pipe() {
  printf '%s\n' "${answers[@]}" | under_wine "$scratch/expected" "$program"
  if ! cmp -s "$scratch/expected" "$scratch/out"; then
    echo "expected in the file, as through a pipe:" >&2; od -c "$scratch/expected" >&2
    echo "the file:" >&2; od -c "$scratch/out" >&2
    exit 1
  fi
}

# With the report going to a file, nothing on the screen says that the
# program has started: keys typed before Wine's console has the terminal are
# the terminal's own, echoed and line-edited by it, not the console's. The
# program writes its first prompt to the file just before its first read, so
# the prompt there says the console is the program's.
reading_the_console() {
  local deadline=$((SECONDS + terminal_deadline_seconds))
  until [ -s "$scratch/out" ]; do
    if terminal_screen | grep -q 'status='; then
      echo "the program ended before its first prompt in $scratch/out" >&2
      exit 1
    fi
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "the program's first prompt in $scratch/out"
    sleep "$terminal_poll_seconds"
  done
  terminal_console_taken
}

waiting_at() {
  terminal_when_settled || { echo "the program ended before it waited at $1" >&2; exit 1; }
}

run=$(terminal_quoted "$wine")
exe=$(terminal_quoted "$program")
case $case in
  pair-cut-by-a-read | pair-cut-by-a-read-d800 | read-ends-after-a-pair | cut-pair-then-a-line)
    # A read of the console takes 4096 UTF-16 units at most: the answers on one
    # line, spaced so that the read ends between the two halves of the name's
    # pair (or, read-ends-after-a-pair, right after it). It must still reach
    # the file whole. Wine's console host decodes each read of the terminal on
    # its own, so the line is typed in pieces of 1,000 bytes, a moment apart,
    # none of which ends inside the character: only the program's read may cut
    # it. The answers before the name are ASCII. cut-pair-then-a-line types the
    # answers after the name on a line of their own, read after the cut pair.
    name='😀' before_the_name=95
    case $case in
      pair-cut-by-a-read-d800) name='𐀀' ;;  # U+10000: D800 DC00, the first of all pairs
      read-ends-after-a-pair) before_the_name=94 ;;
    esac
    answers[name_question]=$name
    terminal_start "$run $exe >'$scratch/out'"
    reading_the_console
    spaces=$(printf '%999s' '')
    first=${answers[0]}
    terminal_keys -l "$first$(printf '%*s' $((1000 - ${#first})) '')"
    for _ in 1 2 3; do sleep 0.2; terminal_keys -l "$spaces "; done
    sleep 0.2
    if [ "$case" = cut-pair-then-a-line ]; then
      terminal_keys -l "$(printf '%*s' "$before_the_name" '')${answers[1]}"
      terminal_keys Enter
      sleep 0.5
      terminal_type "${answers[*]:2}"
    else
      terminal_keys -l "$(printf '%*s' "$before_the_name" '')${answers[*]:1}"
      terminal_keys Enter
    fi
    terminal_ended
    expect_as_through_a_pipe
    ;;
  ctrl-break | console-closed)
    # Ctrl-Break, as Windows' console gives it: a thread in the program at
    # kernel32's CtrlRoutine (tests/ctrl_event.c starts it; Wine's terminal
    # has no key for it). As with Ctrl-C, the program ends at once, writing
    # nothing more, with STATUS_CONTROL_C_EXIT. console-closed: the event of
    # a console window closed, which the program leaves to the system's own
    # handler: that ends it too, writing nothing more, with its own status
    # (Wine's, 0). The program runs under a name of its own, which no case
    # run beside it has.
    : "${RECORD_ECHO_CTRL_EVENT:?set RECORD_ECHO_CTRL_EVENT to tests/ctrl_event.c built}"
    event=break status=$((0xC000013A & 0xFF))
    [ "$case" = ctrl-break ] || event=close status=0
    own_name=record-echo-$case-$$.exe
    cp "$program" "$scratch/$own_name"
    terminal_start "$run $(terminal_quoted "$scratch/$own_name")"
    terminal_console_taken
    waiting_at "its first prompt"
    terminal_type "${answers[0]}"
    waiting_at "its second prompt"
    # What it shows waiting at the second prompt, which nothing may follow.
    waiting=$(terminal_screen)
    under_wine "$scratch/ctrl-event-output" "$RECORD_ECHO_CTRL_EVENT" "$own_name" "$event"
    terminal_expect "${waiting}status=$status"
    ;;
  *)
    echo "windows_console_test.sh: no case $case" >&2
    exit 2
    ;;
esac
echo "$case: as expected"
