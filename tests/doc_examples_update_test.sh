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
# An example whose input runs out before the last question, or leaves a
# rest that a question added later would take, is named by its line in the
# document as rewritten, and kept as it was: the one that answers every
# question, and no more, here first, is rewritten.
mapfile -t answers <"$source_dir/tests/fixtures/canonical-answers"
answered=$(printf '%s\\n' "${answers[@]}")
short=$(printf '%s\\n' "${answers[@]:0:${#answers[@]}-1}")
# A space first: an input that begins with the canonical answers may leave a rest.
printf '```\n$ printf '"'%s'"' | record-echo\nstale\n```\n\n' "$answered" "$short" " ${answered}rest" \
  >"$scratch/inputs.md"
status=0
bash "$source_dir/tests/doc_examples_test.sh" --update "$program" "$scratch/inputs.md" >"$scratch/said" 2>&1 || status=$?
[ "$status" -eq 1 ] || { cat "$scratch/said" >&2; fail "an update with inputs that do not answer: status $status, not 1"; }
if [ "$(grep -c stale "$scratch/inputs.md")" -ne 2 ] || [ "$(grep -n -m 1 stale "$scratch/inputs.md")" = 3:stale ]; then
  cat "$scratch/inputs.md" >&2
  fail "the update rewrote an example whose input does not answer every question, or leaves a rest, or not the one that does"
fi
for input in "$short" " ${answered}rest"; do
  line=$(grep -n -F "printf '$input'" "$scratch/inputs.md" | cut -d: -f1)
  grep -q "^$scratch/inputs.md:$line: the example's input \(does not answer every question\|leaves a rest\)" \
    "$scratch/said" || { cat "$scratch/said" >&2; fail "the update does not name line $line of the document as rewritten"; }
done
grep -qF "leaves a rest (r e s t ), which a question added later would take" "$scratch/said" ||
  { cat "$scratch/said" >&2; fail "the update does not show the rest an input leaves"; }
echo "ok: every document's examples rewritten as they stand"
