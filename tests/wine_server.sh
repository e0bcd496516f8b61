#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Starts (and stops) one persistent wineserver for the prefix in WINEPREFIX, so
# that the Windows cases do not each pay for a new server, and sets the prefix
# up once. The server outlives this script, so none of its output may go to
# ours: the test runner would wait for it.
# Usage: wine_server.sh start|stop WINESERVER WINE
set -eu
log=$WINEPREFIX.log
case $1 in
  start)
    mkdir -p "$WINEPREFIX"
    # The prefix is this build's own: a server left from an interrupted run goes.
    "$2" -k </dev/null >/dev/null 2>&1 || true
    if ! { "$2" -p && "$3" wineboot --init; } </dev/null >"$log" 2>&1; then
      cat "$log"
      exit 1
    fi
    ;;
  stop)
    # Stopped is stopped, whether or not a server was left to stop: a run
    # that repeats its tests (ctest --repeat) stops the server each time.
    "$2" -k 2>/dev/null || true
    "$2" -w
    ;;
esac
