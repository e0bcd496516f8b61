/* SPDX-FileCopyrightText: The record-echo authors */
/* SPDX-License-Identifier: MIT */
/* Runs a command and writes, to the file named first, the anonymous memory
 * (in KiB) it holds when it exits: its stack, its data and what it wrote into
 * its buffers. The program frees nothing, so that is the most it ever held of
 * its own. Its peak resident size would also count the pages of its code and
 * of the C library mapped from the page cache, and how many of those a run
 * maps depends on what the cache holds at the time (the kernel maps the
 * cached neighbours of each page a run touches), so that figure moves by
 * hundreds of KiB between runs of the same input.
 * The command is stopped at its exit, read, and let go, with address
 * randomisation off, so that the stack lands on the same pages every run.
 * Linux only: it reads /proc.
 * Usage: own_memory FILE COMMAND [ARG ...]; exits with the command's status. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/personality.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

enum { kFailure = 125, kNotFound = 127 };

static long anonymous_kib(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* status = fopen(path, "r");
  if (status == NULL) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, status) != NULL) {
    if (sscanf(line, "RssAnon: %ld kB", &kib) == 1) break;
  }
  fclose(status);
  return kib;
}

int main(int argc, char** argv) {
  if (argc < 3) return kFailure;
  const pid_t child = fork();
  if (child < 0) return kFailure;
  if (child == 0) {
    if (personality(ADDR_NO_RANDOMIZE) < 0 || ptrace(PTRACE_TRACEME, 0, NULL, NULL) < 0) _exit(kFailure);
    execvp(argv[2], argv + 2);
    _exit(kNotFound);
  }
  long kib = -1;
  int status;
  for (;;) {
    if (waitpid(child, &status, 0) != child) return kFailure;
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    int deliver = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      kib = anonymous_kib(child);
    } else if (WSTOPSIG(status) == SIGTRAP) {
      /* the stop after exec: from here on, stop once more at the exit */
      if (ptrace(PTRACE_SETOPTIONS, child, NULL, (void*)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL)) < 0) {
        return kFailure;
      }
    } else {
      deliver = WSTOPSIG(status);
    }
    if (ptrace(PTRACE_CONT, child, NULL, (void*)(long)deliver) < 0) return kFailure;
  }
  FILE* report = fopen(argv[1], "w");
  if (kib < 0 || report == NULL || fprintf(report, "%ld\n", kib) < 0 || fclose(report) != 0) return kFailure;
  return WIFEXITED(status) ? WEXITSTATUS(status) : kFailure;
}
