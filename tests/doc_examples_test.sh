#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Every example in a document, run against the built program: the document's
# text must be what the program writes. An example starts at a line
# "$ COMMAND" (or "> COMMAND", a Windows prompt) that runs record-echo:
# - "$ record-echo" alone (or ./record-echo, record-echo.exe) is the program
#   typed at in a terminal (tests/terminal.sh); the screen follows, with the
#   canonical answers (tests/fixtures/canonical-answers) each typed once the
#   program waits for input, and then a line that is the shell's prompt
#   alone, which must start a line of its own;
# - any other command (a pipe) runs as written; its output follows, up to a
#   blank line or the end of the block.
# Trailing white space is not compared: the examples show line ends with cat -e.
# Each command has until its deadline to end. With --update, each example's
# output is rewritten as the program now writes it (at a terminal, the bytes
# it shows, line ends as line feeds), in the document's own form, and the
# commands are kept; an example whose input does not answer every question,
# or leaves a rest that a question added later would take, is not
# (tests/answers_audit.sh), and the update fails naming it.
# Usage: doc_examples_test.sh DOCUMENT PROGRAM
#        doc_examples_test.sh --update PROGRAM [DOCUMENT...]   (all of --list by default)
#        doc_examples_test.sh --list         the documents with examples
set -euo pipefail
documents=(README.md man/record-echo.1.in packaging/README-linux.txt packaging/README-windows.txt)
case ${1-} in
  --list) printf '%s\n' "${documents[@]}"; exit 0 ;;
  --update)
    program=$(realpath "$2") here=$(realpath "$0")
    shift 2
    if [ $# -eq 0 ]; then cd "$(dirname "$here")/.." && set -- "${documents[@]}"; fi
    # Every document, even after one whose example could not be rewritten.
    status=0
    for document; do bash "$here" --update-one "$document" "$program" || status=1; done
    exit "$status" ;;
  --update-one) update=yes; shift ;;
  *) update=no ;;
esac
doc=$1 program=$2
deadline_seconds=15
answers_file=$(cd "$(dirname "$0")" && pwd)/fixtures/canonical-answers
mapfile -t answers <"$answers_file"
scratch=$(mktemp -d)
# It and the terminal go when the test ends (terminal.sh).
# shellcheck source=terminal.sh
source "$(dirname "$0")/terminal.sh"
mkdir "$scratch/bin"
ln -s "$program" "$scratch/bin/record-echo"
ln -s "$program" "$scratch/bin/record-echo.exe"

# The document's lines as a reader sees them.
case $doc in
  *.1 | *.1.in) sed -e 's/\\e/\\/g' -e 's/\\&//g' -e 's/\\-/-/g' "$doc" ;;
  *.txt) sed -e 's/\r$//' -e 's/^    //' "$doc" ;;
  *) cat "$doc" ;;
esac >"$scratch/shown"

trimmed() { sed 's/[[:space:]]*$//' "$1"; }
failures=0 examples=0

# The program at a terminal, each canonical answer typed once it waits for
# input, to its end.
typed_at_terminal() {
  local k
  terminal_stop
  terminal_start "$(terminal_quoted "$program")"
  for ((k = 0; k < ${#answers[@]}; k++)); do
    terminal_when_waiting || break
    terminal_type "${answers[k]}"
  done
  terminal_ended
}
# The screen it shows; the shell's prompt alone after it shows as the
# terminal's status line, which starts a line of its own as the prompt would.
at_terminal() { # file of the lines shown, the shell's prompt last
  typed_at_terminal
  diff -u --label "$doc, the example (as shown)" --label "the screen" \
    <(sed '$d' "$1" | sed 's/[[:space:]]*$//'; echo status=0) <(terminal_screen)
}

check() { # line number, prompt, command, file of the lines shown
  local at=$1 prompt=$2 command=$3 expected=$4 actual=$scratch/actual status=0
  examples=$((examples + 1))
  if [ "$update" = yes ]; then
    rewrite "$at" "$prompt" "$command" "$(wc -l <"$expected")"
    return
  fi
  if [ -n "$terminal" ]; then
    (at_terminal "$expected") && return
    status=$?
  else
    (cd "$scratch" && PATH="$scratch/bin:$PATH" timeout "$deadline_seconds" sh -c "$command") >"$actual" || status=$?
    if [ "$status" -eq 0 ]; then
      [ -z "$(tail -c 1 "$actual")" ] || echo >>"$actual"
      diff -u --label "$doc, the example at line $at (as shown)" --label "what the program writes" \
        <(trimmed "$expected") <(trimmed "$actual") && return
    fi
  fi
  failures=$((failures + 1))
  if [ "$status" -eq 124 ]; then
    echo "$doc, the example at line $at: the program of '$command' did not end (nor, at a terminal, go on) in time;" \
      "the example is not at fault: mend the program" >&2
    [ -n "$terminal" ] || { echo "what it wrote by then:"; cat "$actual"; } >&2
  elif [ -z "$terminal" ] && [ "$status" -ne 0 ]; then
    echo "$doc, the example at line $at: '$command' failed with status $status; it wrote:" >&2
    cat "$actual" >&2
  else
    echo "$doc:$at: the example is not what the program writes: if the program is right, the update block" \
      "of docs/contributing.md rewrites it" >&2
  fi
}

# What an example now shows, for --update: at a terminal, the bytes of the
# screen with the canonical answers typed, each once the program waits for
# input, then the shell's prompt; else what the command writes.
written() { # prompt, command
  if [ -n "$terminal" ]; then
    typed_at_terminal
    terminal_bytes | tr -d '\r' | sed '/status=/,$d'
    printf '%s\n' "$1"
  else
    (cd "$scratch" && PATH="$scratch/bin:$PATH" timeout "$deadline_seconds" sh -c "$2") | awk 1
  fi
}
# The lines in the document's own form: for roff and the text files,
# without trailing blanks (which those forms do not keep), escaped for roff
# and indented in a text file; the README's as they are.
as_written() {
  case $doc in
    *.1 | *.1.in) sed -e 's/[[:space:]]*$//' -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/" ;;
    *.txt) sed -e 's/[[:space:]]*$//' -e 's/^\(..*\)$/    \1/' ;;
    *) cat ;;
  esac
}
replacements=$scratch/replacements
: >"$replacements"
# The program as the audit runs it (tests/answers_audit.sh): an example
# whose input runs out before the last question is not rewritten, so that
# none shows a missing answer by accident, nor one whose input leaves a
# rest, which a new question would take without a word (an example cannot
# say for how many questions it was written, as a case does; what the docs
# say of a rest is a fact, rest_fact of tests/doc_facts_test.sh).
mkdir "$scratch/audit"
printf '#!/bin/sh\nexec sh "%s" "%s" "$@"\n' "$(cd "$(dirname "$0")" && pwd)/answers_audit.sh" "$program" \
  >"$scratch/audit/record-echo"
