#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# doc_facts_test.sh --update on copies of the README and the manual page
# whose every fact is wrong, and the README's install table too, gives what
# it gives on copies of them as they stand: every fact is rewritten, and
# nothing else. (Whether they stand
# right is doc_facts's to say.)
# Usage: doc_facts_update_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
documents=(README.md man/record-echo.1.in)
mkdir -p "$scratch/stale/man" "$scratch/standing/man"
for document in "${documents[@]}"; do cp "$1/$document" "$scratch/standing/$document"; done
# shellcheck disable=SC2016 # the backquotes are Markdown's, not the shell's
sed -e 's/\(<!-- fact [a-z0-9.-]* -->`\{0,1\}\)[^<`]*\(`\{0,1\}<!-- \/fact -->\)/\1stale\2/g' \
  -e 's/^| any Linux on \(.*\) | `.*` |$/| stale \1 | `stale` |/' "$1/README.md" >"$scratch/stale/README.md"
sed 's/^\(\.ds [a-z0-9.-]*\) .*/\1 stale/' "$1/man/record-echo.1.in" >"$scratch/stale/man/record-echo.1.in"
for document in "${documents[@]}"; do
  if cmp -s "$1/$document" "$scratch/stale/$document"; then echo "FAIL: $document states no fact" >&2; exit 1; fi
done
for copy in stale standing; do bash "$(dirname "$0")/doc_facts_test.sh" --update "$scratch/$copy" "$2" >/dev/null; done
for document in "${documents[@]}"; do
  diff -u "$scratch/standing/$document" "$scratch/stale/$document" >&2 ||
    { echo "FAIL: --update gave $document with every fact wrong (+) otherwise than as it stands (-)" >&2; exit 1; }
done
# A fact whose source is gone (here the labelled average's format renamed)
# fails, naming it, and the update then rewrites nothing.
sed 's/kLabelledAverage/kLabelledMean/' "$(dirname "$0")/../src/dialogue.h" >"$scratch/dialogue.h"
status=0
RECORD_ECHO_DIALOGUE_HEADER=$scratch/dialogue.h bash "$(dirname "$0")/doc_facts_test.sh" --update "$scratch/stale" "$2" \
  >"$scratch/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || { cat "$scratch/out" >&2; echo "FAIL: an update with a fact's source gone: status $status, not 1" >&2; exit 1; }
grep -q '^missing-average: its source gives no value: ' "$scratch/out" ||
  { cat "$scratch/out" >&2; echo "FAIL: an update with a fact's source gone does not name the fact" >&2; exit 1; }
for document in "${documents[@]}"; do
  cmp -s "$scratch/standing/$document" "$scratch/stale/$document" ||
    { echo "FAIL: an update with a fact's source gone changed $document" >&2; exit 1; }
done
echo "ok: every fact of ${documents[*]} rewritten from its source, and nothing else; none from a source gone"
