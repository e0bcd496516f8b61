The program at a terminal, typed at as a person would, each answer once it
waits for input: the terminal echoes each answer and its line break, and
the report ends with a line feed, so that the shell's next line starts a
line of its own (what the terminal got, its line ends as line feeds, then
the shell's status). A case of linux/ runs wherever the Linux program
does, natively or under qemu, but not under Wine, whose console is
tests/windows_console_test.sh's.

  $ command -v tmux > /dev/null || exit 80  # the terminal is tmux's
  $ at-terminal record-echo '7 Enter' 'Ann Enter' '3.5 Enter'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :Ann
   (esc)
  Input Your avg :3.5
   (esc)
  Your No. 7\x20 (esc)
  Your Name Ann\x20 (esc)
  Avg 3.50\x20 (esc)
   --------------------
  ------ Ann\x20 (esc)
  ------ 7\x20 (esc)
  ------ 3.500000\x20 (esc)
  status=0

Ctrl-C at the first prompt ends the program at once by SIGINT (status 130
in the shell), with nothing more written: the shell's line follows the
terminal's ^C on the same line.

  $ at-terminal record-echo C-c
  program by : Kelvadon No.23
  Input No:^Cstatus=130
