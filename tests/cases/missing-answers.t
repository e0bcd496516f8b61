Inputs that run out before the last question, on purpose (so the update
does not take them for inputs a new question left short):

  $ : answers missing on purpose

Some leave a rest unread, which a question added later would take; the
inputs were written for:

  $ inputs-answer 3 questions

No input at all, and only white space: every answer stays missing, and
the report is written with 0, an empty name and 0.00:

  $ printf '' | record-echo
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

  $ printf ' \n\t\n' | record-echo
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

An answer not read leaves its value as it was: 0, an empty name, 0.00.
The input ends after the number:

  $ printf '7\n' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name\x20\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------\x20\x20 (esc)
  ------ 7\x20 (esc)
  ------ 0.000000\x20 (no-eol) (esc)

Inside the name:

  $ printf '7\nAnn' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 0.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 0.000000\x20 (no-eol) (esc)

Letters at the number: the number stays missing, the letters are the name.

  $ printf 'abc\n2.5\n' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name abc\x20 (esc)
  Avg 2.50\x20 (esc)
   --------------------
  ------ abc\x20 (esc)
  ------ 0\x20 (esc)
  ------ 2.500000\x20 (no-eol) (esc)

A lone minus sign is no number, and becomes the name:

  $ printf -- '- 1.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name -\x20 (esc)
  Avg 1.50\x20 (esc)
   --------------------
  ------ -\x20 (esc)
  ------ 0\x20 (esc)
  ------ 1.500000\x20 (no-eol) (esc)

A decimal comma ends the average, and the rest is left unread:

  $ printf '7 Ann 3,5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.000000\x20 (no-eol) (esc)

Among the commands of a script (next-command.t): from a file that runs
out, nothing is left for the next command to read:

  $ next_reads() { printf '%b' "$1" > input; { record-echo > /dev/null; cat; } < input; }
  $ next_reads '7 Ann'
  $ next_reads ''
