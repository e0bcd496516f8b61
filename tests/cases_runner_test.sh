#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# tests/cases.py on cases of its own, against a stand-in program that
# writes its arguments: a case that holds passes; a difference names its
# file and line; a fault that breaks many cases shows the first few alone;
# --update rewrites the outputs that differ, and that two runs write
# alike, trailing spaces and empty lines made visible, and keeps the
# commands and every line that matched by a (re) or (glob); under Wine, a
# silence of Wine's own is run once more; a case that exits 80 is a skip; a case past its
# deadline shows where it stood; at-terminal types
# at a command once it waits, and says when it still waits after the last step.
# Usage: cases_runner_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
python3 -c 'import cram' 2>/dev/null || /usr/bin/python3 -c 'import cram' 2>/dev/null ||
  { echo "no cram here (apt-get install python3-cram)"; exit 77; }
cd "$scratch"
# Writes its arguments, a line each, and then "err" on standard error.
printf '#!/bin/sh\nprintf "%%s\\n" "$@"\necho err >&2\n' >program
chmod +x program
runs() { python3 "$here/cases.py" "$@" >out 2>&1; }
# update_keeps CASE PROGRAM NAMED WHAT: the update of CASE fails, saying
# NAMED (a grep pattern), and leaves CASE as written (CASE.as-written).
update_keeps() {
  cp "$1" "$1.as-written"
  local status=0
  runs --update "$2" "$1" || status=$?
  if [ "$status" -ne 1 ] || ! grep -q "$3" out; then cat out >&2; fail "the update does not name $4"; fi
  cmp -s "$1" "$1.as-written" || fail "the update rewrote $4"
}

cat >holds.t <<'EOF'
Prose, then the command and what it writes:

  $ record-echo "a b " "" last
  a b\x20 (esc)
   (esc)
  last
  err
  $ record-echo "$NAME_BYTES" 2> /dev/null
  [0-9]+ (re)
EOF
runs "$scratch/program" holds.t || { cat out >&2; fail "a case that holds failed"; }

# The same case, written before the program's second line: the rewrite
# keeps the prose, the commands and the (re) line, and writes the rest.
sed -e '/^   (esc)$/d' -e 's/^  last$/  first/' holds.t >changed.t
status=0
runs "$scratch/program" changed.t || status=$?
[ "$status" -eq 1 ] || fail "a case that differs: status $status, not 1"
grep -qx 'changed.t:5: the case writes otherwise (-: expected, +: written)' out ||
  { cat out >&2; fail "the difference does not name changed.t and its line 5"; }
if ! grep -qx -- '-   first' out || ! grep -qx -- '+   last' out; then cat out >&2; fail "the difference is not shown"; fi
runs --update "$scratch/program" changed.t
cmp -s holds.t changed.t || { diff holds.t changed.t >&2; fail "--update did not give back the case as it holds (<)"; }

# Five cases broken alike: the first three shown, the rest counted.
for n in 1 2 3 4 5; do printf '  $ record-echo %s\n  nothing\n' "$n" >"many-$n.t"; done
runs "$scratch/program" many-*.t || true
[ "$(grep -c 'the case writes otherwise' out)" -eq 3 ] || { cat out >&2; fail "not the first 3 differences alone"; }
grep -qx '... and 2 more differences, not shown' out || { cat out >&2; fail "the hidden differences are not counted"; }

printf '  $ exit 80\n' >skipped.t
status=0
runs "$scratch/program" skipped.t || status=$?
[ "$status" -eq 77 ] || fail "a case that exits 80: status $status, not 77 (a skip)"
# A case still running at its deadline is ended, whatever it started, and
# shows the command it was at and what that had written, its last line
# unended as a prompt is.
printf '  $ echo before\n  before\n  $ printf "first\\nwaiting:"; sleep 987\n' >hangs.t
SECONDS=0 status=0
runs --deadline 2 "$scratch/program" hangs.t || status=$?
[ "$status" -eq 1 ] || { cat out >&2; fail "a case past its deadline: status $status, not 1"; }
[ "$SECONDS" -lt 10 ] || fail "a case with a deadline of 2 s took $SECONDS s to end"
for shown in 'hangs.t:3: had not ended 2 s after the case began; it was ended at:' \
  '  $ printf "first\nwaiting:"; sleep 987' '| first' '| waiting:'; do
  grep -qxF -- "$shown" out || { cat out >&2; fail "a case past its deadline does not show: $shown"; }
