The canonical answers through a pipe: the report alone, with no line feed
after its last line, and status 0. Each on a line of its own, as
tests/fixtures/canonical-answers gives them to every test that needs the
canonical run (this one is the canary):

  $ record-echo < "$TESTDIR/../fixtures/canonical-answers"
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

On one line, with nothing after the last:

  $ printf '7 Ann 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

Arguments are ignored:

  $ printf '7 Ann 3.5' | record-echo --help -x file.txt
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)
