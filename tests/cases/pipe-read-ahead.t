Among other commands of a script, through a pipe: the program reads
READ_AHEAD_KIB KiB at a time, no more and no less, so what it read ahead of
its answers is gone, as a pipe cannot be rewound, and the next command gets
the rest, the input's end as it stands. (From a file nothing is lost:
next-command.t.) The input is longer than one read, and the pipe holds one
read's worth before the program starts (a pipe holds 64 KiB, on Linux as
under Wine), so that its first read takes it whole:

  $ { cat "$TESTDIR/../fixtures/canonical-answers"; seq $((READ_AHEAD_KIB * 1024)); } > input
  $ read_ahead=$((READ_AHEAD_KIB * 1024))
  $ { head -c "$read_ahead" input; : > in-pipe; tail -c +$((read_ahead + 1)) input; } |
  >   { until [ -e in-pipe ]; do sleep 0.01; done; record-echo > /dev/null; cat; } > rest
  $ premise 'the read-ahead taken, no more, no less' [ $(($(wc -c < input) - $(wc -c < rest))) -eq "$read_ahead" ]
  $ tail -c "$(wc -c < rest)" input | premise 'the rest is the end of the input' cmp - rest
