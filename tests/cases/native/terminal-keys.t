The keys that end input at a terminal, typed at the program on one, each
once the program waits for input (what the terminal got, line ends as line
feeds; err, its standard error). Ctrl-D delivers the line typed so far; at
a line's start it ends input, and the answers not read stay missing.

  $ command -v tmux > /dev/null || exit 80  # the terminal is tmux's

Ctrl-D at a line's start:

  $ at-terminal 'record-echo 2> err' 'C-d'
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

Ctrl-D after text, then Ctrl-D: the text is the answer, and input ends.

  $ at-terminal 'record-echo 2> err' '7 Enter' 'Ann C-d C-d'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :Ann
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 0.000000\x20 (esc)
  status=0
  $ cat err

Ctrl-D after text, then the rest of the line: one line, read as typed.

  $ at-terminal 'record-echo 2> err' '7 Enter' 'Ann C-d " 3.5" Enter'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :Ann 3.5
   (esc)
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

Ctrl-C at the second prompt ends the program at once, by SIGINT (status
130), with nothing more written after the terminal's echo of the key:

  $ at-terminal 'record-echo 2> err' '7 Enter' 'C-c'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :^Cstatus=130
  $ cat err
