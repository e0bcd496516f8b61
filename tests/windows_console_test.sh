#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The Windows program at a console, typed at as a person would: under Wine, in
# a terminal with a UTF-8 locale (tests/terminal.sh), each answer typed once
# its prompt is on the screen. A shell line after the program shows its exit
# status, on a line of its own only if the report ended with a line feed.
# Usage: windows_console_test.sh WINE PROGRAM.exe CASE   (WINEPREFIX set, its
#        wineserver running; RECORD_ECHO_CTRL_EVENT, tests/ctrl_event.c
#        built, for ctrl-break), CASE one of those below
#        windows_console_test.sh --list   the cases, one a line (the build
#        registers a test for each)
set -eu
cases=(name outside-the-bmp pair-cut-by-a-read pair-cut-by-a-read-d800 read-ends-after-a-pair cut-pair-then-a-line
  ctrl-z-after-text not-utf-8 ctrl-z ctrl-c ctrl-break console-closed ctrl-c-as-a-key console-in-file-out pipe-in-console-out
  file-in-console-out read-fails failure-message)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${cases[@]}"
  exit 0
fi
# shellcheck source=transcript.sh
. "$(dirname "$0")/transcript.sh"
wine=$1 program=$2 case=$3
scratch=$(mktemp -d)
# shellcheck source=terminal.sh
. "$(dirname "$0")/terminal.sh"
# The report in the file the program wrote, byte for byte.
expect_file() {
  if ! printf '%s' "$1" | cmp -s - "$scratch/out"; then
    echo "expected in the file:" >&2; printf '%s' "$1" | od -c >&2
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
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "the program's first prompt in $scratch/out"
    sleep "$terminal_poll_seconds"
  done
  terminal_expect ''
}

run=$(terminal_quoted "$wine")
exe=$(terminal_quoted "$program")
case $case in
  name)
    # Typed text beyond the console's code page comes back as typed, in both blocks.
    name='李Zoë'
    mapfile -t answers < <(transcript_input name="$name")
    terminal_start "$run $exe"
    for ((typed = 0; typed < ${#answers[@]}; typed++)); do
      terminal_expect "$(transcript_screen name="$name" -- "${answers[@]:0:typed}")"
      terminal_type "${answers[typed]}"
    done
    terminal_expect "$(transcript_screen name="$name" -- "${answers[@]}")
status=0"
    ;;
  outside-the-bmp)
    # Wine's terminal draws a surrogate pair as two marks, so the report goes to
    # a file: the character read from the console must arrive there whole.
    terminal_start "$run $exe >'$scratch/out'"
    reading_the_console
    while IFS= read -r answer; do terminal_type "$answer"; done < <(transcript_input name='😀')
    terminal_expect "$(transcript_input name='��')
status=0"
    expect_file "$(transcript_report name='😀')"
    ;;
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
    mapfile -t answers < <(transcript_input name="$name")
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
    expect_file "$(transcript_report name="$name")"
    ;;
  ctrl-z-after-text)
    # Ctrl-Z after text typed at the name's prompt ends input there: the name
    # is the text before it, and no Ctrl-Z byte reaches the report.
    mapfile -t answers < <(transcript_input)
    terminal_start "stty susp undef; $run $exe >'$scratch/out'"
    reading_the_console
    terminal_type "${answers[0]}"
    terminal_keys -l "${answers[1]}"
    terminal_keys C-z Enter
    terminal_ended
    expect_file "$(transcript_report --missing no="$(transcript_value no)" name="$(transcript_value name)")"
    ;;
  failure-message)
    # Output that cannot be written: one line on standard error, in a file
    # byte for byte, its line ending a line feed as on every other system.
    terminal_start "$run $exe >/dev/full 2>'$scratch/out'"
    terminal_ended
    expect_file "record-echo: write error: No space left on device
"
    ;;
  not-utf-8)
    # Bytes from a file that are not UTF-8 show as U+FFFD on the console, and
    # cost nothing of the report.
    transcript_input name=$'A\377\376B' >"$scratch/answers"
    terminal_start "$run $exe <'$scratch/answers'"
    terminal_expect "$(transcript_report name='A��B')
