// SPDX-License-Identifier: MIT
#include "platform.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace record_echo {

namespace {

#ifdef _WIN32
// The C runtime's text mode turns CR LF into LF on input and LF into CR LF on
// output, which is what a Windows console program is expected to do.
long raw_read(int fd, void* into, std::size_t capacity) {
  const unsigned limit = capacity > 0x40000000u ? 0x40000000u : static_cast<unsigned>(capacity);
  return _read(fd, into, limit);
}
long raw_write(int fd, const void* data, std::size_t size) {
  const unsigned limit = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
  return _write(fd, data, limit);
}
int raw_close(int fd) { return _close(fd); }
#else
long raw_read(int fd, void* into, std::size_t capacity) { return read(fd, into, capacity); }
long raw_write(int fd, const void* data, std::size_t size) { return write(fd, data, size); }
int raw_close(int fd) { return close(fd); }
#endif

}  // namespace

long read_some(int fd, void* into, std::size_t capacity) {
  long got;
  do {
    got = raw_read(fd, into, capacity);
  } while (got < 0 && errno == EINTR);
  return got;
}

bool write_all(int fd, const void* data, std::size_t size) {
  const char* rest = static_cast<const char*>(data);
  while (size > 0) {
    const long written = raw_write(fd, rest, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {  // would loop forever; no POSIX device should do this
      errno = EIO;
      return false;
    }
    rest += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

int close_file(int fd) { return raw_close(fd); }

}  // namespace record_echo
