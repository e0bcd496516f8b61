# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
"""The whole-program cases, tests/cases/*.t, run by cram (python3-cram), and
tests/cases/native/*.t, which need the program as built here, on this
machine's kernel (ctest's label native), tests/cases/linux/*.t, for a Linux
program, and tests/cases/windows/*.t, for the Windows program alone:

  python3 tests/cases.py [--deadline S] PROGRAM [CASE...]   run them (all by default)
  python3 tests/cases.py --update PROGRAM [CASE...]        rewrite what they expect
  python3 tests/cases.py --figures                          print the figures below

Each case is a cram test: a command after "  $ ", what it writes after it
(standard output and standard error as they come, as on a terminal; a case
that tells them apart redirects one), and its status as "[N]" when not 0.
In a case, `record-echo` is PROGRAM (or, as for the other tests,
RECORD_ECHO_LAUNCHER RECORD_ECHO_COMMAND; RECORD_ECHO_CASE_PROGRAM is its
file, for a case that must start it otherwise), `at-terminal COMMAND
STEP...` types at COMMAND on a terminal (tests/at_terminal.sh), NAME_CAPACITY,
NAME_BYTES and READ_AHEAD_KIB are the program's figures
(src/input_limits.h), and PLATFORM is linux or windows.

What cram itself does not: a trailing space is written \\x20 with cram's
" (esc)", and an empty line as " (esc)" alone, so that no editor takes
them; a difference names its file and line; a fault that breaks many cases
shows the first few differences in full and counts the rest; --update
rewrites only the outputs that differ and that a second run writes
alike, keeping every command, comment, and (re) or (glob) line that still
matches; a case still running S seconds after it began is ended, with what
its command had written by then shown under that command's file and line. Exits 0, 1 if any case differs or ran
out of time, or 77 if every case given skipped itself (exit 80 in a case,
cram's skip)."""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHOWN_DIFFERENCES = 3
# What a case's command had written when its deadline came: enough to see
# the step it was at.
SHOWN_TAIL_BYTES = 2000
# How long a case's commands have to end after SIGTERM (a terminal's trap
# stops its tmux server) before SIGKILL.
TERM_GRACE_SECONDS = 3
ESC = b" (esc)\n"
NO_EOL = b" (no-eol)\n"

cram = None  # loaded by load_cram, which --figures does without


def load_cram():
    """cram, its lines escaped where a trailing space or an empty line would
    not be seen: cram escapes a line with a control byte alone."""
    global cram
    try:
        import cram._diff
        import cram._test
    except ImportError:  # Debian's python3-cram is the system Python's.
        sys.path.append("/usr/lib/python3/dist-packages")
        try:
            import cram._diff
            import cram._test
        except ImportError:
            print("no cram here (apt-get install python3-cram)")
            sys.exit(77)
    cram_needescape, cram_escape = cram._test._needescape, cram._test._escape

    def escape(line):
        body = cram_escape(line)[: -len(ESC)] if cram_needescape(line) else line[:-1]
        tail = NO_EOL[:-1] if body.endswith(NO_EOL[:-1]) else b""
        body = re.sub(rb" +$", lambda spaces: b"\\x20" * len(spaces.group(0)), body[: len(body) - len(tail)])
        return body + tail + ESC

    def needescape(line):
        return cram_needescape(line) or line == b"\n" or re.search(rb" (\n| \(no-eol\)\n)$", line)

    cram._test._needescape, cram._test._escape = needescape, escape


# cram echoes "SALT LINE STATUS" before each command, LINE its index.
CRAM_MARKER = re.compile(rb"CRAM[0-9.]+ (\d+) -?\d+\n")


class OutOfTime(Exception):
    """A case's shell still ran at its deadline; `output` is what it had written."""

    def __init__(self, output):
        super().__init__("out of time")
        self.output = output


def execute_by(deadline, preamble=b""):
    """cram's execute, but in a process group of its own that is ended at
    `deadline` (time.monotonic()), keeping what it wrote by then, and with
    the script a file, after `preamble`, not the shell's standard input, so
    that a command that reads its standard input unredirected reads
    nothing, not the commands after it."""

    def execute(args, stdin=None, stdout=None, stderr=None, cwd=None, env=None):
        execute.output = b""
        with tempfile.NamedTemporaryFile(prefix="record-echo-case-script.") as script:
            script.write(preamble + (stdin or b""))
            script.flush()
            process = subprocess.Popen([script.name if arg == "-" else arg for arg in args],
                                       stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr, cwd=cwd, env=env,
                                       start_new_session=True,
                                       preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_DFL))
            out, status = run_until(process, deadline)
        execute.output = out
        return out, status

    return execute


