The program at a terminal, natively, under qemu, and at Windows' console
under Wine (which draws it on the terminal with escapes, so that what is
compared is the screen: trailing blanks are not seen). Each answer is typed
once the program waits for it; the shell's status line comes after. The
report ends with a line feed at a terminal or a console alone.

  $ command -v tmux > /dev/null || exit 80  # the terminal is tmux's
  $ printf '7\nAnn\n3.5\n' > answers

Typed text beyond the console's code page comes back as typed, in both
blocks:

  $ at-terminal --screen record-echo '7 Enter' '李Zoë Enter' '3.5 Enter'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :\xe6\x9d\x8eZo\xc3\xab (esc)
   (esc)
  Input Your avg :3.5
   (esc)
  Your No. 7
  Your Name \xe6\x9d\x8eZo\xc3\xab (esc)
  Avg 3.50
   --------------------
  ------ \xe6\x9d\x8eZo\xc3\xab (esc)
  ------ 7
  ------ 3.500000
  status=0

Typed at, the report to a file: the screen shows the answers echoed; the
file, the report's bytes alone. A character outside the BMP (a surrogate
pair on Windows' console, which its terminal draws as two marks) reaches it
whole:

  $ at-terminal --screen 'record-echo > out' '7 Enter' 'Ann Enter' '3.5 Enter'
  7
  Ann
  3.5
  status=0
  $ cat out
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

  $ at-terminal --screen 'record-echo > out' '7 Enter' '😀 Enter' '3.5 Enter' > /dev/null
  $ cat out
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name \xf0\x9f\x98\x80\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ \xf0\x9f\x98\x80\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

Answers from a pipe or a file, the report at the terminal: no echo, and a
line feed after the report:

  $ at-terminal --screen 'cat answers | record-echo'
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7
  Your Name Ann
  Avg 3.50
   --------------------
  ------ Ann
  ------ 7
  ------ 3.500000
  status=0

  $ at-terminal --screen 'record-echo < answers'
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7
  Your Name Ann
  Avg 3.50
   --------------------
  ------ Ann
  ------ 7
  ------ 3.500000
  status=0

Output that cannot be written: one line on standard error, its line ending
a line feed on every system, and status 1:

  $ at-terminal --screen 'record-echo > /dev/full 2> err'
  status=1
  $ cat err
  record-echo: write error: No space left on device
