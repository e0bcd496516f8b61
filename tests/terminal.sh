#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Sourced by the tests that type at a program on a terminal, as a person
# would: the one terminal driver. The terminal is tmux's (UTF-8, 120 by 50),
# so that what is checked is what a person sees; the bytes the program wrote
# to it are kept as well. One way of waiting: for the screen to become what is
# expected, failing at once where it departs, or at the deadline (seconds of
# the clock from the wait's start), saying what it waited for and showing the
# screen.
#   terminal_start COMMAND   runs the shell COMMAND, then shows "status=N"
#   terminal_type TEXT       types TEXT, then Enter
#   terminal_keys KEY...     presses tmux's keys (C-c, C-z, Enter)
#   terminal_screen          prints the screen, trailing blanks dropped
#   terminal_expect SCREEN   waits until the screen is SCREEN; fails with
#                            status 1 where it departs, 124 at the deadline
#   terminal_ended           waits until COMMAND has ended
#   terminal_when_waiting    waits until COMMAND waits for input again (every
#                            process of it asleep, having slept once more
#                            since the last wait: Linux's /proc); fails with
#                            status 1 if COMMAND has ended instead
#   terminal_console_taken   waits until the terminal is in raw mode, as
#                            Wine's console puts it once it has taken it
#   terminal_when_settled    terminal_when_waiting under Wine: every thread
#                            of the terminal's session asleep, and for a
#                            moment unchanged, having changed since the
#                            last wait
#   terminal_bytes           prints the bytes written to the terminal
#   terminal_stop            ends the terminal, for another terminal_start
#   terminal_quoted WORD     prints WORD quoted for the shell, for COMMAND
# Needs a scratch folder in $scratch; stops its terminal, and removes the
# folder, when the test exits, however it exits, first saying, where it
# fails, if the command wrote nothing to the terminal ("... having written
# nothing to the terminal"). Without tmux, the test is skipped (exit 77).
if ! command -v tmux >/dev/null; then
  echo "no tmux here: the terminal is not tested"
  exit 77
fi
: "${scratch:?set scratch to a scratch folder before sourcing terminal.sh}"
# The server's socket is in the scratch folder, not in /tmp: nothing outlives the test.
terminal_socket=$scratch/tmux
terminal_bytes_file=$scratch/terminal-bytes
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Long enough for Wine's first start; a screen that goes wrong fails at once.
terminal_deadline_seconds=30
terminal_poll_seconds=0.1
terminal_timed_out=124
# The tmux server is not in the test's process group: a signal that ends the
# test (its own deadline's SIGTERM) must still stop it. A test that fails
# says first whether its command wrote nothing at all to the terminal.
trap '[ "$?" -eq 0 ] || terminal_said_silence; terminal_stop; rm -rf "$scratch"' EXIT
trap 'exit 143' TERM INT HUP

