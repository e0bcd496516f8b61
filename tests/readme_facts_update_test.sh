#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# readme_facts_test.sh --update on a copy of the README whose every marked
# fact is wrong: what it rewrites is the README as it stands.
# Usage: readme_facts_update_test.sh README PROGRAM
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sed 's/\(<!-- fact [a-z-]* -->\)[^<]*\(<!-- \/fact -->\)/\1stale\2/g' "$1" >"$scratch/README.md"
if cmp -s "$1" "$scratch/README.md"; then echo "FAIL: $1 marks no fact" >&2; exit 1; fi
bash "$(dirname "$0")/readme_facts_test.sh" --update "$scratch/README.md" "$2" >/dev/null
diff -u "$1" "$scratch/README.md" >&2 || { echo "FAIL: --update did not give $1 back as it stands (-)" >&2; exit 1; }
echo "ok: every marked fact of $1 rewritten from its source"