def run_until(process, deadline):
    """The process's output and status, ending its group at the deadline."""
    try:
        timeout = None if deadline is None else max(0.0, deadline - time.monotonic())
        out, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            out, _ = process.communicate(timeout=TERM_GRACE_SECONDS)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            out, _ = process.communicate()
        raise OutOfTime(out or b"")
    return out or b"", process.returncode


def out_of_time(name, case, seconds, output):
    """Where the case stood at its deadline: the command it ran, by file and
    line, and the last bytes that command had written."""
    with open(case, "rb") as file:
        lines = file.readlines()
    markers = list(CRAM_MARKER.finditer(output))
    index = int(markers[-1].group(1)) if markers else 0
    written = output[markers[-1].end():] if markers else output
    command = lines[index].decode("utf-8", "replace").strip() if index < len(lines) else "(its end)"
    shown = [f"{name}:{index + 1}: had not ended {seconds:g} s after the case began; it was ended at:",
             f"  {command}"]
    if not written:
        shown.append("which had written nothing")
    else:
        tail = written[-SHOWN_TAIL_BYTES:]
        cut = f"its last {len(tail)} of {len(written)} bytes" if len(tail) < len(written) else f"all {len(written)} bytes"
        shown.append(f"which had written ({cut}; | marks each line's start):")
        shown += ["| " + line for line in tail.decode("utf-8", "replace").split("\n")]
        if not tail.endswith(b"\n"):
            shown.append("(no line feed after the last: the program may wait for input there)")
        else:
            shown.pop()
    return "\n".join(shown)


# Wine's own faults, not the program's, by what a command shows: its
# loader's assertion as a process ends, a line of Wine's own, its console
# never taking the terminal.
WINE_SIGNATURES = [
    (re.compile(rb"Inconsistency detected by ld\.so"), "Wine's loader failed an assertion"),
    (re.compile(rb"^  (wine|wineserver|err:|[0-9a-f]{4}:err:)"), "Wine wrote an error of its own"),
    (re.compile(rb"for Wine's console to take the terminal"), "Wine's console never took the terminal"),
]
STATUS_LINE = re.compile(rb"^  \[\d+\]\n$")
# What at-terminal shows of a command that wrote nothing to the terminal:
# the shell's status line alone.
SCREEN_STATUS_LINE = re.compile(rb"^  status=\d+\n$")


def command_line(lines, index):
    """The line number (1-based) of the "$ " line of the command whose output
    lines[index] is, or 0 if none stands before it."""
    while index > 0 and not lines[index - 1].startswith(b"  $ "):
        index -= 1
    return index


def premises_gone(expected, got):
    """(line, what) of each premise a case's run says is gone, the line its command's."""
    gone = []
    for tag, i1, i2, j1, j2 in matcher_of(expected, got).get_opcodes():
        for line in got[j1:j2] if tag != "equal" else []:
            text = line.strip()
            if text.startswith(PREMISE_GONE):
                gone.append((command_line(expected, i1), text[len(PREMISE_GONE):].decode("utf-8", "replace")))
    return gone


def typed_too_few(expected, got):
    """The line of each command at a terminal that now still waits after
    its last step (tests/at_terminal.sh says so), where the case did not
    expect that: its steps answer too few questions."""
    return [command_line(expected, i1) for tag, i1, i2, j1, j2 in matcher_of(expected, got).get_opcodes()
            if tag != "equal" and any(line.strip() == STILL_WAITS for line in got[j1:j2])]


def unsteady_line(expected, first, second):
    """The line (1-based) of the case's command whose output the two runs
    rewrite otherwise, or None if they rewrite it alike. The update keeps
    every command, so the command is found by its count."""
    if second is None:
        return 1
    one, other = merged(expected, first), merged(expected, second)
    if one == other:
        return None
    index = next((i for i, (a, b) in enumerate(zip(one, other)) if a != b), min(len(one), len(other)))
    commands = sum(1 for line in one[:index] if line.startswith(b"  $ "))
    starts = [i for i, line in enumerate(expected) if line.startswith(b"  $ ")]
    return starts[commands - 1] + 1 if 0 < commands <= len(starts) else 1


def output_ends(lines, index):
    """Whether a command's output ends before lines[index]: a command or prose follows, or nothing."""
    return index == len(lines) or lines[index].startswith(b"  $ ") or not lines[index].startswith(b"  ")