chmod +x "$scratch/audit/record-echo"
questions=${#answers[@]}
: >"$scratch/named"
audit_said() { # command: what the audit says on its standard error, alone
  # shellcheck disable=SC2069 # standard error to the caller, standard output to nowhere
  cd "$scratch" && PATH="$scratch/audit:$PATH" RECORD_ECHO_AUDIT_ANSWERS=$answers_file \
    timeout "$deadline_seconds" sh -c "$1" 2>&1 >/dev/null
}
rewrite() { # line number, prompt, command, lines shown
  local said
  said=$([ -n "$terminal" ] || audit_said "$3") || true
  # Named once the rest is rewritten, by its line then.
  if [[ $said == *"answers-audit: this input does not answer every question"* ]]; then
    printf '%s\t%s %s\n' "$1" "the example's input does not answer every question ($questions): give it every" \
      "answer; it is not rewritten" >>"$scratch/named"
    return
  fi
  if [[ $said =~ answers-audit:\ this\ input\ leaves\ a\ rest:\ ?([^$'\n']*) ]]; then
    printf '%s\t%s %s\n' "$1" "the example's input leaves a rest (${BASH_REMATCH[1]}), which a question added" \
      "later would take: give it an input that leaves none; it is not rewritten" >>"$scratch/named"
    return
  fi
  written "$2" "$3" | as_written >"$scratch/new-$1"
  echo "$1 $4" >>"$replacements"
}

number=0 in_example=0
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  if [ "$in_example" = 1 ]; then
    if [ -n "$terminal" ] && [ "$line" = "$prompt" ]; then
      printf '%s\n' "$line" >>"$scratch/expected"
      check "$start" "$prompt" "$command" "$scratch/expected"
      in_example=0
    elif [ -z "$terminal" ] && { [ -z "$line" ] || [ "$line" = '```' ] || [ "$line" = .Ed ]; }; then
      check "$start" "$prompt" "$command" "$scratch/expected"
      in_example=0
    else
      printf '%s\n' "$line" >>"$scratch/expected"
    fi
  elif [[ $line =~ ^([\$\>])\ (.*record-echo.*)$ ]]; then
    prompt=${BASH_REMATCH[1]} command=${BASH_REMATCH[2]} start=$number in_example=1
    terminal=
    case $command in record-echo | ./record-echo | record-echo.exe) terminal=yes ;; esac
    : >"$scratch/expected"
  fi
done <"$scratch/shown"
[ "$in_example" = 0 ] || { echo "$doc: the example at line $start has no end" >&2; exit 1; }
[ "$examples" -gt 0 ] || { echo "$doc: no example found" >&2; exit 1; }
if [ "$update" = yes ]; then
  # Each example's lines after its command, those it had replaced by those it now shows.
  awk -v folder="$scratch" '
    FILENAME != ARGV[ARGC - 1] { skip_from[$1] = $2; next }
    skipping > 0 { skipping--; next }
    { print }
    FNR in skip_from {
      skipping = skip_from[FNR]
      file = folder "/new-" FNR
      while ((getline line < file) > 0) print line
      close(file)
    }' "$replacements" "$doc" >"$scratch/updated"
  if cmp -s "$scratch/updated" "$doc"; then
    echo "$doc: as it was"
  else
    cat "$scratch/updated" >"$doc"
    echo "$doc: rewritten"
  fi
  # Each named example's line in the document as rewritten: moved by the
  # lines that the examples above it gained or lost.
  while IFS=$'\t' read -r line why; do
    moved=0
    while read -r start skipped; do
      [ "$start" -lt "$line" ] && moved=$((moved + $(wc -l <"$scratch/new-$start") - skipped))
    done <"$replacements"
    echo "$doc:$((line + moved)): $why" >&2
  done <"$scratch/named"
  [ ! -s "$scratch/named" ] || exit 1
  exit 0
fi
[ "$failures" -eq 0 ] || exit 1
echo "$doc: every example ($examples) as the program writes it"
