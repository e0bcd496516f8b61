#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# For a case: runs the shell COMMAND at a terminal (tests/terminal.sh) and
# types each STEP once the command waits for input, as a person types after
# a prompt; then prints what the terminal got, its line ends as line feeds,
# and the shell's "status=N". A STEP is what tmux send-keys takes, as shell
# words: "7 Enter", "Ann C-d C-d", "C-c". Steps after the command's end are
# not typed.
# Usage: at_terminal.sh COMMAND [STEP...]
set -euo pipefail
scratch=$(mktemp -d)
# shellcheck source=terminal.sh
source "$(dirname "$0")/terminal.sh"
terminal_start "$1"
shift
for step; do
  terminal_when_waiting || break
  eval "terminal_keys $step"
done
terminal_ended
terminal_bytes | sed 's/\r$//'
