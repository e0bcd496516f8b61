#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The program's one-line description (CMakeLists.txt's project DESCRIPTION,
# which the manual page's NAME, the package's summary and description and the
# Windows resource are made from) names as many things as there are
# questions, an answer to each a line of tests/fixtures/canonical-answers,
# and the READMEs that state it state it as it is.
# Usage: description_test.sh SOURCE_DIR DESCRIPTION
set -euo pipefail
source_dir=$1 description=$2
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

# Each document's words, its line breaks and CRs as spaces.
for document in README.md packaging/README-linux.txt packaging/README-windows.txt; do
  words=$(tr '\r\n' '  ' <"$source_dir/$document" | tr -s ' ')
  case $words in
    *"$description"*) ;;
    *) stale "$document does not state the description of CMakeLists.txt's project(): '$description'" ;;
  esac
done
[ "$failures" -eq 0 ] || exit 1
echo "the description, '$description', names each question, and each README states it"
