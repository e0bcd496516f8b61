The runs the README and the manual page tell in words. The values they
state are facts that tests/doc_facts_test.sh takes from the program and
its --update rewrites. Some leave a rest unread, which a question added
later would take; the inputs answer:

  $ inputs-answer 3 questions

Two words as the name: the name is the first, and the second is tried as
the average, which stays missing:

  $ printf '7\nAnn Lee\n3.5\n' | record-echo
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

A fraction as the number: 12, and .5 is the name:

  $ printf '12.5\n4\n' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 12\x20 (esc)
  Your Name .5\x20 (esc)
  Avg 4.00\x20 (esc)
   --------------------
  ------ .5\x20 (esc)
  ------ 12\x20 (esc)
  ------ 4.000000\x20 (no-eol) (esc)

A sign with no digit after it is not taken, and becomes the name:

  $ printf '+x 1.5' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0\x20 (esc)
  Your Name +x\x20 (esc)
  Avg 1.50\x20 (esc)
   --------------------
  ------ +x\x20 (esc)
  ------ 0\x20 (esc)
  ------ 1.500000\x20 (no-eol) (esc)

An average beyond single precision, and one closer to 0 than its
smallest value, of either sign:

  $ printf '7 Ann 1e39' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg inf\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ inf\x20 (no-eol) (esc)

  $ printf '7 Ann 1e-50' | record-echo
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

  $ printf '7 Ann -1e-50' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg -0.00\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ -0.000000\x20 (no-eol) (esc)

Single precision shows in the summary block:

  $ printf '7 Ann 87.65' | record-echo
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 87.65\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 87.650002\x20 (no-eol) (esc)
