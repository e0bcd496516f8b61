#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Faults the suite once let through, each put back into a scratch copy of the
# sources in turn: each must make the tests named beside it fail. A mutant
# whose code has since changed so that it no longer applies fails too, so
# that this list is kept up with the code.
# Usage: tests/mutants.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/src"
(cd "$source_dir" && tar -cf - --exclude='./build*' --exclude=./dist --exclude=./.git .) | tar -xf - -C "$scratch/src"
cmake -S "$scratch/src" -B "$scratch/build" -DRECORD_ECHO_REQUIRE_GTEST=ON >"$scratch/configure.log"

survivors=0
mutant() { # title, file, code, its mutant, test program, ctest pattern[, more code and its mutant...]
  local title=$1 file=$scratch/src/$2 code=$3 replacement=$4 program=$5 tests=$6
  shift 6
  cp "$file" "$scratch/original"
  while :; do
    if ! CODE=$code MUTANT=$replacement perl -0pi -e '$n = s/\Q$ENV{CODE}\E/$ENV{MUTANT}/g; END { exit($n == 1 ? 0 : 1) }' "$file"; then
      echo "mutants: '$title' no longer applies to $2: update it" >&2
      exit 1
    fi
    [ $# -ge 2 ] || break
    code=$1 replacement=$2
    shift 2
  done
  if ! cmake --build "$scratch/build" -j2 --target record-echo "$program" >"$scratch/build.log" 2>&1; then
    tail -n 20 "$scratch/build.log" >&2
    echo "mutants: '$title' does not build, so it proves nothing: fix it" >&2
    exit 1
  fi
  if ctest --test-dir "$scratch/build" -R "$tests" >"$scratch/test.log" 2>&1; then
    echo "SURVIVED: $title ($tests passes)"
    survivors=$((survivors + 1))
  else
    echo "killed: $title"
  fi
  cat "$scratch/original" >"$file"  # a new time stamp, so the next build sees it
}

mutant "a failed close of the output is not checked" src/main.cpp \
  'if (flush(out) && close_file(kStandardOutput) != 0) out.error = errno;' \
  'if (flush(out)) close_file(kStandardOutput);' \
  fault_injection_test '^FaultInjection\.'
mutant "an interrupted read is not retried" src/platform.cpp \
  'if (got >= 0 || (errno != EINTR && !waited_until_ready(fd, false))) return got;' \
  'if (got >= 0 || !waited_until_ready(fd, false)) return got;' \
  fault_injection_test '^FaultInjection\.'
mutant "a write of nothing is taken for progress" src/platform.cpp \
  'if (written == 0) {' 'if (false) {' \
  fault_injection_test '^FaultInjection\.'
mutant "the lookahead bound is one byte short" src/reader.h \
  'kMaxLookahead = 1 + sizeof("infinity") - 1;' 'kMaxLookahead = sizeof("infinity") - 1;' \
  reader_test '^Reader\.'
mutant "the read error is reported before the report is out" src/main.cpp \
  $'  if (flush(out) && close_file(kStandardOutput) != 0) out.error = errno;\n  int status = kExitSuccess;\n  if (in.error != 0) {\n    print_failure("read error", in.error);\n    status = kExitFailure;\n  }\n' \
  $'  int status = kExitSuccess;\n  if (in.error != 0) {\n    print_failure("read error", in.error);\n    status = kExitFailure;\n  }\n  if (flush(out) && close_file(kStandardOutput) != 0) out.error = errno;\n' \
  faults_test '^Faults\.'
mutant "input is still read after output has failed" src/reader.cpp \
  'if (in.tied_output != nullptr && !flush(*in.tied_output)) {' 'if (in.tied_output != nullptr && !flush(*in.tied_output) && false) {' \
  faults_test '^Faults\.'
mutant "a write past the file size limit ends the program by signal" src/platform.cpp \
  'void prepare_standard_streams() { signal(SIGXFSZ, SIG_IGN); }' 'void prepare_standard_streams() {}' \
  faults_test '^Faults\.'
mutant "a failed wait for a non-blocking stream is retried for ever" src/platform.cpp \
  'return ready > 0;' 'return true;' \
  fault_injection_test '^FaultInjection\.'
mutant "a special word's first letter is not checked" src/conversions.cpp \
  'size_t matched = 0;' 'size_t matched = 1;' \
  conversions_test '^ReadDecimal\.'
mutant "the cut drops a whole character before a stray continuation byte" src/conversions.cpp \
  'return needed > length - lead ? lead : length;' 'return needed >= length - lead ? lead : length;' \
  conversions_test '^ReadWord\.'
mutant "a full non-blocking output is made blocking" src/platform.cpp \
  '  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;' \
  $'  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;\n  if (for_writing) return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0;' \
  shell_script_test '^ShellScript\.' \
  '#include <poll.h>' $'#include <fcntl.h>\n#include <poll.h>'
mutant "fortified calls are cancelled" cmake/hardening.cmake \
  '-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2' '-D_FORTIFY_SOURCE=2;-U_FORTIFY_SOURCE' \
  record-echo '^fortified_calls$'

if [ "$survivors" -gt 0 ]; then
  echo "mutants: $survivors survived: the suite no longer catches them" >&2
  exit 1
fi
echo "mutants: all killed"
