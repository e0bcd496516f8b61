// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Output through one checked path: the first failure is kept for the exit status,
// and nothing more is attempted after it.
#pragma once

#include <stddef.h>

// The compiler checks each format against its values, with the printf that is
// linked in: on MinGW, its own.
// Its values from the third argument, or (0) as a va_list.
#if defined(__MINGW_PRINTF_FORMAT)
#define RECORD_ECHO_FORMAT(values) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, values)))
#elif defined(__GNUC__)
#define RECORD_ECHO_FORMAT(values) __attribute__((format(printf, 2, values)))
#else
#define RECORD_ECHO_FORMAT(values)
#endif
#define RECORD_ECHO_PRINTF_FORMAT RECORD_ECHO_FORMAT(3)

namespace record_echo {

struct Writer {
  int fd;        // kNoFile: output stays in the buffer
  char* buffer;  // owned by the caller
  size_t capacity;
  size_t length;
  int error;  // errno of the first failed write, 0 if none
};

Writer memory_writer(char* buffer, size_t capacity);
// capacity must not be 0.
Writer file_writer(int fd, char* buffer, size_t capacity);

// Bytes of any number through the buffer. A memory writer keeps what fits and
// then fails with ENOSPC.
void write_bytes(Writer& out, const char* data, size_t size);

// Text with no conversion in it, as it stands.
void write_text(Writer& out, const char* text);

// The longest text one print may make; a longer one fails with EOVERFLOW.
inline constexpr size_t kMaxPrinted = 255;

// Formatted by the C library's printf.
void print(Writer& out, const char* format, ...) RECORD_ECHO_PRINTF_FORMAT;

// A format with one conversion, a double's of a precision alone ("%f",
// "%.2f"), and its value: as print does, but a NaN's text is the program's,
// "nan" or "-nan" by its sign bit, as glibc and musl write it; MinGW's
// printf drops the sign, and the report is to be the same everywhere.
void print_float(Writer& out, const char* format, ...) RECORD_ECHO_PRINTF_FORMAT;

// Whether `format` is what print_float takes, for a check at compile time.
consteval bool is_float_format(const char* format) {
  int conversions = 0;
  for (; *format != '\0'; ++format) {
    if (*format != '%') continue;
    ++format;
    if (*format == '.') ++format;
    while (*format >= '0' && *format <= '9') ++format;
    if (*format != 'f') return false;
    ++conversions;
  }
  return conversions == 1;
}

// Sends what is buffered to the file; false once any write has failed.
bool flush(Writer& out);

}  // namespace record_echo
