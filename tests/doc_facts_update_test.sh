#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# doc_facts_test.sh --update on copies of the README and the manual page
# whose every fact is wrong: what it rewrites is each as it stands.
# Usage: doc_facts_update_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/man"
# shellcheck disable=SC2016 # the backquotes are Markdown's, not the shell's
sed 's/\(<!-- fact [a-z0-9.-]* -->`\{0,1\}\)[^<`]*\(`\{0,1\}<!-- \/fact -->\)/\1stale\2/g' "$1/README.md" >"$scratch/README.md"
sed 's/^\(\.ds [a-z0-9.-]*\) .*/\1 stale/' "$1/man/record-echo.1.in" >"$scratch/man/record-echo.1.in"
for document in README.md man/record-echo.1.in; do
  if cmp -s "$1/$document" "$scratch/$document"; then echo "FAIL: $document states no fact" >&2; exit 1; fi
done
bash "$(dirname "$0")/doc_facts_test.sh" --update "$scratch" "$2" >/dev/null
for document in README.md man/record-echo.1.in; do
  diff -u "$1/$document" "$scratch/$document" >&2 ||
    { echo "FAIL: --update did not give $document back as it stands (-)" >&2; exit 1; }
done
echo "ok: every fact of README.md and man/record-echo.1.in rewritten from its source"
