#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every example in a document, run against the built program: the document's
# text must be what the program writes. An example starts at a line
# "$ COMMAND" (or "> COMMAND", a Windows prompt) that runs record-echo:
# - "$ record-echo" alone (or ./record-echo, record-echo.exe) is the program
#   typed at in a terminal, answered 7, Ann and 3.5, each once it waits; the
#   screen follows, and a line that is the prompt alone, which must start a
#   line of its own;
# - any other command (a pipe) runs as written; its output follows, up to a
#   blank line or the end of the block.
# Trailing white space is not compared: the examples show line ends with cat -e.
# Usage: doc_examples_test.sh DOCUMENT PROGRAM TYPED_AT_TERMINAL
set -euo pipefail
doc=$1 program=$2 typed_at_terminal=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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
check() { # line number, prompt, command, file of the lines shown
  local at=$1 prompt=$2 command=$3 expected=$4 actual=$scratch/actual
  if [ -n "$terminal" ]; then
    "$typed_at_terminal" "$program" 7 Ann 3.5 >"$actual"
    printf '%s\n' "$prompt" >>"$actual"
  else
    (cd "$scratch" && PATH="$scratch/bin:$PATH" sh -c "$command") >"$actual"
    [ -z "$(tail -c 1 "$actual")" ] || echo >>"$actual"
  fi
  examples=$((examples + 1))
  if ! diff -u --label "$doc, the example at line $at (as shown)" --label "what the program writes" \
       <(trimmed "$expected") <(trimmed "$actual"); then
    echo "update the example in $doc at line $at" >&2
    failures=$((failures + 1))
  fi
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
[ "$failures" -eq 0 ] || exit 1
echo "$doc: every example ($examples) as the program writes it"
