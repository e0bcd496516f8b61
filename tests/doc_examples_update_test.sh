#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# doc_examples_test.sh --update on a copy of each document, with a line of
# each example's output changed and one taken out: what it rewrites is the
# document as it stands, each form kept (roff's escapes, the text files'
# indent, the README's trailing spaces), and the prose and commands as they
# were.
# Usage: doc_examples_update_test.sh SOURCE_DIR PROGRAM
set -euo pipefail
source_dir=$1 program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v tmux >/dev/null || { echo "no tmux here: the terminal's examples are not rewritten"; exit 77; }
mapfile -t documents < <(bash "$source_dir/tests/doc_examples_test.sh" --list)
for document in "${documents[@]}"; do
  copy=$scratch/$(basename "$document")
  # In every example, its report's last line changed, and the line before it gone.
  sed -e 's/^\( *\)------ 3\.500000/\1------ 9.999999/' -e '/^ *------ 7 *\$\{0,1\}$/d' \
    "$source_dir/$document" >"$copy"
  ! cmp -s "$copy" "$source_dir/$document" || fail "$document: no example of it was changed here"
  bash "$source_dir/tests/doc_examples_test.sh" --update "$program" "$copy" >/dev/null
  diff -u "$source_dir/$document" "$copy" >&2 || fail "$document: --update did not give it back as it stands (-)"
done
echo "ok: every document's examples rewritten as they stand"
