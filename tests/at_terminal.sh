#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# For a case: runs the shell COMMAND at a terminal (tests/terminal.sh) and
# types each STEP once the command waits for input, as a person types after
# a prompt; then prints what the terminal got, its line ends as line feeds,
# and the shell's "status=N". A STEP is what tmux send-keys takes, as shell
# words: "7 Enter", "Ann C-d C-d", "C-c". Steps after the command's end are
# not typed; a command still waiting for input after the last step is left
# there, said on the last line, with status 1.
# With --screen, or for the Windows program (PLATFORM=windows), whose
# console Wine draws with escapes that move the cursor, it prints the
# screen instead, trailing blanks dropped.
# Usage: at_terminal.sh [--screen] COMMAND [STEP...]
set -euo pipefail
shown=bytes
[ "${PLATFORM-}" != windows ] || shown=screen
[ "${1-}" != --screen ] || { shown=screen; shift; }
# How long a command that waits again after the last step is given to end.
still_waiting_seconds=2
scratch=$(mktemp -d)
# shellcheck source=terminal.sh
source "$(dirname "$0")/terminal.sh"
terminal_start "$1"
shift
if [ "${PLATFORM-}" = windows ]; then
  # Wine's console takes the terminal, putting it in raw mode, once the
  # program starts: a key typed before that is the terminal's own, echoed
  # and edited by it, not the console's.
  terminal_console_taken
  waiting=terminal_when_settled
else
  waiting=terminal_when_waiting
fi
for step; do
  "$waiting" || break
  eval "terminal_keys $step"
done
# A command that waits for input again after the last step, and still has
# not ended a while later, wants an answer no step gives (a new question):
# said at once, rather than at the deadline.
still_waiting=no
if "$waiting"; then
  sleep "$still_waiting_seconds"
  terminal_screen | grep -q 'status=' || still_waiting=yes
fi
# What the terminal shows: the screen, or the bytes it got, line ends as
# line feeds, once the command has ended (or so far, where it still waits).
shown_so_far() {
  if [ "$shown" = screen ]; then
    terminal_screen
  elif [ "$still_waiting" = yes ]; then
    sed 's/\r$//' "$terminal_bytes_file"
    # The prompt it waits at has no line feed after it.
    [ -z "$(tail -c 1 "$terminal_bytes_file")" ] || echo
  else
    terminal_bytes | sed 's/\r$//'
  fi
}
if [ "$still_waiting" = yes ]; then
  shown_so_far
  # On standard error, so that a case that throws the screen away sees it.
  echo "at-terminal: the command still waits for input after the last step" >&2
  exit 1
fi
terminal_ended
shown_so_far
