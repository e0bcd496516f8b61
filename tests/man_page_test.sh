#!/bin/sh
# SPDX-License-Identifier: MIT
# The built manual page:
#   lint  renders without a warning (mandoc's lint, else groff's warnings);
#   foot  as man(1) shows it, its last line names this program and version.
# Usage: man_page_test.sh lint|foot MAN_PAGE VERSION
set -eu
check=$1 page=$2 version=$3
case $check in
  lint)
    if command -v mandoc >/dev/null; then
      status=0
      warnings=$(mandoc -Tlint -W warning "$page" 2>&1) || status=$?
    elif command -v groff >/dev/null; then
      status=0
      warnings=$(groff -mandoc -Tutf8 -ww -z "$page" 2>&1) || status=$?
    else
      echo "neither mandoc nor groff here: the manual page is not checked"
      exit 77
    fi
    printf '%s' "$warnings"
    [ -z "$warnings" ] && [ "$status" -eq 0 ]
    ;;
  foot)
    command -v groff >/dev/null || { echo "no groff here: the foot is not checked"; exit 77; }
    foot=$(groff -mandoc -Tutf8 "$page" 2>&1 | sed '/^ *$/d' | tail -n 1)
    printf '%s\n' "$foot"
    case $foot in *BSD*) exit 1 ;; "record-echo $version"*) ;; *) exit 1 ;; esac
    ;;
  *)
    echo "man_page_test.sh: no check $check" >&2
    exit 2
    ;;
esac
