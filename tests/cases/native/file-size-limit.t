Output past the file size limit (ulimit -f) is a failed write like any
other, not a silent end by SIGXFSZ: the program says so once and exits 1.
(A case of its own: a coverage build's profile cannot be written here
either, and tools/coverage leaves it out.)

  $ (ulimit -f 0 && printf '7 Ann 3.5' | record-echo > output); echo "status $?"; cat output
  record-echo: write error: File too large
  status 1
