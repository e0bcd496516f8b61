// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "platform.h"

#include <errno.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "console_text.h"
#include "windows_console.h"
#else
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace record_echo {

namespace {

#ifdef _WIN32
// The C runtime's largest single transfer.
constexpr size_t kMaxTransfer = 0x40000000;
constexpr int kStandardStreams = 3;

// The console behind each standard stream, if it is one, read and written as
// UTF-16 text, each with its own held characters. Everything else is bytes.
ConsoleText consoles[kStandardStreams];

// The reader and writer are given the standard streams alone, and no buffer
// of theirs comes near kMaxTransfer; a console write fails only once the
// console is gone, which no terminal does to Wine.
ConsoleText* console_of_stream(int fd) {
  // WINDOWS_EXCL_BR_LINE: the standard streams alone, see above
  return fd >= 0 && fd < kStandardStreams && consoles[fd].device != nullptr ? &consoles[fd] : nullptr;
}

long raw_read(int fd, void* into, size_t capacity) {
  if (ConsoleText* const console = console_of_stream(fd)) return console_read(*console, into, capacity);
  // WINDOWS_EXCL_BR_LINE: kMaxTransfer, see above
  return _read(fd, into, static_cast<unsigned>(capacity < kMaxTransfer ? capacity : kMaxTransfer));
}
long raw_write(int fd, const void* data, size_t size) {
  if (ConsoleText* const console = console_of_stream(fd)) {
    const size_t transfer = size < kMaxTransfer ? size : kMaxTransfer;  // WINDOWS_EXCL_BR_LINE: see above
    // WINDOWS_EXCL_BR_LINE: a console write, see above
    return console_write(*console, data, transfer) ? static_cast<long>(transfer) : -1;
  }
  // WINDOWS_EXCL_BR_LINE: kMaxTransfer, see above
  return _write(fd, data, static_cast<unsigned>(size < kMaxTransfer ? size : kMaxTransfer));
}
// Windows has no non-blocking standard streams to wait on.
bool wait_until_ready(int, bool) { return false; }
// A console's last character, if a write cut it, goes out before the close.
int raw_close(int fd) {
  if (ConsoleText* const console = console_of_stream(fd)) {
    if (!console_finish_write(*console)) return -1;  // WINDOWS_EXCL_BR_LINE: a console write, see above
  }
  return _close(fd);
}
#else
long raw_read(int fd, void* into, size_t capacity) { return read(fd, into, capacity); }
long raw_write(int fd, const void* data, size_t size) { return write(fd, data, size); }
// After a failed transfer: whether it failed only because the stream is
// non-blocking, and the stream is now ready. The flag belongs to the open file
// description, which other processes share, so it is waited on rather than
// changed.
bool wait_until_ready(int fd, bool for_writing) {
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;  // LCOV_EXCL_BR_LINE: EWOULDBLOCK is EAGAIN on Linux
  pollfd stream{fd, static_cast<short>(for_writing ? POLLOUT : POLLIN), 0};
  int ready;
  while ((ready = poll(&stream, 1, -1)) < 0 && errno == EINTR) {
  }
  // A poll that fails fails the transfer, with its own errno: retried, the
  // transfer would fail again at once, for ever.
  return ready > 0;
}
int raw_close(int fd) { return close(fd); }
#endif

}  // namespace

#ifdef _WIN32
void prepare_standard_streams() {
  end_at_ctrl_c();
  // Files and pipes carry bytes as given, the same as on any other system:
  // text mode would end input at a 0x1A byte, make file offsets differ from
  // the bytes counted, and write each line feed as CR LF. A console is text
  // of its own.
  for (int fd = 0; fd < kStandardStreams; ++fd) {
    consoles[fd] = ConsoleText{.device = console_device_of(fd)};
    if (consoles[fd].device == nullptr) _setmode(fd, _O_BINARY);
  }
}

bool is_terminal(int fd) { return console_of_stream(fd) != nullptr; }

void give_back_unread(int fd, size_t unread) {
  struct _stat64 status;
  // WINDOWS_EXCL_BR_LINE: a stream that gave the bytes left unread is open, so _fstat64 does not fail
  if (unread == 0 || _fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return;
  _lseeki64(fd, -static_cast<long long>(unread), SEEK_CUR);
}
#else
// Past a file size limit (ulimit -f) a write then fails with EFBIG and is
// reported like any other failed write, instead of the signal ending the
// program without a word (and with a core dump).
// NOLINTNEXTLINE(cert-err33-c): signal fails only for a signal number that does not exist
void prepare_standard_streams() { signal(SIGXFSZ, SIG_IGN); }

bool is_terminal(int fd) { return isatty(fd) == 1; }

void give_back_unread(int fd, size_t unread) {
  struct stat status;
  if (unread == 0 || fstat(fd, &status) != 0) return;
  // No test has a block device to read from; a file takes the same path.
  if (!S_ISREG(status.st_mode) && !S_ISBLK(status.st_mode)) return;  // LCOV_EXCL_BR_LINE: S_ISBLK, see above
  lseek(fd, -static_cast<off_t>(unread), SEEK_CUR);
}
#endif

long read_some(int fd, void* into, size_t capacity) {
  for (;;) {
    const long got = raw_read(fd, into, capacity);
    if (got >= 0 || (errno != EINTR && !wait_until_ready(fd, false))) return got;
  }
}

bool write_all(int fd, const void* data, size_t size) {
  const char* rest = static_cast<const char*>(data);
  while (size > 0) {
    const long written = raw_write(fd, rest, size);
    if (written < 0) {
      if (errno == EINTR || wait_until_ready(fd, true)) continue;
      return false;
    }
    if (written == 0) {  // would loop forever; no POSIX device should do this
      errno = EIO;
      return false;
    }
    rest += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

int close_file(int fd) { return raw_close(fd); }

}  // namespace record_echo
