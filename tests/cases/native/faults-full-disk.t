Output to a full disk (/dev/full, which Linux and the BSDs have) fails at
the first prompt: the program says so once and exits 1.

  $ [ -w /dev/full ] || exit 80
  $ printf '7 Ann 3.5' | record-echo > /dev/full
  record-echo: write error: No space left on device
  [1]

With the input unusable too, the output fails first, before the input is
ever read:

  $ record-echo < / > /dev/full
  record-echo: write error: No space left on device
  [1]

An endless input is not read to its end once output has failed; a program
that had to be stopped would show SIGTERM's status, 143:

  $ record-echo < /dev/zero > /dev/full 2> errors & program=$!
  $ (sleep 20 && kill $program) > /dev/null 2>&1 & watch=$!
  $ wait $program; echo "status $?"; kill $watch 2> /dev/null; cat errors
  status 1
  record-echo: write error: No space left on device
