Output that fails at the first prompt stops the program before its first
read, so the next command of the script reads the whole file, whatever it
holds (the inputs of next-command.t and missing-answers.t, written for as
many questions, two of them short on purpose):

  $ inputs-answer 3 questions
  $ : answers missing on purpose
  $ [ -w /dev/full ] || exit 80
  $ after_write_error() {
  >   printf '%b' "$1" > input
  >   { record-echo > /dev/full 2> /dev/null; echo "status $?"; cat; } < input
  > }
  $ after_write_error '7\nAnn\n3.5\nREST OF FILE\n'
  status 1
  7
  Ann
  3.5
  REST OF FILE
  $ after_write_error '7\nAnn Lee\n3.5\n'
  status 1
  7
  Ann Lee
  3.5
  $ after_write_error 'abc\n2.5\nx y\n'
  status 1
  abc
  2.5
  x y
  $ after_write_error '12.5\n4\nnext\n'
  status 1
  12.5
  4
  next
  $ after_write_error '7 Ann 1e+\nnext'
  status 1
  7 Ann 1e+
  next (no-eol)
  $ after_write_error '7 Ann 3.5X'
  status 1
  7 Ann 3.5X (no-eol)
  $ after_write_error '7 Ann 3,5\nnext'
  status 1
  7 Ann 3,5
  next (no-eol)
  $ after_write_error '7 Ann \n\n +inx tail'
  status 1
  7 Ann\x20 (esc)
   (esc)
   +inx tail (no-eol)
  $ after_write_error "7 $(head -c $((2 * NAME_CAPACITY)) < /dev/zero | tr '\0' n) 3.5 tail"
  status 1
  7 nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn 3.5 tail (no-eol)
  $ spaces=$(printf '%*s' $((2 * READ_AHEAD_KIB * 1024)) '')
  $ after_write_error "7 Ann 3.5${spaces}tail" | premise 'all of it is left' cmp - <(printf 'status 1\n7 Ann 3.5%stail' "$spaces")
  $ after_write_error '7 Ann'
  status 1
  7 Ann (no-eol)
  $ after_write_error ''
  status 1
