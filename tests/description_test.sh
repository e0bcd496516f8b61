#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The program's one-line description (CMakeLists.txt's project DESCRIPTION,
# which the manual page's NAME, the package's summary and description and the
# Windows resource are made from) names as many things as there are
# questions, an answer to each a line of tests/fixtures/canonical-answers,
# and the READMEs that state it state it as it is.
# With --update, each README's statement of it ("asks for ..., and writes
# them back", as the description is shaped) is rewritten as it now is.
# Usage: description_test.sh [--update] SOURCE_DIR DESCRIPTION
set -euo pipefail
update=no
[ "${1-}" != --update ] || { update=yes; shift; }
source_dir=$1 description=$2
documents=(README.md packaging/README-linux.txt packaging/README-windows.txt)
failures=0
stale() { echo "$*" >&2; failures=$((failures + 1)); }

# "asks for A, B and C, and writes them back": one thing a question.
listed=$(sed -n 's/^asks for \(.*\), and writes them back$/\1/p' <<<"$description")
if [ -z "$listed" ]; then
  stale "CMakeLists.txt: the description '$description' is not 'asks for ..., and writes them back'"
else
  named=$(sed 's/, / and /g; s/ and /\n/g' <<<"$listed" | grep -c .)
  asked=$(grep -c '' "$source_dir/tests/fixtures/canonical-answers")
  [ "$named" -eq "$asked" ] ||
    stale "CMakeLists.txt: the description names $named things ($listed), but tests/fixtures/canonical-answers answers $asked questions"
fi

if [ "$update" = yes ]; then
  for document in "${documents[@]}"; do
    # The statement may run over a line break, within its paragraph.
    DESCRIPTION=$description python3 -c '
import os, re, sys
path = sys.argv[1]
with open(path, encoding="utf-8") as file:
    text = file.read()
new, count = re.subn(r"asks for (?:(?!\n\n).)*?, and writes them back", lambda _: os.environ["DESCRIPTION"], text,
                     count=1, flags=re.S)
if count == 0:
    sys.exit(f"{path}: states no description (asks for ..., and writes them back) to rewrite")
with open(path, "w", encoding="utf-8") as file:
    file.write(new)' "$source_dir/$document"
  done
  echo "${documents[*]}: the description as CMakeLists.txt gives it"
  exit 0
fi

# Each document's words, its line breaks and CRs as spaces.
for document in "${documents[@]}"; do
  words=$(tr '\r\n' '  ' <"$source_dir/$document" | tr -s ' ')
  case $words in
    *"$description"*) ;;
    *) stale "$document does not state the description of CMakeLists.txt's project(): '$description'" ;;
  esac
done
[ "$failures" -eq 0 ] || exit 1
echo "the description, '$description', names each question, and each README states it"
