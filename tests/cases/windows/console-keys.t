The keys and streams of Windows' console alone, under Wine: what the
screen shows (Wine draws the console on a terminal), each key typed once
the program waits for input, then the shell's status line.

  $ [ "$PLATFORM" = windows ] || exit 80  # the Windows program's alone
  $ command -v tmux > /dev/null || exit 80  # the terminal is tmux's

Ctrl-Z then Enter ends input at the console; the terminal's own suspend
character would catch it first:

  $ at-terminal 'stty susp undef; record-echo' 'C-z Enter'
  program by : Kelvadon No.23
  Input No:^Z
   (esc)
  Input Your Name :
  Input Your avg :
  Your No. 0
  Your Name
  Avg 0.00
   --------------------
  ------
  ------ 0
  ------ 0.000000
  status=0

After text typed at the name's prompt, Ctrl-Z ends input there: the name is
the text before it, and no Ctrl-Z byte reaches the report:

  $ at-terminal 'stty susp undef; record-echo > out' '7 Enter' 'Ann C-z Enter'
  7
  Ann^Z
  status=0
  $ cat out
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

The terminal's own Ctrl-C, which Wine passes to the program's handler: the
program ends at once, writing nothing more, with Windows' status for it,
STATUS_CONTROL_C_EXIT, of which Wine gives the shell the low byte:

  $ at-terminal record-echo '7 Enter' C-c
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :status=58

Ctrl-C given to the console as a key, as a console window gives it: Wine
then breaks the read off but runs no handler, which is what Windows does
where Ctrl-C is ignored, so the program reads on (docs/windows.md) and
loses nothing typed after it:

  $ at-terminal 'stty -isig; record-echo' '7 Enter' C-c 'Ann Enter' '3.5 Enter'
  program by : Kelvadon No.23
  Input No:7
   (esc)
  Input Your Name :Ann
   (esc)
  Input Your avg :3.5
   (esc)
  Your No. 7
  Your Name Ann
  Avg 3.50
   --------------------
  ------ Ann
  ------ 7
  ------ 3.500000
  status=0

Bytes from a file that are not UTF-8 show as U+FFFD on the console, and
cost nothing of the report:

  $ printf '7\nA\377\376B\n3.5\n' > answers
  $ at-terminal 'record-echo < answers'
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 7
  Your Name A\xef\xbf\xbd\xef\xbf\xbdB (esc)
  Avg 3.50
   --------------------
  ------ A\xef\xbf\xbd\xef\xbf\xbdB (esc)
  ------ 7
  ------ 3.500000
  status=0

Standard input on the console's screen buffer, which cannot be read: the
report with no answers, then the read error, and status 1. Only Windows'
own shell can open it (CONOUT$):

  $ cp "$RECORD_ECHO_CASE_PROGRAM" record-echo.exe
  $ at-terminal "\"$RECORD_ECHO_LAUNCHER\" cmd /c 'record-echo.exe <CONOUT\$' 2> err"
  program by : Kelvadon No.23
  Input No:
  Input Your Name :
  Input Your avg :
  Your No. 0
  Your Name
  Avg 0.00
   --------------------
  ------
  ------ 0
  ------ 0.000000
  status=1
  $ cat err
  record-echo: read error: Input/output error