def command_before(lines, index):
    """The command whose output starts at lines[index]: its "$ " line and any "> " lines after it."""
    start = command_line(lines, index)
    return b"".join(lines[start - 1:index]) if start > 0 else b""


def wine_fault(expected, got):
    """(line index, what) of the first difference, if every difference is
    Wine's own: a signature above, or a command that failed having written
    nothing at all, where it was to write (the program never fails without
    a line of its own, and writes its banner before it reads), the program
    itself or at a terminal. None if any difference is not."""
    if got is None:
        return None
    first = None
    for tag, i1, i2, j1, j2 in matcher_of(expected, got).get_opcodes():
        if tag == "equal":
            continue
        written = got[j1:j2]
        what = next((what for pattern, what in WINE_SIGNATURES for line in written if pattern.search(line)), None)
        alone = written[0] if len(written) == 1 else b""
        # Where it was to write: in place of all it writes, which is more
        # than a status, or, at a terminal, where a screen always ends with one.
        in_place = i2 > i1 and command_line(expected, i1) == i1 and b"record-echo" in command_before(expected, i1)
        if what is None and in_place and (
                STATUS_LINE.match(alone) and not any(STATUS_LINE.match(line) for line in expected[i1:i2])
                or SCREEN_STATUS_LINE.match(alone) and output_ends(expected, i2)):
            what = f"a command ended with {alone.strip().decode()} having written nothing, under Wine"
        if what is None:
            return None
        first = first or (i1, what)
    return first


def figures():
    """The program's figures, each a line `inline constexpr size_t NAME = NUMBER;`."""
    with open(os.path.join(SOURCE_DIR, "src", "input_limits.h"), encoding="utf-8") as header:
        found = dict(re.findall(r"inline constexpr size_t k(\w+) = (\d+);", header.read()))
    for name in ("NameCapacity", "ReadAheadKiB"):
        if name not in found:
            sys.exit(f"src/input_limits.h: no line `inline constexpr size_t k{name} = NUMBER;`")
    capacity = int(found["NameCapacity"])
    return {"NAME_CAPACITY": str(capacity), "NAME_BYTES": str(capacity - 1),
            "READ_AHEAD_KIB": found["ReadAheadKiB"]}


SHIM = """#!/bin/sh
[ -z "${{RECORD_ECHO_AUDIT_ANSWERS-}}" ] || exec sh "{audit}" {launcher}"$RECORD_ECHO_CASE_PROGRAM" "$@"
exec {launcher}"$RECORD_ECHO_CASE_PROGRAM" "$@"
"""
# What a case's point rests on, gone (tests/premise.sh): a failure, never rewritten.
PREMISE_GONE = b"premise gone: "
# A case about missing answers says so once, with this command.
ON_PURPOSE = b"  $ : answers missing on purpose\n"
AUDIT_SAYS = b"answers-audit: this input does not answer every question"
AUDITED = b"answers-audit: audited"
STILL_WAITS = b"at-terminal: the command still waits for input after the last step"
# The audit says so on a descriptor of its own, the script's output, so
# that what it says stands under the command it audited, whatever that
# command redirects.
AUDIT_FD = "9"
AUDIT_PREAMBLE = f"exec {AUDIT_FD}>&1\n".encode()
LEAVES_REST = re.compile(rb"answers-audit: this input leaves a rest: ?(.*)")
# A case whose inputs leave a rest says once for how many questions they
# were written (tests/inputs_answer.sh).
WRITTEN_FOR = re.compile(rb"  \$ inputs-answer (\d+) questions\n")


def shim_folder(scratch, program):
    folder = os.path.join(scratch, "bin")
    os.mkdir(folder)
    launcher = os.environ.get("RECORD_ECHO_LAUNCHER", "")
    path = os.path.join(folder, "record-echo")
    with open(path, "w", encoding="utf-8") as shim:
        shim.write(SHIM.format(launcher=f'"{launcher}" ' if launcher else "",
                               audit=os.path.join(SOURCE_DIR, "tests", "answers_audit.sh")))
    os.chmod(path, 0o755)
    # The terminal, for a case that types at one; a case's premises.
    for name, runner, script in (("at-terminal", "bash", "at_terminal.sh"), ("premise", "sh", "premise.sh"),
                                 ("float-differs", "python3", "float_differs.py"),
                                 ("inputs-answer", "sh", "inputs_answer.sh")):
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as shim:
            shim.write(f'#!/bin/sh\nexec {runner} "{os.path.join(SOURCE_DIR, "tests", script)}" "$@"\n')
        os.chmod(path, 0o755)
    return folder


