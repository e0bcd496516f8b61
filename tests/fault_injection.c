/* SPDX-FileCopyrightText: The record-echo authors */
/* SPDX-License-Identifier: MIT */
/* Preloaded in front of the C library, it makes read, write, close and poll fail on
 * demand, so that a test drives the program's fault paths instead of reading
 * them. It can also log what each call on the standard streams returned.
 *
 * RECORD_ECHO_FAULTS: rules separated by spaces, each CALL:FD:FAULT:COUNT,
 *   CALL  read, write, close, poll (FD is its first stream's) or fstat
 *   FD    the descriptor it applies to
 *   FAULT eintr, eagain (fail with that errno, doing nothing),
 *         eio (read fails so; close closes, then reports it),
 *         einval (poll fails so), eintr (poll is interrupted),
 *         ebadf (fstat fails so),
 *         zero (write returns 0), short (write at most one byte)
 *   COUNT how many calls in a row, from the first, get the fault; * for all.
 * RECORD_ECHO_FAULT_LOG: a file that gets one line per call on fds 0 to 2,
 *   "CALL FD = RESULT" or "CALL FD = -1 ERRNO-NAME", for the real calls only. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kMaxRules = 8, kCallName = 8, kFaultName = 8, kLogged = 3 };

struct rule {
  char call[kCallName];
  int fd;
  char fault[kFaultName];
  long left; /* -1: every call */
};

static struct rule rules[kMaxRules];
static int rule_count;
static int log_fd = -1;
static ssize_t (*real_read)(int, void*, size_t);
static ssize_t (*real_write)(int, const void*, size_t);
static int (*real_close)(int);
static int (*real_poll)(struct pollfd*, nfds_t, int);
static int (*real_fstat)(int, struct stat*);

static void copy_field(char* to, size_t capacity, const char* from, size_t length) {
  if (length >= capacity) length = capacity - 1;
  memcpy(to, from, length);
  to[length] = '\0';
}

/* One rule from "CALL:FD:FAULT:COUNT"; a malformed one stops the process, so a
 * typo in a test cannot pass as "no fault". */
static void parse_rule(const char* text, size_t length) {
  const char* fields[4];
  size_t lengths[4];
  size_t count = 0;
  const char* start = text;
  for (size_t i = 0; i <= length; ++i) {
    if (i == length || text[i] == ':') {
      if (count == 4) abort();
      fields[count] = start;
      lengths[count] = (size_t)(text + i - start);
      ++count;
      start = text + i + 1;
    }
  }
  if (count != 4 || rule_count == kMaxRules) abort();
  struct rule* rule = &rules[rule_count++];
  copy_field(rule->call, sizeof rule->call, fields[0], lengths[0]);
  rule->fd = atoi(fields[1]);
  copy_field(rule->fault, sizeof rule->fault, fields[2], lengths[2]);
  rule->left = fields[3][0] == '*' ? -1 : atol(fields[3]);
}

__attribute__((constructor)) static void set_up(void) {
  real_read = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  real_write = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  real_close = (int (*)(int))dlsym(RTLD_NEXT, "close");
  real_poll = (int (*)(struct pollfd*, nfds_t, int))dlsym(RTLD_NEXT, "poll");
  real_fstat = (int (*)(int, struct stat*))dlsym(RTLD_NEXT, "fstat");
  if (real_read == NULL || real_write == NULL || real_close == NULL || real_poll == NULL || real_fstat == NULL) abort();
  const char* plan = getenv("RECORD_ECHO_FAULTS");
  for (const char* at = plan; at != NULL && *at != '\0';) {
    const size_t length = strcspn(at, " ");
    if (length > 0) parse_rule(at, length);
    at += length;
    at += strspn(at, " ");
  }
  const char* log_path = getenv("RECORD_ECHO_FAULT_LOG");
  if (log_path != NULL) {
    log_fd = open(log_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log_fd < 0) abort();
  }
}

/* The fault due for this call, or NULL; each rule counts down its calls. */
static const char* fault_for(const char* call, int fd) {
  for (int i = 0; i < rule_count; ++i) {
    struct rule* rule = &rules[i];
    if (rule->fd != fd || strcmp(rule->call, call) != 0 || rule->left == 0) continue;
    if (rule->left > 0) --rule->left;
    return rule->fault;
  }
  return NULL;
}

static void append(char* line, size_t* length, const char* text) {
  while (*text != '\0') line[(*length)++] = *text++;
}

static void log_result(const char* call, int fd, long result, int error) {
  if (log_fd < 0 || fd < 0 || fd >= kLogged) return;
  char line[64];
  size_t length = 0;
  append(line, &length, call);
  append(line, &length, " ");
  line[length++] = (char)('0' + fd);
  append(line, &length, " = ");
  if (result < 0) {
    append(line, &length, "-1 ");
    append(line, &length, error == EAGAIN ? "EAGAIN" : error == EINTR ? "EINTR" : "other");
  } else {
    char digits[24];
    size_t count = 0;
    do {
      digits[count++] = (char)('0' + result % 10);
      result /= 10;
    } while (result != 0);
    while (count > 0) line[length++] = digits[--count];
  }
  line[length++] = '\n';
  real_write(log_fd, line, length);
}

static long fail_with(int error) {
  errno = error;
  return -1;
}

ssize_t read(int fd, void* into, size_t capacity) {
  const char* fault = fault_for("read", fd);
  if (fault != NULL && strcmp(fault, "eintr") == 0) return fail_with(EINTR);
  if (fault != NULL && strcmp(fault, "eagain") == 0) return fail_with(EAGAIN);
  if (fault != NULL && strcmp(fault, "eio") == 0) return fail_with(EIO);
  if (fault != NULL) abort();
  const ssize_t got = real_read(fd, into, capacity);
  const int error = errno;
  log_result("read", fd, got, error);
  errno = error;
  return got;
}

ssize_t write(int fd, const void* data, size_t size) {
  const char* fault = fault_for("write", fd);
  if (fault != NULL && strcmp(fault, "eintr") == 0) return fail_with(EINTR);
  if (fault != NULL && strcmp(fault, "eagain") == 0) return fail_with(EAGAIN);
  if (fault != NULL && strcmp(fault, "zero") == 0) return 0;
  if (fault != NULL && strcmp(fault, "short") == 0 && size > 1)
    size = 1;
  else if (fault != NULL && strcmp(fault, "short") != 0)
    abort();
  const ssize_t wrote = real_write(fd, data, size);
  const int error = errno;
  log_result("write", fd, wrote, error);
  errno = error;
  return wrote;
}

int close(int fd) {
  const char* fault = fault_for("close", fd);
  if (fault != NULL && strcmp(fault, "eio") != 0) abort();
  const int closed = real_close(fd);
  if (fault != NULL) return (int)fail_with(EIO);
  return closed;
}

int poll(struct pollfd* fds, nfds_t count, int timeout) {
  const char* fault = count > 0 ? fault_for("poll", fds[0].fd) : NULL;
  if (fault != NULL && strcmp(fault, "einval") == 0) return (int)fail_with(EINVAL);
  if (fault != NULL && strcmp(fault, "eintr") == 0) return (int)fail_with(EINTR);
  if (fault != NULL) abort();
  return real_poll(fds, count, timeout);
}

int fstat(int fd, struct stat* status) {
  const char* fault = fault_for("fstat", fd);
  if (fault != NULL && strcmp(fault, "ebadf") == 0) return (int)fail_with(EBADF);
  if (fault != NULL) abort();
  return real_fstat(fd, status);
}
