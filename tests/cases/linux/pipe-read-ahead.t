Among other commands of a script, through a pipe: what the program read
ahead is gone, as a pipe cannot be rewound, but never more than it reads at
once (READ_AHEAD_KIB); the next command gets the rest, the input's end as it
stands. (From a file nothing is lost: next-command.t.)

  $ { cat "$TESTDIR/../../fixtures/canonical-answers"; seq $((READ_AHEAD_KIB * 1024)); } > input
  $ cat input | { record-echo > /dev/null; cat; } > rest
  $ [ $(($(wc -c < input) - $(wc -c < rest))) -le $((READ_AHEAD_KIB * 1024)) ] && echo at most the read-ahead lost
  at most the read-ahead lost
  $ tail -c "$(wc -c < rest)" input | cmp - rest && echo the rest is the end of the input
  the rest is the end of the input
