The average, read as a float: in two decimals in the labelled block, six in
the summary. An average read in part leaves the rest unread, which a
question added after it would take, so the inputs here say the questions
they answer:

  $ inputs-answer 3 questions

A whole number:

  $ printf '7 Ann 80' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 80.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 80.000000\x20 (no-eol) (esc)

Special words by their first letter alone are no number:

  $ printf '7 Ann xnf' | record-echo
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

Rounded once to a float, not through a double, and halfway to even:

  $ printf '7 Ann 8388608.5000000001' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 8388609.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 8388609.000000\x20 (no-eol) (esc)
  $ printf '7 Ann 8388608.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 8388608.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 8388608.000000\x20 (no-eol) (esc)

An exponent, and an incomplete one, which ends the number before it:

  $ printf '7 Ann 2.5e2' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 250.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 250.000000\x20 (no-eol) (esc)
  $ printf '7 Ann 1e+' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 1.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 1.000000\x20 (no-eol) (esc)

A point, then digits:

  $ printf '7 Ann .25' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 0.25\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 0.250000\x20 (no-eol) (esc)

The largest float, infinity and not a number:

  $ printf '7 Ann 3.4028235e38' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 340282346638528859811704183484516925440.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 340282346638528859811704183484516925440.000000\x20 (no-eol) (esc)
  $ printf '7 Ann -Infinity' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg -inf\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ -inf\x20 (no-eol) (esc)
  $ printf '7 Ann nan' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg nan\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ nan\x20 (no-eol) (esc)

A NaN keeps its sign, on every platform: -nan for a negative one, in either
case, with a payload or not, as for the sign of an infinity; a NaN as the
number and the name is no number and a word:

  $ printf '7 Ann -nan' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg -nan\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ -nan\x20 (no-eol) (esc)
  $ for avg in -NAN -NaN +nan '-nan(1)' -inf -infinity; do
  >   echo "$avg:"; printf '7 Ann %s' "$avg" | record-echo | grep -a -e '^Avg' -e '^------ [^A7]'
  > done
  -NAN:
  Avg -nan\x20 (esc)
  ------ -nan\x20 (esc)
  -NaN:
  Avg -nan\x20 (esc)
  ------ -nan\x20 (esc)
  +nan:
  Avg nan\x20 (esc)
  ------ nan\x20 (esc)
  -nan(1):
  Avg -nan\x20 (esc)
  ------ -nan\x20 (esc)
  -inf:
  Avg -inf\x20 (esc)
  ------ -inf\x20 (esc)
  -infinity:
  Avg -inf\x20 (esc)
  ------ -inf\x20 (esc)
  $ printf -- '-nan -nan -nan' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name -nan\x20 (esc)
  Avg -nan\x20 (esc)
   --------------------
  ------ -nan\x20 (esc)
  ------ 0\x20 (esc)
  ------ -nan\x20 (no-eol) (esc)

Letters are no average:

  $ printf '7 Ann b' | record-echo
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

A float's digits, not a double's: 99.99 is 99.989998 in the summary block,
and 0.045, whose float lies just above the midpoint and its double just
below, rounds up in the labelled block. That a double would show each
otherwise, in its block's format, is their premise:

  $ premise 'a double shows 99.99 otherwise in the summary block' float-differs 99.99 kSummaryAverage
  $ premise 'a double shows 0.045 otherwise in the labelled block' float-differs 0.045 kLabelledAverage

  $ printf '7 Ann 99.99' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 99.99\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 99.989998\x20 (no-eol) (esc)

  $ printf '7 Ann 0.045' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 0.05\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 0.045000\x20 (no-eol) (esc)
