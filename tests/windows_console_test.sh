#!/bin/sh
# SPDX-License-Identifier: MIT
# The Windows program at a console, typed at as a person would: under Wine, in
# a terminal (tmux) with a UTF-8 locale, each answer typed once its prompt is
# on the screen. A shell line after the program shows its exit status, on a
# line of its own only if the report ended with a line feed.
# Usage: windows_console_test.sh WINE PROGRAM.exe CASE, with CASE one of
#   name outside-the-bmp pair-cut-by-a-read not-utf-8 ctrl-z
# (WINEPREFIX set, its wineserver running)
set -eu
. "$(dirname "$0")/dialogue_text.sh"
wine=$1 program=$2 case=$3
scratch=$(mktemp -d)
server=record-echo-console-$$
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Long enough for Wine's first start; a screen that goes wrong fails at once.
deadline_seconds=30

start() { # shell command run in the terminal
  tmux -L "$server" -u new-session -d -x 120 -y 50 "$1; echo status=\$?; sleep 600"
}
screen() { tmux -L "$server" capture-pane -p -N | sed 's/ *$//' | awk '{ l[NR] = $0 } $0 != "" { n = NR } END { for (i = 1; i <= n; i++) print l[i] }'; }
# Waits until the screen is `expected` (trailing spaces aside); fails at once
# where it departs from it, showing both.
expect_screen() {
  expected=$(printf '%s\n' "$1" | sed 's/ *$//')
  waited=0
  while :; do
    shown=$(screen)
    [ "$shown" = "$expected" ] && return 0
    case $expected in
      "$shown"*) ;;
      *) break ;;
    esac
    [ "$waited" -ge $((deadline_seconds * 10)) ] && break
    sleep 0.1
    waited=$((waited + 1))
  done
  printf 'expected:\n%s\nscreen so far:\n%s\n' "$expected" "$shown" >&2
  exit 1
}
# The program's status line, whatever else the screen shows.
wait_for_status() {
  waited=0
  until screen | grep -q '^status='; do
    [ "$waited" -lt $((deadline_seconds * 10)) ] || { echo "the program did not end:" >&2; screen >&2; exit 1; }
    sleep 0.1
    waited=$((waited + 1))
  done
}
# The report in the file the program wrote, byte for byte.
expect_file() {
  if [ "$(cat "$scratch/out")" != "$1" ]; then
    echo "expected in the file:" >&2; printf '%s' "$1" | od -c >&2
    echo "the file:" >&2; od -c "$scratch/out" >&2
    exit 1
  fi
}
type_line() { tmux -L "$server" send-keys -l "$1" && tmux -L "$server" send-keys Enter; }

run=$(printf '%s' "$wine" | sed "s/'/'\\\\''/g")
exe=$(printf '%s' "$program" | sed "s/'/'\\\\''/g")
# What the screen shows: the fixture's lines, with each answer typed after its
# prompt and echoed with its line break, and the shell's line after the report.
lines=$(dialogue_lines 7 '李Zoë' 3.50 3.500000)
line() { printf '%s\n' "$lines" | sed -n "$1p"; }
prompt_1="$(line 1)
$(line 2)"
case $case in
  name)
    # Typed text beyond the console's code page comes back as typed, in both blocks.
    start "'$run' '$exe'"
    expect_screen "$prompt_1"
    type_line 7
    expect_screen "$prompt_1"'7

'"$(line 3)"
    type_line '李Zoë'
    expect_screen "$prompt_1"'7

'"$(line 3)"'李Zoë

'"$(line 4)"
    type_line 3.5
    expect_screen "$prompt_1"'7

'"$(line 3)"'李Zoë

'"$(line 4)"'3.5

'"$(printf '%s\n' "$lines" | sed -n '5,$p')"'
status=0'
    ;;
  outside-the-bmp)
    # Wine's terminal draws a surrogate pair as two marks, so the report goes to
    # a file: the character read from the console must arrive there whole.
    start "'$run' '$exe' >'$scratch/out'"
    expect_screen ''
    sleep 1
    type_line 7
    type_line '😀'
    type_line 3.5
    expect_screen '7
��
3.5
status=0'
    expect_file "$(dialogue_report 7 '😀' 3.50 3.500000)"
    ;;
  pair-cut-by-a-read)
    # A read of the console takes 4096 UTF-16 units at most: the answers on one
    # line, spaced so that the read ends between the two halves of the name's
    # pair. It must still reach the file whole.
    start "'$run' '$exe' >'$scratch/out'"
    expect_screen ''
    sleep 1
    tmux -L "$server" send-keys -l "7$(printf '%4094s' '')😀 3.5"
    tmux -L "$server" send-keys Enter
    wait_for_status
    expect_file "$(dialogue_report 7 '😀' 3.50 3.500000)"
    ;;
  not-utf-8)
    # Bytes from a file that are not UTF-8 show as U+FFFD on the console, and
    # cost nothing of the report.
    printf '7 A\377\376B 3.5\n' >"$scratch/answers"
    start "'$run' '$exe' <'$scratch/answers'"
    expect_screen "$(dialogue_report 7 'A��B' 3.50 3.500000)"'
status=0'
    ;;
  ctrl-z)
    # Ctrl-Z then Enter ends input at the console; the terminal's own suspend
    # character would catch it first.
    start "stty susp undef; '$run' '$exe'"
    expect_screen "$prompt_1"
    tmux -L "$server" send-keys C-z Enter
    empty=$(dialogue_lines 0 '' 0.00 0.000000)
    expect_screen "$prompt_1"'^Z

'"$(printf '%s\n' "$empty" | sed -n '3,$p')"'
status=0'
    ;;
  *)
    echo "windows_console_test.sh: no case $case" >&2
    exit 2
    ;;
esac
echo "$case: as expected"
