#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The facts the README and the manual page state, against where each is
# defined: the name's bytes and the read-ahead (src/input_limits.h, through
# the build), what PROGRAM writes (the banner and the prompts, the canonical
# run's size and decimals, and the values of the runs the docs tell, which
# tests/cases/ show and the canary checks), CI's compilers (tools/packages); and the README's install
# table, against the release's files (packaging/targets). A difference names
# the document's line and the fact's source; the words around a fact are
# free. A fact whose source gives no value (a format renamed, a run that no
# longer writes the line) fails, naming it, and the update then changes
# nothing. With --update, each fact's value is rewritten from its source.
# Values of the report are found by the labels of src/dialogue.h's formats
# (RECORD_ECHO_DIALOGUE_HEADER, for a test), never by a copy of them; what
# the program leaves unread, by the next command's read of a file; its error
# lines and status, from a full output and a folder as input.
# The README marks a fact <!-- fact NAME -->VALUE<!-- /fact --> (VALUE in
# backquotes or not), which its rendered page does not show; the manual
# page defines it once as a string, ".ds NAME VALUE", and uses \*[NAME].
# Usage: doc_facts_test.sh [--update] SOURCE_DIR PROGRAM [NAME_BYTES READ_AHEAD_KIB]
#   (the figures, if not given, as tests/cases.py --figures reads them)
set -euo pipefail
update=no
[ "${1-}" != --update ] || { update=yes; shift; }
source_dir=$1 program=$2
if [ $# -ge 4 ]; then
  name_bytes=$3 read_ahead_kib=$4
else
  figures=$(python3 "$(dirname "$0")/cases.py" --figures)
  name_bytes=$(sed -n 's/^NAME_BYTES=//p' <<<"$figures") read_ahead_kib=$(sed -n 's/^READ_AHEAD_KIB=//p' <<<"$figures")
fi
# shellcheck source=../tools/require-tools.sh
source "$(dirname "$0")/../tools/require-tools.sh"
readme=README.md page=man/record-echo.1.in
canonical_answers=$(dirname "$0")/fixtures/canonical-answers
failures=0

declare -A fact_value fact_source
fact() { fact_value[$1]=$2 fact_source[$1]=$3; }
fact name-bytes "$name_bytes" "the bytes of a name kept, src/input_limits.h (kNameCapacity - 1)"
fact read-ahead-kib "$read_ahead_kib" "the read-ahead, src/input_limits.h (kReadAheadKiB)"
# What the program writes given the canonical answers, whole (a line feed
# after it kept), and given each INPUT of a fact (printf's %b), each run once.
canonical_run=$("$program" <"$canonical_answers"; echo .) canonical_run=${canonical_run%.}
success_status=0
"$program" <"$canonical_answers" >/dev/null || success_status=$?
fact success-status "$success_status" "the exit status given the canonical answers"
fact canonical-bytes "$(printf '%s' "$canonical_run" | wc -c)" \
  "the canonical run's size, what the program writes given the canonical answers (tests/cases/canonical.t)"
declare -A written_for
# A value of what the program wrote: in its labelled block, after the label
# its format in src/dialogue.h gives (kLabelledAverage, "\nAvg %.2f ":
# "Avg"), so that no copy of the program's words stands here; or the Nth of
# its summary block, after the hyphens.
dialogue_header=${RECORD_ECHO_DIALOGUE_HEADER:-$(dirname "$0")/../src/dialogue.h}
label_of() { sed -n "s/^inline constexpr char $1\\[\\] = \"\\\\n\\(.*\\) %[^%\"]*\";\$/\\1/p" "$dialogue_header"; }
labelled() { # report, format's name
  local label
  label=$(label_of "$2")
  [ -n "$label" ] || return 0  # no such format: the fact is empty, and fails below
  awk -v label="$label " 'index($0, label) == 1 && / $/ { print substr($0, length(label) + 1, length($0) - length(label) - 1); exit }' <<<"$1"
}
summary() { sed -n '/^ --*$/,$p' <<<"$1" | sed -n "$(($2 + 1))s/^------ \\(.*\\) \$/\\1/p"; }
run_fact() { # name, input, labelled FORMAT | summary N, what the value is
  local name=$1 input=$2 how=$3 where=$4 what=$5
  local key="input $input"  # an array's key is never empty
  [ -n "${written_for[$key]+set}" ] || written_for[$key]=$(printf '%b' "$input" | "$program")
  fact "$name" "$("$how" "${written_for[$key]}" "$where")" \
    "$what, what the program writes for '$input' (its line of $where, src/dialogue.h, where it is labelled)"
}
# What the program leaves unread of a file that holds INPUT: what the next
# command reads, { record-echo; cat; } < file.
rest_fact() { # name, input, what the value is
  printf '%b' "$2" >"$scratch/input"
  fact "$1" "$({ "$program" >/dev/null; cat; } <"$scratch/input")" \
    "$3, what the program leaves unread of a file holding '$2'"
}
# The line the program writes on standard error, and its exit status, where
# standard input or output fails.
error_fact() { # name, input, how: full (output to /dev/full), folder (input), limit (ulimit -f 0), what it is
  local errors status=0
  case $3 in
    full) errors=$(printf '%b' "$2" | "$program" 2>&1 >/dev/full) || status=$? ;;
    folder) errors=$("$program" 2>&1 >/dev/null </) || status=$? ;;
    # Its own line alone: a coverage build's profile cannot be written under the limit either.
    limit)
      errors=$(printf '%b' "$2" | { ulimit -f 0 && "$program" >"$scratch/output"; } 2>&1; echo "status=$?")
      status=${errors##*status=} errors=$(grep '^record-echo: ' <<<"${errors%status=*}" || true) ;;
  esac
  fact "$1" "$errors" "$4, what the program writes on standard error"
  fact "$1-status" "$status" "the exit status where $4"
}
# A value a case shows of a run the docs tell (one that runs under Wine
# alone, say): in the output of its first command that holds COMMAND, the
# first line that PATTERN (sed's, one group) matches. The case's own test
# holds it to what the program writes.
case_fact() { # name, case, command, pattern, what the value is
  local case_file
  case_file=$(dirname "$0")/cases/$2
  fact "$1" "$(awk -v command="$3" '
      found && /^  \$ / { exit }
      found && /^  / { print substr($0, 3) }
      !found && /^  \$ / && index($0, command) { found = 1 }' "$case_file" | sed -n "s/$4/\\1/p" | head -n 1)" \
    "$5, as tests/cases/$2 shows it after its command '$3'"
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
case_fact console-read-error windows/console-keys.t 'cat err' '^\(record-echo: read error: .*\)$' \
  "the read error of a console's screen buffer as standard input"
case_fact console-read-status windows/console-keys.t 'CONOUT' '^status=\(.*\)$' \
  "the status where standard input is a console's screen buffer"
run_fact missing-number '' labelled kLabelledNumber "the number where none was read"
run_fact missing-average '' labelled kLabelledAverage "the average where none was read, in the labelled block"
run_fact fraction-number '12.5\n4\n' labelled kLabelledNumber "the number read from a fraction"
run_fact fraction-name '12.5\n4\n' labelled kLabelledName "the name read after a fraction as the number"
run_fact sign-name '+x 1.5' labelled kLabelledName "the name read after a sign with no digit"
run_fact two-words-name '7\nAnn Lee\n3.5\n' labelled kLabelledName "the name read from two words"
run_fact clamped-high '99999999999 Ann 3.5' labelled kLabelledNumber "a number above the 32-bit range"
run_fact clamped-low '-99999999999 Ann 3.5' labelled kLabelledNumber "a number below the 32-bit range"
run_fact too-large '7 Ann 1e39' labelled kLabelledAverage "an average beyond single precision"
run_fact too-large-negative '7 Ann -1e39' labelled kLabelledAverage "a negative average beyond single precision"
run_fact too-small '7 Ann 1e-50' labelled kLabelledAverage "an average closer to 0 than single precision holds"
run_fact too-small-negative '7 Ann -1e-50' labelled kLabelledAverage "a negative one, in the labelled block"
run_fact too-small-negative-summary '7 Ann -1e-50' summary 3 "a negative one, in the summary block"
run_fact single-precision '7 Ann 87.65' summary 3 "87.65 in the summary block"
# Each average read only in part, and what it leaves.
for part in 'incomplete-exponent 1e+' 'incomplete-infinity infinit' 'hexadecimal 0x1p3' 'nan-payload nan(1)' \
    'decimal-comma 3,5'; do
  read -r name average <<<"$part"
  run_fact "$name" "7 Ann $average" labelled kLabelledAverage "the average read from '$average'"
  rest_fact "$name-rest" "7 Ann $average" "what the average leaves of '$average'"
done
error_fact write-error '7 Ann 3.5' full "standard output is full"
error_fact read-error '' folder "standard input is a folder"
error_fact file-size-error '7 Ann 3.5' limit "output goes beyond the file size limit"
# The banner and each prompt, a line each before the report, one an answer.
questions=$(grep -c '' "$canonical_answers")
fact banner "$(head -n 1 <<<"$canonical_run")" \
  "the banner, what the program writes given the canonical answers (tests/cases/canonical.t)"
for ((question = 1; question <= questions; question++)); do
  fact "prompt-$question" "$(sed -n "$((question + 1))p" <<<"$canonical_run")" \
    "prompt $question, what the program writes given the canonical answers (tests/cases/canonical.t)"
done
# "two decimals in the labelled block and six in the summary block", as the canonical run shows them.
number_words=(no one two three four five six seven eight nine)
decimals_in_words() { local fraction=${1#*.}; [ "$fraction" != "$1" ] || fraction=; echo "${number_words[${#fraction}]}"; }
fact labelled-decimals "$(decimals_in_words "$(labelled "$canonical_run" kLabelledAverage)")" \
  "the labelled block's decimals, what the program writes given the canonical answers (tests/cases/canonical.t)"
fact summary-decimals "$(decimals_in_words "$(summary "$canonical_run" 3)")" \
  "the summary block's decimals, what the program writes given the canonical answers (tests/cases/canonical.t)"

# The compilers CI's stages build with, as tools/packages names them
# (g++-11, clang++-14): "g++ 11 and 12 and clang 13 and 14".
compilers="" separator=""
for family in g clang; do  # g++-N and clang++-N, named "g++ N" and "clang N"
  versions=$(packages | cut -f 1 | grep -E "^$family\\+\\+-[0-9]+$" | sed 's/.*-//' | sort -n | paste -sd ' ' |
    sed 's/ / and /g')
  [ -n "$versions" ] || continue
  named=$family
  [ "$family" = clang ] || named=g++
  compilers+="$separator$named $versions"
  separator=" and "
done
fact compilers "$compilers" "the compilers of CI's stages, tools/packages"

# The status the Windows program ends with on Ctrl-C, which a Linux run
# under Wine sees only the low byte of: the value of the constant
# src/windows_console.cpp calls ExitProcess with, as mingw-w64's headers
# define it. Where they are not here, the fact is left unchecked, and said.
windows_header=${MINGW_INCLUDE_DIR:-/usr/share/mingw-w64/include}/winnt.h
unchecked=()
ctrl_c_constant=$(sed -n 's/.*ExitProcess(\([A-Z_]*\)).*/\1/p' "$(dirname "$0")/../src/windows_console.cpp" | head -n 1)
if [ -f "$windows_header" ]; then
  fact ctrl-c-status "$(sed -n "s/^#define $ctrl_c_constant ((DWORD)\\(0x[0-9A-F]*\\))\$/\\1/p" "$windows_header")" \
    "the status of a Ctrl-C at a Windows console: ExitProcess($ctrl_c_constant) in src/windows_console.cpp, as $windows_header defines it"
else
  unchecked+=(ctrl-c-status)
fi

# A fact whose source gave nothing has lost its source (a label renamed, a
# format gone): it fails, and the update writes none.
empty=()
for name in "${!fact_value[@]}"; do
  [ -n "${fact_value[$name]}" ] || empty+=("$name")
done
if [ ${#empty[@]} -gt 0 ]; then
  for name in "${empty[@]}"; do
    echo "$name: its source gives no value: ${fact_source[$name]}" >&2
  done
  echo "$readme, $page: left as they stand; mend the facts' sources in $0 (run_fact, label_of) first" >&2
  exit 1
fi

# The install table: one row per target, in its order, each naming its file.
expected_table=$(targets | while IFS=$'\t' read -r target _ _ _ _ _ platform; do
  # shellcheck disable=SC2016 # the backquotes are the table's, not the shell's
  printf '| %s | `%s` |\n' "$platform" "$(target_file "$target" VERSION)"
done)

cd "$source_dir"
# The documents that mark facts as the README does: it, and those of docs/.
marked=(README.md)
for document in docs/*.md; do [ ! -f "$document" ] || marked+=("$document"); done
if [ "$update" = yes ]; then
  # The install table's rows, below its heading and rule, from packaging/targets.
  awk -v rows="$expected_table" '
    /^## / { install = ($0 == "## Install") }
    install && /^\| / { if (++row == 3) print rows; if (row >= 3) next }
    install && !/^\| / && row >= 3 { install = 0 }
    { print }' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
  for name in "${!fact_value[@]}"; do
    value=$(printf '%s' "${fact_value[$name]}" | sed 's/[\\&|]/\\&/g')
    sed -i "s|<!-- fact $name -->\\(\`\\?\\)[^<\`]*\\(\`\\?\\)<!-- /fact -->|<!-- fact $name -->\\1$value\\2<!-- /fact -->|g" "${marked[@]}"
    # In roff, a minus sign (before a digit) is \-; - is a hyphen.
    # shellcheck disable=SC2001 # a backreference, which ${var//} lacks
    sed -i "s|^\\.ds $name\\( .*\\)\\{0,1\\}\$|.ds $name $(sed 's/-\([0-9]\)/\\\\-\1/g' <<<"$value")|" "$page"
  done
  echo "${marked[*]}, $page: their facts, and the README's install table, as their sources give them"
  exit 0
fi

# Each fact stated: "LINE:NAME VALUE", from either document.
declare -A stated
check() { # document, LINE:NAME VALUE
  local document=$1 line=${2%%:*} name value
  name=${2#*:} name=${name%% *} value=${2#*:"$name"} value=${value# }
  stated[$name]=1
  if [[ " ${unchecked[*]} " == *" $name "* ]]; then
    return 0
  elif [ -z "${fact_value[$name]+set}" ]; then
    echo "$document:$line: no fact is named $name; the facts: ${!fact_value[*]}" >&2
    failures=$((failures + 1))
  elif [ "$value" != "${fact_value[$name]}" ]; then
    echo "$document:$line: states $name as \"$value\", but ${fact_source[$name]} makes it \"${fact_value[$name]}\"" >&2
    failures=$((failures + 1))
  fi
}
# shellcheck disable=SC2016 # the backquotes are Markdown's, not the shell's
name_and_value='s/<!-- fact \([a-z0-9.-]*\) -->`\{0,1\}\([^<`]*\)`\{0,1\}<!-- \/fact -->/\1 \2/'
for document in "${marked[@]}"; do
  while IFS= read -r stated_fact; do
    check "$document" "$stated_fact"
  done < <(grep -no '<!-- fact [a-z0-9.-]* -->[^<]*<!-- /fact -->' "$document" | sed "$name_and_value")
done
while IFS= read -r defined; do
  check "$page" "${defined//\\-/-}"
done < <(grep -n '^\.ds ' "$page" | sed 's/^\([0-9]*\):\.ds /\1:/')
for name in "${!fact_value[@]}"; do
  [ -n "${stated[$name]+set}" ] ||
    { echo "${marked[*]}, $page: state the fact $name (${fact_source[$name]}) nowhere (<!-- fact $name -->VALUE<!-- /fact -->, .ds $name VALUE)" >&2
      failures=$((failures + 1)); }
done

stated_table=$(sed -n '/^## Install/,/^## /p' "$readme" | grep '^| ' | sed '1,2d')
if [ "$stated_table" != "$expected_table" ]; then
  diff <(echo "$stated_table") <(echo "$expected_table") >&2 || true
  echo "$readme: the install table (<) differs from packaging/targets (>)" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
if [ ${#unchecked[@]} -gt 0 ]; then
  echo "every fact checked but ${unchecked[*]}: no $windows_header here (bash tools/require-tools.sh test installs mingw-w64)"
  exit 77
fi
echo "${marked[*]} and $page: their facts and the install table are the program's and the release's"