def matcher_of(expected, got):
    """difflib's matcher, taking a line that cram's (esc), (glob) or (re) matches as equal."""
    return cram._diff._SequenceMatcher(None, expected, got,
                                       matchers=[cram._diff.esc, cram._diff.glob, cram._diff.regex])


def merged(expected, got):
    """The case with what it now writes, where that differs, and all else as it stands."""
    lines = []
    for tag, i1, i2, j1, j2 in matcher_of(expected, got).get_opcodes():
        lines += expected[i1:i2] if tag == "equal" else got[j1:j2]
    return lines


def differences(name, expected, got):
    """Each difference, as its file and line and the lines around it."""
    for group in matcher_of(expected, got).get_grouped_opcodes(2):
        first = next(op for op in group if op[0] != "equal")
        shown = [f"{name}:{first[1] + 1}: the case writes otherwise (-: expected, +: written)"]
        for tag, i1, i2, j1, j2 in group:
            if tag == "equal":
                shown += ["  " + line.decode("utf-8", "replace").rstrip("\n") for line in expected[i1:i2]]
                continue
            shown += ["- " + line.decode("utf-8", "replace").rstrip("\n") for line in expected[i1:i2]]
            shown += ["+ " + line.decode("utf-8", "replace").rstrip("\n") for line in got[j1:j2]]
        yield "\n".join(shown)


