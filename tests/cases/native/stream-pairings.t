Every pairing of what standard input and standard output are (a terminal,
a pipe, a file, /dev/null or /dev/full, or closed), as the user gets them:
what the terminal shows (its bytes, line ends as line feeds, and the
shell's status line after), what reaches the pipe or the file, what the
program writes on standard error (err), and its status. Typed at a
terminal, each answer comes once the program waits for it. The report
ends with a line feed at a terminal alone; a read error comes after the
whole report; a write error ends the program at once, with no more read.

  $ command -v tmux > /dev/null || exit 80  # the terminal is tmux's

  $ set -o pipefail
  $ printf '7\nAnn\n3.5\n' > answers

From a terminal:

  $ at-terminal 'record-echo 2> err' '7 Enter' 'Ann Enter' '3.5 Enter'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :Ann
   (esc)
  Input Your avg :3.5
   (esc)
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (esc)
  status=0
  $ cat err
  $ at-terminal 'set -o pipefail; record-echo 2> err | cat > out' '7 Enter' 'Ann Enter' '3.5 Enter'
  7
  Ann
  3.5
  status=0
  $ cat out err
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
  $ at-terminal 'record-echo > out 2> err' '7 Enter' 'Ann Enter' '3.5 Enter'
  7
  Ann
  3.5
  status=0
  $ cat out err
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
  $ at-terminal 'record-echo > /dev/full 2> err' '7 Enter' 'Ann Enter' '3.5 Enter'
  status=1
  $ cat err
  record-echo: write error: No space left on device
  $ at-terminal 'record-echo >&- 2> err' '7 Enter' 'Ann Enter' '3.5 Enter'
  status=1
  $ cat err
  record-echo: write error: Bad file descriptor

From a pipe:

  $ at-terminal 'cat answers | record-echo 2> err'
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
  ------ 3.500000\x20 (esc)
  status=0
  $ cat err
  $ cat answers | record-echo 2> err | cat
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
  $ cat err
  $ cat answers | record-echo > out 2> err
  $ cat out err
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
  $ cat answers | record-echo > /dev/full 2> err
  [1]
  $ cat err
  record-echo: write error: No space left on device
  $ cat answers | record-echo >&- 2> err
  [1]
  $ cat err
  record-echo: write error: Bad file descriptor

From a file:

  $ at-terminal 'record-echo < answers 2> err'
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
  ------ 3.500000\x20 (esc)
  status=0
  $ cat err
  $ record-echo < answers 2> err | cat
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
  $ cat err
  $ record-echo < answers > out 2> err
  $ cat out err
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
  $ record-echo < answers > /dev/full 2> err
  [1]
  $ cat err
  record-echo: write error: No space left on device
  $ record-echo < answers >&- 2> err
  [1]
  $ cat err
  record-echo: write error: Bad file descriptor

From /dev/null:

  $ at-terminal 'record-echo < /dev/null 2> err'
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 0\x20 (esc)
  ------ 0.000000\x20 (esc)
  status=0
  $ cat err
  $ record-echo < /dev/null 2> err | cat
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 0\x20 (esc)
  ------ 0.000000\x20 (no-eol) (esc)
  $ cat err
  $ record-echo < /dev/null > out 2> err
  $ cat out err
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 0\x20 (esc)
  ------ 0.000000\x20 (no-eol) (esc)
  $ record-echo < /dev/null > /dev/full 2> err
  [1]
  $ cat err
  record-echo: write error: No space left on device
  $ record-echo < /dev/null >&- 2> err
  [1]
  $ cat err
  record-echo: write error: Bad file descriptor

From a closed stream:

  $ at-terminal 'record-echo <&- 2> err'
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 0\x20 (esc)
  ------ 0.000000\x20 (esc)
  status=1
  $ cat err
  record-echo: read error: Bad file descriptor
  $ record-echo <&- 2> err | cat
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 0\x20 (esc)
  ------ 0.000000\x20 (no-eol) (esc)
  [1]
  $ cat err
  record-echo: read error: Bad file descriptor
  $ record-echo <&- > out 2> err
  [1]
  $ cat out err
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 0\x20 (esc)
  ------ 0.000000 record-echo: read error: Bad file descriptor
  $ record-echo <&- > /dev/full 2> err
  [1]
  $ cat err
  record-echo: write error: No space left on device
  $ record-echo <&- >&- 2> err
  [1]
  $ cat err
  record-echo: write error: Bad file descriptor
