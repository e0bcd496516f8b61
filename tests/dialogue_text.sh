#!/bin/sh
# SPDX-License-Identifier: MIT
# Sourced by the tests in shell that stand in tests/ themselves: the
# dialogue's text from its one reference copy, tests/fixtures/dialogue.txt
# (see dialogue_text.h).
dialogue_fixture=$(dirname "$0")/fixtures/dialogue.txt

# dialogue_lines NO NAME AVG_2 AVG_6: the fixture's lines with their values,
# each ended by a line feed.
dialogue_lines() {
  NO=$1 NAME=$2 AVG_2=$3 AVG_6=$4 awk '
    BEGIN { value["{no}"] = ENVIRON["NO"]; value["{name}"] = ENVIRON["NAME"]
            value["{avg_2}"] = ENVIRON["AVG_2"]; value["{avg_6}"] = ENVIRON["AVG_6"] }
    {
      sub(/\$$/, "")
      out = ""
      while (match($0, /\{(no|name|avg_2|avg_6)\}/)) {
        out = out substr($0, 1, RSTART - 1) value[substr($0, RSTART, RLENGTH)]
        $0 = substr($0, RSTART + RLENGTH)
      }
      print out $0
    }' "$dialogue_fixture"
}

# dialogue_report NO NAME AVG_2 AVG_6: the whole output for these values, as
# written through a pipe or to a file.
dialogue_report() {
  dialogue_lines "$1" "$2" "$3" "$4" | awk '{ printf "%s%s", (NR > 1 ? "\n" : ""), $0 }'
}
