The number: signs, leading zeros, and the int's range, beyond which it is
clamped to the nearest end. Negatives:

  $ printf -- '-5 Bob -3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. -5\x20 (esc)
  Your Name Bob\x20 (esc)
  Avg -3.50\x20 (esc)
   --------------------
  ------ Bob\x20 (esc)
  ------ -5\x20 (esc)
  ------ -3.500000\x20 (no-eol) (esc)

Plus signs:

  $ printf '+5 Ann +3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 5\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 5\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

Leading zeros:

  $ printf '007 Ann 003.50' | record-echo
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

The largest and the smallest int:

  $ printf '2147483647 Ann 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 2147483647\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 2147483647\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)
  $ printf -- '-2147483648 Ann 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. -2147483648\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ -2147483648\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)

Clamped above, far above, and below:

  $ printf '2147483648 Ann 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 2147483647\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 2147483647\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)
  $ printf '99999999999 Ann 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 2147483647\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 2147483647\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)
  $ printf -- '-99999999999999999999999 Ann 3.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. -2147483648\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ -2147483648\x20 (esc)
  ------ 3.500000\x20 (no-eol) (esc)
