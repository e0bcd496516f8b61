#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Faults the suite once let through, each a patch in tests/mutants/ (made
# with git diff), put back into a scratch copy of the sources in turn: each
# must make the tests its "Must fail:" line names fail. A patch that no longer
# applies fails the run too, so that the mutants are kept up with the code.
# The mutants are shared among as many workers as there are cores, each with
# a scratch copy and build of its own; all the mutants of one test program go
# to one worker, so that each program is built once, and one worker's builds
# go on while another's tests wait on the program.
# Usage: tests/mutants.sh SOURCE_DIR [MUTANT...]   (a mutant is a patch's name without .patch)
set -euo pipefail
source_dir=$(cd "$1" && pwd)
shift
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

patches=()
if [ $# -gt 0 ]; then
  for name in "$@"; do patches+=("$source_dir/tests/mutants/$name.patch"); done
else
  patches=("$source_dir"/tests/mutants/*.patch)
fi

# Each patch's title, and the program and tests it must fail.
declare -A title_of program_of tests_of
for patch in "${patches[@]}"; do
  title_of[$patch]=$(sed -n 's/^Mutant: //p' "$patch")
  program="" tests=""
  read -r program tests < <(sed -n 's/^Must fail: //p' "$patch") || true
  if [ -z "${title_of[$patch]}" ] || [ -z "$tests" ]; then
    echo "mutants: $patch needs a 'Mutant: TITLE' and a 'Must fail: PROGRAM CTEST_REGEX' line" >&2
    exit 1
  fi
  program_of[$patch]=$program tests_of[$patch]=$tests
done

# Applies each patch in turn in a copy of its own: prints "killed: TITLE" or
# "SURVIVED: TITLE (...)" for each, and fails, saying why, on a patch that no
# longer applies or builds, or on survivors.
worker() { # folder, patches...
  local folder=$1 patch program tests survivors=0
  shift
  mkdir -p "$folder/src"
  (cd "$source_dir" && tar -cf - --exclude='./build*' --exclude=./dist --exclude=./.git .) | tar -xf - -C "$folder/src"
  cmake -S "$folder/src" -B "$folder/build" -DRECORD_ECHO_REQUIRE_GTEST=ON >"$folder/configure.log"
  for patch in "$@"; do
    program=${program_of[$patch]} tests=${tests_of[$patch]}
    if ! git -C "$folder/src" apply "$patch" 2>"$folder/apply.log"; then
      cat "$folder/apply.log"
      echo "mutants: $(basename "$patch") no longer applies: update it"
      return 2
    fi
    if ! cmake --build "$folder/build" -j"$worker_jobs" --target record-echo "$program" >"$folder/build.log" 2>&1; then
      tail -n 20 "$folder/build.log"
      echo "mutants: $(basename "$patch") does not build, so it proves nothing: fix it"
      return 2
    fi
    # Without the canaries: a mutant is proved by the tests it names, not by
    # a canary's failing. Wine's server, which the Windows program's tests
    # need, is started as ever.
    if ctest --test-dir "$folder/build" -j"$worker_jobs" -FA '^(windows_)?program$' -R "$tests" \
        >"$folder/test.log" 2>&1; then
      echo "SURVIVED: ${title_of[$patch]} ($tests passes)"
      survivors=$((survivors + 1))
    else
      echo "killed: ${title_of[$patch]}"
    fi
    git -C "$folder/src" apply -R "$patch"
    # New time stamps, so that the next build sees the files changed back.
    git -C "$folder/src" apply --numstat "$patch" | cut -f 3 | (cd "$folder/src" && xargs touch)
  done
  [ "$survivors" -eq 0 ]
}

# The programs, those with the most mutants first, each given to the worker
# with the fewest mutants so far.
workers=$(nproc)
mapfile -t programs < <(for patch in "${patches[@]}"; do echo "${program_of[$patch]}"; done |
  sort | uniq -c | sort -k1,1nr -k2 | awk '{ print $2 }')
[ "${#programs[@]}" -ge "$workers" ] || workers=${#programs[@]}
# The cores shared among the workers' builds and tests, so that together
# they run no more at once than there are cores (on many cores, as many
# compilers at once would not fit in memory).
worker_jobs=$(($(nproc) / workers))
[ "$worker_jobs" -ge 1 ] || worker_jobs=1
declare -a load share
for ((w = 0; w < workers; w++)); do load[w]=0 share[w]=""; done
for program in "${programs[@]}"; do
  least=0
  for ((w = 1; w < workers; w++)); do [ "${load[w]}" -ge "${load[least]}" ] || least=$w; done
  for patch in "${patches[@]}"; do
    [ "${program_of[$patch]}" = "$program" ] || continue
    share[least]+="$patch"$'\n'
    load[least]=$((load[least] + 1))
  done
done

pids=()
for ((w = 0; w < workers; w++)); do
  mapfile -t mine < <(printf '%s' "${share[w]}")
  worker "$scratch/worker-$w" "${mine[@]}" >"$scratch/worker-$w.log" 2>&1 &
  pids+=("$!")
done
failed=no
for ((w = 0; w < workers; w++)); do
  if wait "${pids[w]}"; then
    cat "$scratch/worker-$w.log"
  else
    failed=yes
    cat "$scratch/worker-$w.log" >&2
  fi
done

survivors=$(cat "$scratch"/worker-*.log | grep -c '^SURVIVED: ' || true)
if [ "$survivors" -gt 0 ]; then
  echo "mutants: $survivors survived: the suite no longer catches them" >&2
  exit 1
fi
[ "$failed" = no ] || exit 1
echo "mutants: all killed"
