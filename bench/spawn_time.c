/* SPDX-FileCopyrightText: The record-echo authors */
/* SPDX-License-Identifier: MIT */
/* Starts a program RUNS times, one after another, each with INPUT as its
 * standard input and /dev/null as its output, and prints the nanoseconds the
 * whole batch took. posix_spawn starts a program at the least cost a process
 * can, so that the batch measures the program, not the one starting it (a
 * shell's loop forks the whole shell for each run).
 * Usage: spawn_time RUNS INPUT PROGRAM [ARG ...] */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static long long now_ns(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: spawn_time RUNS INPUT PROGRAM [ARG ...]\n");
    return 2;
  }
  const long runs = atol(argv[1]);
  posix_spawn_file_actions_t streams;
  if (posix_spawn_file_actions_init(&streams) != 0 ||
      posix_spawn_file_actions_addopen(&streams, 0, argv[2], O_RDONLY, 0) != 0 ||
      posix_spawn_file_actions_addopen(&streams, 1, "/dev/null", O_WRONLY, 0) != 0) {
    return 2;
  }
  const long long start = now_ns();
  for (long run = 0; run < runs; ++run) {
    pid_t child;
    int status;
    if (posix_spawn(&child, argv[3], &streams, NULL, argv + 3, environ) != 0 || waitpid(child, &status, 0) != child ||
        !WIFEXITED(status)) {
      fprintf(stderr, "spawn_time: %s did not run to its end\n", argv[3]);
      return 1;
    }
  }
  printf("%lld\n", now_ns() - start);
  return 0;
}
