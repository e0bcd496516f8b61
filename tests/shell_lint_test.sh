#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Every shell script of the project names its shell on its first line and is
# clean under shellcheck -x, run from the project's root at its default
# severity (.shellcheckrc says where sourced files are, and silences one check
# that misreads optional arguments, with the reason). A finding may be
# silenced only next to its line, with the reason. Where shellcheck is not
# installed, the test is skipped (77).
# Usage: shell_lint_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! command -v shellcheck >/dev/null; then
  echo "no shellcheck here: the shell scripts are not checked"
  exit 77
fi
# The project's own files: git's in a clone, else all but builds and releases.
project_files() {
  if [ -e .git ] && command -v git >/dev/null; then
    git ls-files
  else
    find . -type f -not -path './build*' -not -path './dist/*' -not -path './.git/*' | sed 's|^\./||'
  fi
}
scripts=()
unnamed=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  first=$(head -n 1 "$file")
  case $first in
    '#!/bin/sh' | '#!/bin/bash' | '#!/usr/bin/env bash' | '#!/usr/bin/env sh') scripts+=("$file") ;;
    *) [[ $file != *.sh ]] || unnamed+=("$file") ;;
  esac
done < <(project_files)
if [ ${#unnamed[@]} -gt 0 ]; then
  printf '%s: names no shell on its first line\n' "${unnamed[@]}" >&2
  exit 1
fi
[ ${#scripts[@]} -gt 0 ] || { echo "no shell script found" >&2; exit 1; }
shellcheck -x "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts clean"