terminal_start() {
  local gate=$scratch/terminal-gate
  # The command waits until its bytes are being kept, so that none is missed.
  # The shell around it outlives a Ctrl-C that ends it, to show its status;
  # a trap that runs a command, unlike one that ignores, is not inherited.
  tmux -S "$terminal_socket" -u new-session -d -x 120 -y 50 \
    "trap : INT; while [ ! -e '$gate' ]; do sleep 0.01; done; $1; echo status=\$?; sleep 600"
  tmux -S "$terminal_socket" pipe-pane -o "cat >>'$terminal_bytes_file'"
  : >"$gate"
}
# A screen that is the shell's status line alone: the command ended having
# written nothing, not even what it writes first (under Wine: Wine never
# started it).
terminal_said_silence() {
  local shown
  shown=$(terminal_screen 2>/dev/null) || return 0
  if [[ $shown =~ ^status=[0-9]+$ ]]; then
    echo "terminal: the command ended with $shown having written nothing to the terminal" >&2
  fi
}
terminal_quoted() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
terminal_stop() {
  terminal_sleeps_seen=-1
  tmux -S "$terminal_socket" kill-server 2>/dev/null || true
  rm -f "$scratch/terminal-gate" "$terminal_bytes_file"
}
terminal_type() { tmux -S "$terminal_socket" send-keys -l "$1" && tmux -S "$terminal_socket" send-keys Enter; }
terminal_keys() { tmux -S "$terminal_socket" send-keys "$@"; }
terminal_screen() {
  tmux -S "$terminal_socket" capture-pane -p -N | sed 's/ *$//' |
    awk '{ l[NR] = $0 } $0 != "" { n = NR } END { for (i = 1; i <= n; i++) print l[i] }'
}
# terminal_waited WHAT: fails, saying what was waited for and what the screen shows.
terminal_waited() {
  printf 'waited %s s for %s; the screen shows:\n' "$terminal_deadline_seconds" "$1" >&2
  terminal_screen >&2
  exit "$terminal_timed_out"
}
terminal_expect() {
  local expected shown deadline=$((SECONDS + terminal_deadline_seconds))
  expected=$(printf '%s\n' "$1" | sed 's/ *$//')
  while :; do
    shown=$(terminal_screen)
    [ "$shown" = "$expected" ] && return 0
    case $expected in
      "$shown"*) ;;
      *) break ;;
    esac
    if [ "$SECONDS" -ge "$deadline" ]; then
      printf 'waited %s s for the screen to become:\n%s\nit had not; it shows:\n%s\n' \
        "$terminal_deadline_seconds" "$expected" "$shown" >&2
      exit "$terminal_timed_out"
    fi
    sleep "$terminal_poll_seconds"
  done
  printf 'expected:\n%s\nscreen so far:\n%s\n' "$expected" "$shown" >&2
  exit 1
}
terminal_ended() {
  local deadline=$((SECONDS + terminal_deadline_seconds))
  until terminal_screen | grep -q 'status='; do
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "the command to end"
    sleep "$terminal_poll_seconds"
  done
}
# The threads of every process of the terminal's session but the shell,
# each with its voluntary sleeps so far, if every one sleeps now; nothing
# (status 1) while one runs. Wine's console (conhost.exe) serves the
# program's reads but is no child of the command, and its threads come and go.
terminal_session_sleeps() {
  local shell stat fields session pid task state line count shown=''
  shell=$(tmux -S "$terminal_socket" display-message -p '#{pane_pid}')
  # Read with the shell's own read: a poll forks nothing per process.
  for stat in /proc/[0-9]*/stat; do
    read -r fields 2>/dev/null <"$stat" || continue
    fields=${fields##*) }
    read -r _ _ _ session _ <<<"$fields"
    pid=${stat#/proc/} pid=${pid%/stat}
    if [ "$session" != "$shell" ] || [ "$pid" = "$shell" ]; then continue; fi
    for task in /proc/"$pid"/task/*; do
      read -r fields 2>/dev/null <"$task"/stat || continue
      fields=${fields##*) } state=${fields%% *}
      [ "$state" = S ] || return 1
      count=''
      while read -r line; do
        case $line in voluntary_ctxt_switches:*) count=${line##*[[:space:]]} ;; esac
      done 2>/dev/null <"$task"/status
      shown+="${task#/proc/}:$count "
    done
  done
  [ -n "$shown" ] && echo "$shown"
}
# The voluntary sleeps of COMMAND's processes so far, if every one of them
# sleeps now; nothing (status 1) while one runs, or before COMMAND starts.
terminal_asleep() {
  local shell pid state count sleeps=0 any='' pids
  shell=$(tmux -S "$terminal_socket" display-message -p '#{pane_pid}')
  read -r -a pids <<<"$(cat /proc/"$shell"/task/*/children 2>/dev/null)"
  for pid in ${pids[@]+"${pids[@]}"}; do
    # The start's wait for its gate, or the shell's own after COMMAND.
    [ "$(cat /proc/"$pid"/comm 2>/dev/null)" != sleep ] || return 1
    state=$(sed 's/.*) //' /proc/"$pid"/stat 2>/dev/null | cut -d ' ' -f 1) || return 1
    [ "$state" = S ] || return 1
    count=$(sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' /proc/"$pid"/status 2>/dev/null) || return 1
    sleeps=$((sleeps + count)) any=yes
  done
  [ -n "$any" ] && echo "$sleeps"
}
terminal_sleeps_seen=-1
terminal_when_waiting() {
  local deadline=$((SECONDS + terminal_deadline_seconds)) sleeps
  while :; do
    if terminal_screen | grep -q 'status='; then return 1; fi
    if sleeps=$(terminal_asleep) && [ "$sleeps" -gt "$terminal_sleeps_seen" ]; then
      terminal_sleeps_seen=$sleeps
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "the command to wait for input"
    sleep "$terminal_poll_seconds"
  done
}
terminal_console_taken() {
  local deadline=$((SECONDS + terminal_deadline_seconds)) tty
  tty=$(tmux -S "$terminal_socket" display-message -p '#{pane_tty}')
  until stty -F "$tty" -a 2>/dev/null | grep -q -- '-icanon'; do
    if terminal_screen | grep -q 'status='; then return 0; fi
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "Wine's console to take the terminal (raw mode)"
    sleep "$terminal_poll_seconds"
  done
}
# Under Wine a program sleeps in every call to Wine's server, writes and
# reads alike: it waits for input once its whole session has slept, and
# done nothing else, for a while, having done something since the last wait.
terminal_settle_seconds=0.3
terminal_session_seen=''
terminal_when_settled() {
  local deadline=$((SECONDS + terminal_deadline_seconds)) before after
  while :; do
    if terminal_screen | grep -q 'status='; then return 1; fi
    if before=$(terminal_session_sleeps) && [ "$before" != "$terminal_session_seen" ]; then
      sleep "$terminal_settle_seconds"
      if after=$(terminal_session_sleeps) && [ "$after" = "$before" ]; then
        terminal_session_seen=$after
        return 0
      fi
    fi
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "the command to wait for input"
    sleep "$terminal_poll_seconds"
  done
}
terminal_bytes() {
  local deadline=$((SECONDS + terminal_deadline_seconds))
  # The screen can show the end a moment before its bytes reach the file.
  until grep -q 'status=' "$terminal_bytes_file" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || terminal_waited "the command's end to reach $terminal_bytes_file"
    sleep "$terminal_poll_seconds"
  done
  cat "$terminal_bytes_file"
}