done
if pgrep -f 'sleep 987' >/dev/null; then fail "the case's command outlived its deadline"; fi
# Under Wine, a difference that is Wine's own (here a stand-in "wine" that
# fails once, silently, as Wine does when it cannot start a program) gives
# the case one more run: a pass is said as Wine's fault; a second failure
# fails, and so does a difference of the program's, run once only.
# shellcheck disable=SC2016 # expanded by the stand-in when it runs
printf '#!/bin/sh\n[ -e "$0.once" ] || { : >"$0.once"; exit 1; }\nexec "$@"\n' >wine
chmod +x wine
printf '  $ record-echo first\n  first\n  err\n' >wine-fails.t
status=0
RECORD_ECHO_LAUNCHER=$scratch/wine runs "$scratch/program" wine-fails.t || status=$?
[ "$status" -eq 0 ] || { cat out >&2; fail "a case that Wine failed once: status $status, not 0"; }
grep -qx "wine-fault: wine-fails.t:2: a command ended with \[1\] having written nothing, under Wine; the case passed when run once more" out ||
  { cat out >&2; fail "a case that Wine failed once does not say so"; }
# The same at a terminal, where the shell's status line ends every screen:
# a screen with that line alone is Wine's fault, run or updated.
printf '  $ record-echo first; echo "status=$?"\n  first\n  err\n  status=0\n' >screen-fails.t
cp screen-fails.t screen-fails-as-written.t
for mode in run update; do
  rm -f wine.once
  status=0
  if [ "$mode" = run ]; then set --; else set -- --update; fi
  RECORD_ECHO_LAUNCHER=$scratch/wine runs "$@" "$scratch/program" screen-fails.t || status=$?
  [ "$status" -eq 0 ] || { cat out >&2; fail "a screen that Wine failed once ($mode): status $status, not 0"; }
  grep -qx "wine-fault: screen-fails.t:2: a command ended with status=1 having written nothing, under Wine; the case passed when run once more" out ||
    { cat out >&2; fail "a screen that Wine failed once ($mode) does not say so"; }
done
cmp -s screen-fails.t screen-fails-as-written.t || fail "the update rewrote a case from a run that Wine failed"
printf '#!/bin/sh\nexit 1\n' >wine
status=0
RECORD_ECHO_LAUNCHER=$scratch/wine runs "$scratch/program" wine-fails.t || status=$?
[ "$status" -eq 1 ] || { cat out >&2; fail "a case that fails twice alike under Wine: status $status, not 1"; }
grep -q "which looked like Wine's own fault; run once more, the case failed again" out ||
  { cat out >&2; fail "a second failure under Wine does not say it was run once more"; }
printf '#!/bin/sh\nexec "$@"\n' >wine
# A status line that stands for only part of what a command writes is no
# silence of Wine's.
printf '  $ record-echo first; echo status=1\n  first\n  err\n  status=0\n' >status-last.t
printf '  $ echo status=1; record-echo first\n  before\n  first\n  err\n' >status-first.t
for case in many-1.t status-last.t status-first.t; do
  status=0
  RECORD_ECHO_LAUNCHER=$scratch/wine runs "$scratch/program" "$case" || status=$?
  if [ "$status" -ne 1 ] || grep -q "Wine" out; then cat out >&2; fail "the program's own difference under Wine ($case) was taken for Wine's"; fi
done
# The update rewrites only what two runs write alike (here, of a stand-in
# that counts its runs), and names the command that wrote otherwise.
# shellcheck disable=SC2016 # expanded by the stand-in when it runs
printf '#!/bin/sh\necho x >>"$0.runs"\necho "run $(wc -l <"$0.runs")"\n' >counts
chmod +x counts
printf '  $ echo steady\n  steady\n  $ record-echo\n  stale\n' >unsteady.t
update_keeps unsteady.t "$scratch/counts" "^unsteady.t:3: two runs of this command wrote otherwise" \
  "a command whose two runs wrote otherwise"
# The update leaves a case whose command's input runs out before the last
# question (here, of a stand-in that writes back the first three words it
# reads), and names its line, unless the case says that is its purpose.
printf '#!/bin/sh\ntr -s " \\n" "\\n\\n" | head -n 3\n' >words
chmod +x words
printf '  $ printf "a b c" | record-echo\n  stale\n  $ printf "a b" | record-echo\n  stale\n' >short.t
update_keeps short.t "$scratch/words" "^short.t:3: its input does not answer every question" \
  "a command whose input answers too few questions"
printf '  $ : answers missing on purpose\n' | cat - short.t.as-written >short.t
runs --update "$scratch/words" short.t || { cat out >&2; fail "a case about missing answers was not rewritten"; }
grep -qx '  a' short.t || fail "a case about missing answers was not rewritten"
# An input that leaves a rest (here, of a stand-in that writes back a line
# a question and leaves the rest of a file) gives it to a question added
# later: the update names it in a case that does not say for how many
# questions its inputs were written, and every input of a case that says a
# number the program no longer asks, whose run then fails; an input that
# begins with the canonical answers answers every question, however many.
questions=$(wc -l <"$here/fixtures/canonical-answers")
# shellcheck disable=SC2016 # expanded by the stand-in when it runs
printf '#!/bin/sh\nfor i in $(seq %d); do IFS= read -r line; echo "$line"; done\n' "$questions" >lines
chmod +x lines
answers=$(seq "$questions" | tr '\n' ' ')
printf '  $ printf "%%s\\n" %s | record-echo\n  stale\n  $ printf "%%s\\n" %s rest | record-echo\n  stale\n' \
  "$answers" "$answers" >rest.t