def main(arguments):
    if arguments == ["--figures"]:  # for the other scripts that state them
        for name, value in figures().items():
            print(f"{name}={value}")
        return 0
    load_cram()
    update = arguments[:1] == ["--update"]
    arguments = arguments[1:] if update else arguments
    seconds = None
    if arguments[:1] == ["--deadline"] and len(arguments) > 1:
        seconds = float(arguments[1])
        arguments = arguments[2:]
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.environ.get("RECORD_ECHO_COMMAND") or arguments[0]
    cases = arguments[1:] or sorted(glob.glob(os.path.join(SOURCE_DIR, "tests", "cases", "**", "*.t"), recursive=True))
    scratch = tempfile.mkdtemp(prefix="record-echo-cases.")
    # A case of the tree named from its root, as the tests name every other
    # file; one given by a relative path, as it was given.
    names = [os.path.relpath(case, SOURCE_DIR)
             if os.path.isabs(case) and case.startswith(SOURCE_DIR + os.sep) else case for case in cases]
    cases = [os.path.abspath(case) for case in cases]
    found, ended, skipped, rewritten, wine_faults, not_answered, unsteady = [], [], 0, [], [], [], []
    try:
        # The questions, one a line of the canonical answers.
        canonical_answers = os.path.join(SOURCE_DIR, "tests", "fixtures", "canonical-answers")
        with open(canonical_answers, encoding="utf-8") as answers:
            questions = len(answers.read().splitlines())
        env = dict(os.environ, **figures(), RECORD_ECHO_CASE_PROGRAM=os.path.abspath(program),
                   RECORD_ECHO_QUESTIONS=str(questions),
                   PLATFORM="windows" if program.endswith(".exe") else "linux")
        env["PATH"] = shim_folder(scratch, program) + os.pathsep + env["PATH"]
        under_wine = os.path.basename(os.environ.get("RECORD_ECHO_LAUNCHER", "")).startswith("wine")

        def run(case, name, environment=env):
            work = tempfile.mkdtemp(dir=scratch)
            os.chdir(work)
            cram._test.execute = execute_by(None if seconds is None else time.monotonic() + seconds,
                                            AUDIT_PREAMBLE if "RECORD_ECHO_AUDIT_FD" in environment else b"")
            try:
                expected, got, _ = cram._test.testfile(case, shell="/bin/bash", env=environment,
                                                       testname=name.encode())
                return expected, got
            finally:
                os.chdir(scratch)

        # For the update: the lines of a case whose command's input runs out
        # before the last question, or leaves a rest that a new question
        # would take (tests/answers_audit.sh says so), which a rewrite would
        # show a missing or a wrong answer by accident.
        audited = dict(env, RECORD_ECHO_AUDIT_ANSWERS=canonical_answers, RECORD_ECHO_AUDIT_FD=AUDIT_FD)

        def unanswered(case, name):
            """What the audit finds of each input of a case, as its line and why it is not rewritten:
            one that runs out, unless the case says its answers are missing on purpose; one that
            leaves a rest, unless the case says for how many questions its inputs were written; and,
            where that number is not the program's, every one."""
            with open(case, "rb") as file:
                lines = file.readlines()
            written_for = next((int(m.group(1)) for m in map(WRITTEN_FOR.fullmatch, lines) if m), None)
            run(case, name, audited)
            output = cram._test.execute.output
            markers = list(CRAM_MARKER.finditer(output))
            found = []
            for marker, after in zip(markers, markers[1:] + [None]):
                said, line = output[marker.end():after.start() if after else len(output)], int(marker.group(1)) + 1
                rest = LEAVES_REST.search(said)
                if written_for is not None and written_for != questions and AUDITED in said:
                    found.append((line, f"its input was written for {written_for} questions, and the program asks "
                                        f"{questions}: extend it so that it still does what the case says (a rest "
                                        "it leaves for the next command kept as the rest), then say "
                                        f"`  $ inputs-answer {questions} questions`"))
                elif AUDIT_SAYS in said and ON_PURPOSE not in lines:
                    found.append((line, f"its input does not answer every question ({questions}): give it every "
                                        "answer, or, in a case about missing answers, say so once: "
                                        "`  $ : answers missing on purpose`"))
                elif rest and written_for is None:
                    found.append((line, f"its input leaves a rest ({rest.group(1).decode('utf-8', 'replace')}), "
                                        "which a question added later would take: say once in the case for how "
                                        f"many questions its inputs were written, `  $ inputs-answer {questions} "
                                        "questions`"))
            return found

        for case, name in zip(cases, names):
            try:
                expected, got = run(case, name)
                # Wine's own fault, by its signature, is given one more run;
                # a pass then is said, never hidden, and a second failure fails.
                # The update rewrites from that run alone.
                fault = wine_fault(expected, got) if under_wine else None
                if fault:
                    expected, got = run(case, name)
                    if got is not None and not list(differences(name, expected, got)):
                        wine_faults.append(f"wine-fault: {name}:{fault[0] + 1}: {fault[1]}; "
                                           "the case passed when run once more")
                    elif not update:
                        print(f"{name}:{fault[0] + 1}: {fault[1]}, which looked like Wine's own fault; "
                              "run once more, the case failed again:")
            except OutOfTime as out:
                ended.append(out_of_time(name, case, seconds, out.output))
                continue
            if got is None:
                skipped += 1
                continue
            gone = premises_gone(expected, got)
            for line, what in gone:
                ended.append(f"{name}:{line}: the case's premise is gone: {what}; the case no longer tests what "
                             "it says: give it an input that keeps its point (the update rewrites no such case)")
            lacking = unanswered(case, name) + [
                (line, f"its steps at the terminal answer too few questions ({questions}): type every answer")
                for line in typed_too_few(expected, got)] if update else []
            for line, why in lacking:
                print(f"{name}:{line}: {why}")
            if gone or lacking:
                not_answered.append(name)
                continue
            found += list(differences(name, expected, got))
            if update and merged(expected, got) != expected:
                # What is rewritten is what the case writes every time: a
                # difference that a second run does not give again is a
                # race (the program's, the harness's, Wine's), not an output.
                again = run(case, name)[1]
                line = unsteady_line(expected, got, again)
                if line is not None:
                    print(f"{name}:{line}: two runs of this command wrote otherwise, so neither is what it "
                          "writes: not rewritten; run the update again, and if it recurs, find the race")
                    unsteady.append(name)
                    continue
                with open(case, "wb") as file:
                    file.writelines(merged(expected, got))
                rewritten.append(name)
    finally:
        os.chdir(SOURCE_DIR)
        shutil.rmtree(scratch, ignore_errors=True)
    if update:
        print("rewritten: " + (", ".join(rewritten) if rewritten else "none"))
        for shown in ended:
            print(shown)
        for shown in wine_faults:
            print(shown)
        if not_answered:
            print("not rewritten, their inputs answering too few questions or a premise gone: "
                  + ", ".join(not_answered))
        if unsteady:
            print("not rewritten, two runs writing otherwise: " + ", ".join(unsteady))
        return 1 if not_answered or unsteady else 0
    for shown in wine_faults + ended + found[:SHOWN_DIFFERENCES]:
        print(shown)
    if len(found) > SHOWN_DIFFERENCES:
        print(f"... and {len(found) - SHOWN_DIFFERENCES} more differences, not shown")
    if found:
        noun = "difference" if len(found) == 1 else "differences"
        print(f"{len(found)} {noun}; if the program is right, the update block of docs/contributing.md "
              "(bash tools/update) rewrites what the cases expect")
    if found or ended:
        return 1
    return 77 if skipped == len(cases) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
