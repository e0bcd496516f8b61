# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The one parser of the dialogue's transcript (tests/fixtures/dialogue.txt,
# whose comments give its form). It refuses a line of another shape, naming
# the file and line, and prints what its user asks for:
#   mode=check     nothing: the transcript is whole
#   mode=report    the whole output, as written through a pipe
#   mode=lines     each output line as KIND<tab>ANSWER<tab>TEXT (ANSWER - for a say)
#   mode=answers   each answer as NAME<tab>TEXT, in the order asked
#   mode=values    each value as NAME<tab>TEXT, as the report writes it
#   mode=cxx       the C++ header the tests are built with (tests/transcript.h)
#   mode=c-report  a C header of the canonical report, kCanonicalReport
# run=missing takes each value where no answer was read, rather than the
# canonical run's. values="NAME..." takes those values from the environment
# (value_NAME), answers="NAME..." those answers (answer_NAME): only what
# differs from the run is stated. Run it with LC_ALL=C, so that text is bytes.
BEGIN {
  if (run == "") run = "canonical"
  if (run != "canonical" && run != "missing") usage("run is canonical or missing, not '" run "'")
  if (mode !~ /^(check|report|lines|answers|values|cxx|c-report)$/) usage("no mode '" mode "'")
  for (i = 1; i < 256; i++) byte_value[sprintf("%c", i)] = i
  name_pattern = "^[a-z_][a-z0-9_]*$"
}

function usage(message) {
  printf "transcript.awk: %s\n", message > "/dev/stderr"
  failed = 1
  exit 1
}
function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
  exit 1
}
function fail_whole(message) {
  printf "%s: %s\n", FILENAME, message > "/dev/stderr"
  failed = 1
  exit 1
}

