// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
#include "writer.h"

#include <errno.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "platform.h"

namespace record_echo {

Writer memory_writer(char* buffer, size_t capacity) {
  return Writer{.fd = kNoFile, .buffer = buffer, .capacity = capacity, .length = 0, .error = 0};
}

Writer file_writer(int fd, char* buffer, size_t capacity) {
  return Writer{.fd = fd, .buffer = buffer, .capacity = capacity, .length = 0, .error = 0};
}

void write_bytes(Writer& out, const char* data, size_t size) {
  while (out.error == 0 && size > 0) {
    if (out.length == out.capacity) {
      if (out.fd == kNoFile) {
        out.error = ENOSPC;
        return;
      }
      if (!flush(out)) return;
    }
    const size_t room = out.capacity - out.length;
    const size_t taken = size < room ? size : room;
    memcpy(out.buffer + out.length, data, taken);
    out.length += taken;
    data += taken;
    size -= taken;
  }
}

void write_text(Writer& out, const char* text) { write_bytes(out, text, strlen(text)); }

namespace {

void print_values(Writer& out, const char* format, va_list values) RECORD_ECHO_FORMAT(0);

void print_values(Writer& out, const char* format, va_list values) {
  // A sized array, so that a fortified build checks the call against it.
  char text[kMaxPrinted + 1];
  const int length = vsnprintf(text, sizeof text, format, values);
  // vsnprintf fails only on a wide character it cannot convert, and no format here prints one.
  if (length < 0 || static_cast<size_t>(length) > kMaxPrinted) {  // LCOV_EXCL_BR_LINE: length < 0, see above
    if (out.error == 0) out.error = EOVERFLOW;
    return;
  }
  write_bytes(out, text, static_cast<size_t>(length));
}

}  // namespace

// NOLINTNEXTLINE(cert-dcl50-cpp): printf's form, so that the compiler checks each format against its values
void print(Writer& out, const char* format, ...) {
  va_list values;
  va_start(values, format);
  print_values(out, format, values);
  va_end(values);
}

// NOLINTNEXTLINE(cert-dcl50-cpp): printf's form, so that the compiler checks each format against its value
void print_float(Writer& out, const char* format, ...) {
  va_list values;
  va_start(values, format);
  va_list value_only;
  va_copy(value_only, values);
  const double value = va_arg(value_only, double);
  va_end(value_only);
  if (isnan(value)) {
    // The conversion is a '%', a precision and the 'f' (is_float_format).
    const char* conversion = strchr(format, '%');
    write_bytes(out, format, static_cast<size_t>(conversion - format));
    write_text(out, signbit(value) ? "-nan" : "nan");
    write_text(out, strchr(conversion, 'f') + 1);
  } else {
    print_values(out, format, values);
  }
  va_end(values);
}

bool flush(Writer& out) {
  if (out.error == 0 && out.fd != kNoFile && out.length > 0) {
    if (!write_all(out.fd, out.buffer, out.length)) out.error = errno;
    out.length = 0;
  }
  return out.error == 0;
}

}  // namespace record_echo
