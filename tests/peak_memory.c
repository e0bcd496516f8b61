// SPDX-License-Identifier: MIT
// Runs a command as a child of this small process and writes the child's peak
// resident memory, in KiB, to the file named first. Forked straight from a test
// process, the command's peak would start from that process's own pages: Linux
// keeps the high-water mark across exec.
// Usage: peak_memory FILE COMMAND [ARG ...]; exits with the command's status.
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 125;
  const pid_t child = fork();
  if (child < 0) return 125;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) != child) return 125;
  FILE* report = fopen(argv[1], "w");
  if (report == NULL || fprintf(report, "%ld\n", usage.ru_maxrss) < 0 || fclose(report) != 0) return 125;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 125;
}
