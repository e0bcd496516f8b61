White space before an answer is skipped, whatever it is. Blank lines first:

  $ printf '\n\n\n7\n\n\nAnn\n\n\n3.5' | record-echo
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

CRLF line ends:

  $ printf '7\r\nAnn\r\n3.5\r\n' | record-echo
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

Tabs, VT and FF:

  $ printf '\t\v \f7\t\v \fAnn\t\v \f3.5' | record-echo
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
