#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sourced by the tests that type at a program on a terminal, as a person
# would: the one terminal driver. The terminal is tmux's (UTF-8, 120 by 50),
# so that what is checked is what a person sees; the bytes the program wrote
# to it are kept as well. One way of waiting: for the screen to become what is
# expected, failing at once where it departs, or at the deadline, showing both.
#   terminal_start COMMAND   runs the shell COMMAND, then shows "status=N"
#   terminal_type TEXT       types TEXT, then Enter
#   terminal_keys KEY...     presses tmux's keys (C-c, C-z, Enter)
#   terminal_screen          prints the screen, trailing blanks dropped
#   terminal_expect SCREEN   waits until the screen is SCREEN
#   terminal_ended           waits until COMMAND has ended
#   terminal_bytes           prints the bytes written to the terminal
#   terminal_stop            ends the terminal, for another terminal_start
#   terminal_quoted WORD     prints WORD quoted for the shell, for COMMAND
# Needs a scratch folder in $scratch; stops its terminal when the test exits.
# Without tmux, the test is skipped (exit 77).
if ! command -v tmux >/dev/null; then
  echo "no tmux here: the terminal is not tested"
  exit 77
fi
terminal_server=record-echo-terminal-$$
: "${scratch:?set scratch to a scratch folder before sourcing terminal.sh}"
terminal_bytes_file=$scratch/terminal-bytes
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Long enough for Wine's first start; a screen that goes wrong fails at once.
terminal_deadline_tenths=300
trap 'terminal_stop; rm -rf "$scratch"' EXIT

terminal_start() {
  local gate=$scratch/terminal-gate
  # The command waits until its bytes are being kept, so that none is missed.
  # The shell around it outlives a Ctrl-C that ends it, to show its status;
  # a trap that runs a command, unlike one that ignores, is not inherited.
  tmux -L "$terminal_server" -u new-session -d -x 120 -y 50 \
    "trap : INT; while [ ! -e '$gate' ]; do sleep 0.01; done; $1; echo status=\$?; sleep 600"
  tmux -L "$terminal_server" pipe-pane -o "cat >>'$terminal_bytes_file'"
  : >"$gate"
}
terminal_quoted() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
terminal_stop() {
  tmux -L "$terminal_server" kill-server 2>/dev/null || true
  rm -f "$scratch/terminal-gate" "$terminal_bytes_file"
}
terminal_type() { tmux -L "$terminal_server" send-keys -l "$1" && tmux -L "$terminal_server" send-keys Enter; }
terminal_keys() { tmux -L "$terminal_server" send-keys "$@"; }
terminal_screen() {
  tmux -L "$terminal_server" capture-pane -p -N | sed 's/ *$//' |
    awk '{ l[NR] = $0 } $0 != "" { n = NR } END { for (i = 1; i <= n; i++) print l[i] }'
}
terminal_expect() {
  local expected shown waited=0
  expected=$(printf '%s\n' "$1" | sed 's/ *$//')
  while :; do
    shown=$(terminal_screen)
    [ "$shown" = "$expected" ] && return 0
    case $expected in
      "$shown"*) ;;
      *) break ;;
    esac
    [ "$waited" -ge "$terminal_deadline_tenths" ] && break
    sleep 0.1
    waited=$((waited + 1))
  done
  printf 'expected:\n%s\nscreen so far:\n%s\n' "$expected" "$shown" >&2
  exit 1
}
terminal_ended() {
  local waited=0
  until terminal_screen | grep -q '^status='; do
    if [ "$waited" -ge "$terminal_deadline_tenths" ]; then
      echo "the command did not end; screen so far:" >&2
      terminal_screen >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
}
terminal_bytes() {
  local waited=0
  # The screen can show the end a moment before its bytes reach the file.
  until grep -q 'status=' "$terminal_bytes_file" 2>/dev/null || [ "$waited" -ge "$terminal_deadline_tenths" ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  cat "$terminal_bytes_file"
}
