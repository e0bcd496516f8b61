When the program cannot do its job it says so once on standard error and
exits 1; the report still goes wherever it can. The messages are the C
library's own, in Linux's words, and the streams are this machine's
kernel's, which an emulator that opens files of its own would change: a
case of native/ runs only where the program runs on this machine's kernel,
not under qemu or Wine.

Output closed:

  $ printf '7 Ann 3.5' | record-echo >&-
  record-echo: write error: Bad file descriptor
  [1]

Input closed, or a directory: the report of no answers, then the message.

  $ record-echo <&- > output; echo "status $?"; cat output
  record-echo: read error: Bad file descriptor
  status 1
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
  $ record-echo < / > output; echo "status $?"; cat output
  record-echo: read error: Is a directory
  status 1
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

Both streams on one pipe: the message follows the whole report.

  $ record-echo < / 2>&1 | cat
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
  ------ 0.000000 record-echo: read error: Is a directory

Output to a file is a success, with nothing on standard error:

  $ printf '7 Ann 3.5' | record-echo > output 2> errors; echo "status $?"; cat errors output
  status 0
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
