#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Faults the suite once let through, each a patch in tests/mutants/ (made
# with git diff), put back into a scratch copy of the sources in turn: each
# must make the tests its "Must fail:" line names fail. A patch that no longer
# applies fails the run too, so that the mutants are kept up with the code.
# Usage: tests/mutants.sh SOURCE_DIR [MUTANT...]   (a mutant is a patch's name without .patch)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/src"
(cd "$source_dir" && tar -cf - --exclude='./build*' --exclude=./dist --exclude=./.git .) | tar -xf - -C "$scratch/src"
cmake -S "$scratch/src" -B "$scratch/build" -DRECORD_ECHO_REQUIRE_GTEST=ON >"$scratch/configure.log"

patches=()
if [ $# -gt 0 ]; then
  for name in "$@"; do patches+=("$source_dir/tests/mutants/$name.patch"); done
else
  patches=("$source_dir"/tests/mutants/*.patch)
fi

survivors=0
for patch in "${patches[@]}"; do
  title=$(sed -n 's/^Mutant: //p' "$patch")
  read -r program tests < <(sed -n 's/^Must fail: //p' "$patch")
  if [ -z "$title" ] || [ -z "${tests:-}" ]; then
    echo "mutants: $patch needs a 'Mutant: TITLE' and a 'Must fail: PROGRAM CTEST_REGEX' line" >&2
    exit 1
  fi
  if ! git -C "$scratch/src" apply "$patch" 2>"$scratch/apply.log"; then
    cat "$scratch/apply.log" >&2
    echo "mutants: $(basename "$patch") no longer applies: update it" >&2
    exit 1
  fi
  if ! cmake --build "$scratch/build" -j2 --target record-echo "$program" >"$scratch/build.log" 2>&1; then
    tail -n 20 "$scratch/build.log" >&2
    echo "mutants: $(basename "$patch") does not build, so it proves nothing: fix it" >&2
    exit 1
  fi
  # Without the canary: a mutant is proved by the tests it names, not by the canary's failing.
  if ctest --test-dir "$scratch/build" -j"$(nproc)" -FA '.*' -R "$tests" >"$scratch/test.log" 2>&1; then
    echo "SURVIVED: $title ($tests passes)"
    survivors=$((survivors + 1))
  else
    echo "killed: $title"
  fi
  git -C "$scratch/src" apply -R "$patch"
  # New time stamps, so that the next build sees the files changed back.
  git -C "$scratch/src" apply --numstat "$patch" | cut -f 3 | (cd "$scratch/src" && xargs touch)
done

if [ "$survivors" -gt 0 ]; then
  echo "mutants: $survivors survived: the suite no longer catches them" >&2
  exit 1
fi
echo "mutants: all killed"
