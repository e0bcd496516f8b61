A name keeps NAME_BYTES bytes and never cuts a character: the rest of its
word is dropped. Letters, more of them than a name keeps:

  $ letters() { head -c "$1" < <(yes abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ | tr -d '\n'); }
  $ printf '7 %s 3.5' "$(letters $((NAME_BYTES + 7)))" | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name abcdefghijklmnopqrstuvwxyzABC\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ abcdefghijklmnopqrstuvwxyzABC\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

A name of exactly the bytes kept:

  $ printf '7 %s 3.5' "$(letters "$NAME_BYTES")" | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name abcdefghijklmnopqrstuvwxyzABC\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ abcdefghijklmnopqrstuvwxyzABC\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

Two-byte é, as many as there are bytes kept, after a letter where the bytes
kept are even (none where odd), so that the cut falls inside an é, whatever
NAME_BYTES: that é is dropped whole.

  $ e_acutes() { for ((i = 0; i < $1; i++)); do printf '\xc3\xa9'; done; }
  $ printf '7 %s%s 3.5' "$(letters $((1 - NAME_BYTES % 2)))" "$(e_acutes "$NAME_BYTES")" | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

The same after a letter where the bytes kept are odd (none where even), so
that they end after a whole é, which is kept:

  $ printf '7 %s%s 3.5' "$(letters $((NAME_BYTES % 2)))" "$(e_acutes "$NAME_BYTES")" | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

Cut after a whole character, a stray byte next:

  $ printf '7 %s\xc3\xa9\x80 3.5' "$(letters $((NAME_BYTES - 2)))" | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name abcdefghijklmnopqrstuvwxyzA\xc3\xa9\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ abcdefghijklmnopqrstuvwxyzA\xc3\xa9\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

The Ctrl-Z byte is data, not an end of input:

  $ printf '7 A\x1aB 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name A\x1aB\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ A\x1aB\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)