status=0"
    ;;
  ctrl-z)
    # Ctrl-Z then Enter ends input at the console; the terminal's own suspend
    # character would catch it first.
    terminal_start "stty susp undef; $run $exe"
    terminal_expect "$(transcript_screen --)"
    terminal_keys C-z Enter
    terminal_expect "$(transcript_screen --missing --ended -- '^Z')
status=0"
    ;;
  ctrl-c)
    # The terminal's own Ctrl-C, which Wine passes to the program's handler:
    # the program ends at once, writing nothing more, with Windows' status for
    # it, STATUS_CONTROL_C_EXIT, of which Wine gives the shell the low byte.
    mapfile -t answers < <(transcript_input)
    terminal_start "$run $exe"
    terminal_expect "$(transcript_screen --)"
    terminal_type "${answers[0]}"
    terminal_expect "$(transcript_screen -- "${answers[0]}")"
    terminal_keys C-c
    terminal_expect "$(transcript_screen -- "${answers[0]}")status=$((0xC000013A & 0xFF))"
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
    mapfile -t answers < <(transcript_input)
    own_name=record-echo-$case-$$.exe
    cp "$program" "$scratch/$own_name"
    terminal_start "$run $(terminal_quoted "$scratch/$own_name")"
    terminal_expect "$(transcript_screen --)"
    terminal_type "${answers[0]}"
    terminal_expect "$(transcript_screen -- "${answers[0]}")"
    "$wine" "$RECORD_ECHO_CTRL_EVENT" "$own_name" "$event"
    terminal_expect "$(transcript_screen -- "${answers[0]}")status=$status"
    ;;
  ctrl-c-as-a-key)
    # Ctrl-C given to the console as a key, as a console window gives it:
    # Wine then breaks the read off but runs no handler, which is what Windows
    # does where Ctrl-C is ignored, so the program reads on (docs/windows.md)
    # and loses nothing typed after it.
    mapfile -t answers < <(transcript_input)
    terminal_start "stty -isig; $run $exe"
    terminal_expect "$(transcript_screen --)"
    terminal_type "${answers[0]}"
    terminal_expect "$(transcript_screen -- "${answers[0]}")"
    terminal_keys C-c
    sleep 1
    for ((typed = 1; typed < ${#answers[@]}; typed++)); do
      terminal_expect "$(transcript_screen -- "${answers[@]:0:typed}")"
      terminal_type "${answers[typed]}"
    done
    terminal_expect "$(transcript_screen -- "${answers[@]}")
status=0"
    ;;
  console-in-file-out)
    # Answers typed at the console, the report to a file: the report's bytes
    # alone in the file, prompts and all, with no line feed after them.
    mapfile -t answers < <(transcript_input)
    terminal_start "$run $exe >'$scratch/out'"
    reading_the_console
    for answer in "${answers[@]}"; do terminal_type "$answer"; done
    terminal_expect "$(transcript_input)
status=0"
    expect_file "$(transcript_report)"
    ;;
  pipe-in-console-out | file-in-console-out)
    # Answers from a pipe or a file, the report on the console: no echo, and
    # a line feed after the report, so that the shell's line is its own.
    transcript_input >"$scratch/answers"
    if [ "$case" = pipe-in-console-out ]; then
      terminal_start "cat '$scratch/answers' | $run $exe"
    else
      terminal_start "$run $exe <'$scratch/answers'"
    fi
    terminal_expect "$(transcript_report)
status=0"
    ;;
  read-fails)
    # Standard input on the console's screen buffer, which cannot be read:
    # the report with no answers, then the read error, and status 1. Only
    # Windows' own shell can open it (CONOUT\$).
    terminal_start "cd $(terminal_quoted "$(dirname "$program")") &&
      $run cmd /c $(terminal_quoted "$(basename "$program") <CONOUT\$") 2>'$scratch/out'"
    terminal_expect "$(transcript_report --missing)
status=1"
    expect_file "record-echo: read error: Input/output error
"
    ;;
  *)
    echo "windows_console_test.sh: no case $case" >&2
    exit 2
    ;;
esac
echo "$case: as expected"