printf '  $ { cat "%s"; echo rest; } | record-echo\n  stale\n' "$here/fixtures/canonical-answers" >canonical-rest.t
for said in "" "$questions" "$((questions + 1))"; do
  { [ -z "$said" ] || echo "  \$ inputs-answer $said questions"; cat rest.t; } >said.t
  cp said.t said-as-written.t
  status=0
  runs --update "$scratch/lines" said.t canonical-rest.t || status=$?
  if [ "$said" = "$questions" ]; then
    [ "$status" -eq 0 ] || { cat out >&2; fail "an update of a case that says its questions: status $status, not 0"; }
    if grep -q stale said.t; then fail "a case that says its questions was not rewritten"; fi
    continue
  fi
  [ "$status" -eq 1 ] || { cat out >&2; fail "an update of a rest ('$said' questions said): status $status, not 1"; }
  cmp -s said.t said-as-written.t || fail "the update rewrote a case with a rest ('$said' questions said)"
  if [ -z "$said" ]; then
    if ! grep -q "^said.t:3: its input leaves a rest (r e s t ), which a question added later would take" out ||
      [ "$(grep -c '^said.t:' out)" -ne 1 ]; then cat out >&2; fail "the update does not name the one input that leaves a rest"; fi
  else
    for line in 2 4; do
      grep -q "^said.t:$line: its input was written for $said questions, and the program asks $questions" out ||
        { cat out >&2; fail "the update does not name each input of a case whose questions changed"; }
    done
    status=0
    runs "$scratch/lines" said.t || status=$?
    if [ "$status" -ne 1 ] || ! grep -q "^said.t:1: the case's premise is gone: its inputs were written for $said questions" out; then
      cat out >&2; fail "a case whose questions changed does not fail, naming its line"
    fi
  fi
  if grep -q '^canonical-rest.t' out; then cat out >&2; fail "an input that begins with the canonical answers was named"; fi
done
if grep -q stale canonical-rest.t; then fail "an input that begins with the canonical answers was not rewritten"; fi
# A premise that is gone fails, naming the case's line, run or updated,
# and the update rewrites nothing of that case.
printf '  $ premise "one is one" [ 1 -eq 1 ]\n  $ premise "two is one" [ 2 -eq 1 ]\n' >premised.t
cp premised.t premised-as-written.t
for mode in run update; do
  status=0
  if [ "$mode" = run ]; then runs "$scratch/program" premised.t || status=$?; else runs --update "$scratch/program" premised.t || status=$?; fi
  [ "$status" -eq 1 ] || { cat out >&2; fail "a premise gone ($mode): status $status, not 1"; }
  grep -q "^premised.t:2: the case's premise is gone: two is one" out || { cat out >&2; fail "a premise gone ($mode) is not named"; }
done
cmp -s premised.t premised-as-written.t || fail "the update rewrote a case whose premise is gone"
# at-terminal types each step once the command waits, and says at once,
# not at its deadline, that a command still waits after the last step.
if command -v tmux >/dev/null; then
  cat >typed.t <<'EOF'
A command that reads as many lines as it is told, writing each back:

  $ printf '#!/bin/sh\nfor i in $(seq "$1"); do read -r line; echo "got $line"; done\n' > asks
  $ chmod +x asks
  $ at-terminal './asks 1' 'x Enter'
  x
  got x
  status=0
  $ at-terminal './asks 2' 'x Enter'
  x
  got x
  at-terminal: the command still waits for input after the last step
  [1]
EOF
  SECONDS=0
  runs "$scratch/program" typed.t || { cat out >&2; fail "at-terminal's case failed"; }
  [ "$SECONDS" -lt 20 ] || fail "at-terminal took $SECONDS s to say the command still waits"
  # A command that now waits where the case expected it to end is named
  # by the update, and its case kept: its steps answer too few questions.
  sed -i 's/asks 1/asks 3/' typed.t
  update_keeps typed.t "$scratch/program" "^typed.t:5: its steps at the terminal answer too few questions" \
    "a terminal case whose steps answer too few questions"
  [ "$(grep -c '^typed.t:' out)" -eq 1 ] || { cat out >&2; fail "the update named a case that expects the wait"; }
fi
echo "ok: cases runner"
