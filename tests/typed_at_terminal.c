/* SPDX-License-Identifier: MIT */
/* Runs a program on a new pseudo-terminal as a person would: each answer is
 * typed, then Enter, only once the program waits for input (it is blocked
 * reading its standard input, as /proc shows), and the terminal echoes it.
 * Prints the screen: everything the terminal showed, CR LF as LF. Knows
 * nothing of what the program writes, so that a changed prompt shows in the
 * screen instead of stopping the typing.
 * Linux only. Usage: typed_at_terminal PROGRAM ANSWER... */
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kFailure = 125, kPollMilliseconds = 20, kDeadlineSeconds = 20 };

static char screen[1 << 16];
static size_t screen_length;

/* Whatever the terminal has shown by now; false once the program's side is closed. */
static int drain(int master, int wait_ms) {
  struct pollfd ready = {master, POLLIN, 0};
  while (poll(&ready, 1, wait_ms) > 0) {
    const ssize_t got = read(master, screen + screen_length, sizeof screen - screen_length);
    if (got <= 0) return 0;
    screen_length += (size_t)got;
    wait_ms = 0;
  }
  return 1;
}

/* Whether the program is blocked reading its standard input, and how often
 * it has blocked so far. */
static int waits_for_input(pid_t pid, long* blocked) {
  char path[64], text[256];
  snprintf(path, sizeof path, "/proc/%d/syscall", (int)pid);
  FILE* file = fopen(path, "r");
  if (file == NULL) return 0;
  long number = -1;
  unsigned long fd = 1;
  const int fields = fscanf(file, "%ld %lx", &number, &fd);
  fclose(file);
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  file = fopen(path, "r");
  if (file == NULL) return 0;
  while (fgets(text, sizeof text, file) != NULL) sscanf(text, "voluntary_ctxt_switches: %ld", blocked);
  fclose(file);
  return fields == 2 && number == SYS_read && fd == 0;
}

int main(int argc, char** argv) {
  if (argc < 2) return kFailure;
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return kFailure;
  const pid_t child = fork();
  if (child < 0) return kFailure;
  if (child == 0) {
    setsid();
    const int terminal = open(ptsname(master), O_RDWR);
    if (terminal < 0) _exit(kFailure);
    dup2(terminal, 0);
    dup2(terminal, 1);
    dup2(terminal, 2);
    if (terminal > 2) close(terminal);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  const time_t deadline = time(NULL) + kDeadlineSeconds;
  long typed_at = -1; /* blocked count when the last answer was typed */
  int next = 2;
  while (next < argc && time(NULL) < deadline) {
    drain(master, kPollMilliseconds);
    long blocked = 0;
    if (waits_for_input(child, &blocked) && blocked > typed_at) {
      drain(master, 0);
      char line[256];
      const int length = snprintf(line, sizeof line, "%s\n", argv[next++]);
      if (write(master, line, (size_t)length) != length) break;
      typed_at = blocked;
    }
  }
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (time(NULL) >= deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      fprintf(stderr, "typed_at_terminal: %s did not end\n", argv[1]);
      break;
    }
    drain(master, kPollMilliseconds);
  }
  /* The program has ended: what it wrote is all there to read. */
  drain(master, kPollMilliseconds);
  for (size_t i = 0; i < screen_length; ++i) {
    if (!(screen[i] == '\r' && i + 1 < screen_length && screen[i + 1] == '\n')) putchar(screen[i]);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kFailure;
}