/^[ \t]*(#|$)/ { next }
{
  if ($0 ~ /\r$/) fail("the line ends in a carriage return; write it with a line feed alone")
  split_at = index($0, " | ")
  if (split_at == 0 || $0 !~ /[$]$/) fail("expected 'KIND [NAME] | TEXT$'")
  head = substr($0, 1, split_at - 1)
  text = substr($0, split_at + 3)
  text = substr(text, 1, length(text) - 1)
  words = split(head, word, " ")
  kind = word[1]
  name = word[2]
  if (kind == "say" && words == 1) {
    add_line("say", "-", text)
    placeholders_of(text)
  } else if (kind == "ask" && words == 2 && name ~ name_pattern) {
    if (name in asked) fail("'" name "' is asked twice")
    if (text ~ /[{][a-z_][a-z0-9_]*[}]/) fail("a prompt holds no value")
    asked[name] = FNR
    add_line("ask", name, text)
  } else if (kind == "answer" && words == 2 && name ~ name_pattern) {
    if (name in answer) fail("a second answer for '" name "'")
    answer[name] = text
  } else if ((kind == "canonical" || kind == "missing") && words == 2 && name ~ name_pattern) {
    if ((kind, name) in value) fail("a second " kind " value for '" name "'")
    value[kind, name] = text
    if (kind == "canonical") value_order[++values_count] = name
  } else {
    fail("expected 'say', 'ask ANSWER', 'answer ANSWER', 'canonical VALUE' or 'missing VALUE' before the ' | '")
  }
}

function add_line(kind, name, text) {
  lines++
  line_kind[lines] = kind
  line_answer[lines] = name
  line_text[lines] = text
}
function placeholders_of(text,   name) {
  while (match(text, /[{][a-z_][a-z0-9_]*[}]/)) {
    name = substr(text, RSTART + 1, RLENGTH - 2)
    if (!(name in used)) used[name] = FNR
    text = substr(text, RSTART + RLENGTH)
  }
}

# A value of this run, or the one the caller gives.
function value_of(name) {
  if (name in given_value) return ENVIRON["value_" name]
  return value[run, name]
}
function answer_of(name) {
  if (name in given_answer) return ENVIRON["answer_" name]
  return answer[name]
}
function filled(text,   out) {
  out = ""
  while (match(text, /[{][a-z_][a-z0-9_]*[}]/)) {
    out = out substr(text, 1, RSTART - 1) value_of(substr(text, RSTART + 1, RLENGTH - 2))
    text = substr(text, RSTART + RLENGTH)
  }
  return out text
}
# A C or C++ string literal of these bytes: printable ASCII as it stands, the rest in octal.
function literal(text,   out, i, c) {
  out = ""
  for (i = 1; i <= length(text); i++) {
    c = substr(text, i, 1)
    if (c == "\\" || c == "\"" || c == "?") out = out "\\" c
    else if (c ~ /[ -~]/) out = out c
    else out = out sprintf("\\%03o", byte_value[c])
  }
  return "\"" out "\""
}

function check_whole(   name, i, key, part) {
  if (lines == 0) fail_whole("no line of output ('say | TEXT$')")
  for (name in asked) if (!(name in answer)) fail_whole("'" name "' is asked, but no 'answer " name "' gives it")
  for (name in answer) if (!(name in asked)) fail_whole("'answer " name "' answers no 'ask " name "'")
  for (name in used) {
    if (!(("canonical", name) in value)) fail_whole("{" name "} has no 'canonical " name "' value")
    if (!(("missing", name) in value)) fail_whole("{" name "} has no 'missing " name "' value")
  }
  for (i = 1; i <= values_count; i++) {
    if (!(value_order[i] in used)) fail_whole("'canonical " value_order[i] "' stands for no {" value_order[i] "}")
  }
  for (name in used) known_value[name] = 1
  for (key in value) {
    split(key, part, SUBSEP)
    if (!(part[2] in used)) fail_whole("'" part[1] " " part[2] "' stands for no {" part[2] "}")
  }
}
# The names the caller gives, each of which the transcript must know.
function take_given(names, known, given, what,   list, count, i) {
  count = split(names, list, " ")
  for (i = 1; i <= count; i++) {
    if (!(list[i] in known)) usage("the transcript has no " what " '" list[i] "'")
    given[list[i]] = 1
  }
}

function print_cxx(   i, r, run_name, separator, text) {
  print "// Made from tests/fixtures/dialogue.txt by tests/transcript.awk: edit those, not this."
  print "#pragma once"
  print ""
  print "#include <optional>"
  print "#include <string>"
  print "#include <vector>"
  print ""
  print "namespace record_echo_test {"
  print ""
  print "// Each value as the report writes it."
  print "struct Values {"
  for (i = 1; i <= values_count; i++) print "  std::optional<std::string> " value_order[i] " = std::nullopt;"
  print "};"
  print "// Each answer as typed."
  print "struct Answers {"
  for (i = 1; i <= lines; i++) if (line_kind[i] == "ask") print "  std::optional<std::string> " line_answer[i] " = std::nullopt;"
  print "};"
  for (r = 1; r <= 2; r++) {
    run_name = r == 1 ? "canonical" : "missing"
    printf "inline const Values k%sValues = {", r == 1 ? "Canonical" : "Missing"
    separator = ""
    for (i = 1; i <= values_count; i++) {
      printf "%s.%s = %s", separator, value_order[i], literal(value[run_name, value_order[i]])
      separator = ", "
    }
    print "};"
  }
  printf "inline const Answers kCanonicalAnswers = {"
  separator = ""
  for (i = 1; i <= lines; i++) {
    if (line_kind[i] != "ask") continue
    printf "%s.%s = %s", separator, line_answer[i], literal(answer[line_answer[i]])
    separator = ", "
  }
  print "};"
  print ""
  print "// A piece of an output line: its text as it stands, or a value."
  print "struct TranscriptPiece {"
  print "  const char* text;"
  print "  std::optional<std::string> Values::*value;"
  print "};"
  print "// An output line: a prompt (then the answer it asks for) or not."
  print "struct TranscriptLine {"
  print "  std::optional<std::string> Answers::*asks;"
  print "  std::vector<TranscriptPiece> pieces;"
  print "};"
  print "inline const std::vector<TranscriptLine> kTranscriptLines = {"
  for (i = 1; i <= lines; i++) {
    printf "    {%s, {", line_kind[i] == "ask" ? "&Answers::" line_answer[i] : "nullptr"
    separator = ""
    text = line_text[i]
    while (match(text, /[{][a-z_][a-z0-9_]*[}]/)) {
      if (RSTART > 1) { printf "%s{%s, nullptr}", separator, literal(substr(text, 1, RSTART - 1)); separator = ", " }
      printf "%s{nullptr, &Values::%s}", separator, substr(text, RSTART + 1, RLENGTH - 2)
      separator = ", "
      text = substr(text, RSTART + RLENGTH)
    }
    if (text != "" || separator == "") printf "%s{%s, nullptr}", separator, literal(text)
    print "}},"
  }
  print "};"
  print ""
  print "}  // namespace record_echo_test"
}

END {
  if (failed) exit 1
  if (NR == 0) fail_whole("empty, or not there")
  check_whole()
  take_given(values, used, given_value, "value")
  take_given(answers, answer, given_answer, "answer")
  if (mode == "report") {
    for (i = 1; i <= lines; i++) printf "%s%s", (i > 1 ? "\n" : ""), filled(line_text[i])
  } else if (mode == "lines") {
    for (i = 1; i <= lines; i++) printf "%s\t%s\t%s\n", line_kind[i], line_answer[i], filled(line_text[i])
  } else if (mode == "answers") {
    for (i = 1; i <= lines; i++) if (line_kind[i] == "ask") printf "%s\t%s\n", line_answer[i], answer_of(line_answer[i])
  } else if (mode == "values") {
    for (i = 1; i <= values_count; i++) printf "%s\t%s\n", value_order[i], value_of(value_order[i])
  } else if (mode == "cxx") {
    print_cxx()
  } else if (mode == "c-report") {
    print "// Made from tests/fixtures/dialogue.txt by tests/transcript.awk: edit those, not this."
    print "// The canonical run's report, as written through a pipe."
    print "static const char kCanonicalReport[] ="
    for (i = 1; i <= lines; i++) printf "    %s%s\n", literal((i > 1 ? "\n" : "") filled(line_text[i])), (i == lines ? ";" : "")
  }
}
