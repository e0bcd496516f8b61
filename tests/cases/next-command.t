The program among the commands of a script: from a file, it leaves the
input where its reads stopped, and the next command reads the rest. Each
input here is printf's %b of its argument, written for the questions the
program asks, so that what each leaves is the point:

  $ inputs-answer 3 questions

  $ next_reads() { printf '%b' "$1" > input; { record-echo > /dev/null; cat; } < input; }

The canonical answers, as tests/fixtures/canonical-answers gives them
(so that they stay an answer to every question), with a tail:

  $ next_reads "$(cat "$TESTDIR/../fixtures/canonical-answers")\nREST OF FILE\n"
   (esc)
  REST OF FILE

Two words as the name:

  $ next_reads '7\nAnn Lee\n3.5\n'
  Lee
  3.5

Letters at the number prompt:

  $ next_reads 'abc\n2.5\nx y\n'
   (esc)
  x y

A fraction as the number:

  $ next_reads '12.5\n4\nnext\n'
   (esc)
  next

An incomplete exponent:

  $ next_reads '7 Ann 1e+\nnext'
  e+
  next (no-eol)

One byte read ahead and not used is given back as well:

  $ next_reads '7 Ann 3.5X'
  X (no-eol)

A decimal comma:

  $ next_reads '7 Ann 3,5\nnext'
  ,5
  next (no-eol)

A failed read looked ahead:

  $ next_reads '7 Ann \n\n +inx tail'
  +inx tail (no-eol)

A name far longer than the program keeps:

  $ next_reads "7 $(head -c $((2 * NAME_CAPACITY)) < /dev/zero | tr '\0' n) 3.5 tail"
   tail (no-eol)

White space after the answers, longer than the program reads at once:

  $ spaces=$(printf '%*s' $((2 * READ_AHEAD_KIB * 1024)) '')
  $ next_reads "7 Ann 3.5${spaces}tail" | premise 'the spaces and the tail are left' cmp - <(printf '%stail' "$spaces")
