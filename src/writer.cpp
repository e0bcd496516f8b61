#include "writer.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform.h"
#include "reader.h"

namespace record_echo {

namespace {

// Precision beyond this is not asked for and would not fit kFixedTextCapacity.
constexpr int kMaxDecimals = 9;
// The largest float, 3.4e38, has 39 digits before the point.
constexpr std::size_t kFixedTextCapacity = 1 + 39 + 1 + kMaxDecimals + 1;
constexpr int kDefaultDecimals = 6;

struct Conversion {
  const char* prefix_end;   // the '%'
  const char* suffix;       // just past the conversion letter
  int decimals;
};

// The literals are the program's own, so a malformed one is a bug found by the tests.
Conversion find_conversion(const char* literal) {
  const char* percent = std::strchr(literal, '%');
  const char* letter = percent + 1;
  int decimals = kDefaultDecimals;
  if (*letter == '.') {
    decimals = 0;
    for (++letter; is_digit(*letter); ++letter) decimals = decimals * 10 + (*letter - '0');
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  }
  return Conversion{percent, letter + 1, decimals};
}

template <typename WriteValue>
void print_with(Writer& out, const char* literal, WriteValue write_value) {
  const Conversion conversion = find_conversion(literal);
  write_bytes(out, literal, static_cast<std::size_t>(conversion.prefix_end - literal));
  write_value(conversion.decimals);
  print(out, conversion.suffix);
}

void write_text(Writer& out, const char* text) { write_bytes(out, text, std::strlen(text)); }

// glibc's spelling, which the report keeps on every platform.
const char* non_finite_text(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

void write_fixed(Writer& out, double value, int decimals) {
  if (!std::isfinite(value)) {
    write_text(out, non_finite_text(value));
    return;
  }
  char text[kFixedTextCapacity];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  if (length > 0) write_bytes(out, text, static_cast<std::size_t>(length));
}

}  // namespace

Writer memory_writer(char* buffer, std::size_t capacity) {
  return Writer{kNoFile, buffer, capacity, 0, 0};
}

Writer file_writer(int fd, char* buffer, std::size_t capacity) {
  return Writer{fd, buffer, capacity, 0, 0};
}

void write_bytes(Writer& out, const char* data, std::size_t size) {
  if (out.error != 0) return;
  if (out.capacity - out.length < size) {
    if (out.fd == kNoFile) {
      out.error = ENOSPC;
      return;
    }
    if (!flush(out)) return;
    if (size > out.capacity) {
      if (!write_all(out.fd, data, size)) out.error = errno;
      return;
    }
  }
  std::memcpy(out.buffer + out.length, data, size);
  out.length += size;
}

void print(Writer& out, const char* literal) { write_text(out, literal); }

void print(Writer& out, const char* literal, std::int32_t number) {
  print_with(out, literal, [&](int) {
    char text[kIntegerTextCapacity];
    write_bytes(out, text, format_integer(number, text));
  });
}

void print(Writer& out, const char* literal, const char* text) {
  print_with(out, literal, [&](int) { write_text(out, text); });
}

void print(Writer& out, const char* literal, double value) {
  print_with(out, literal, [&](int decimals) { write_fixed(out, value, decimals); });
}

bool flush(Writer& out) {
  if (out.error == 0 && out.fd != kNoFile && out.length > 0) {
    if (!write_all(out.fd, out.buffer, out.length)) out.error = errno;
    out.length = 0;
  }
  return out.error == 0;
}

std::size_t format_integer(long long value, char* text) {
  // Work in unsigned so that the most negative value has a magnitude too.
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char reversed[kIntegerTextCapacity];
  std::size_t count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::size_t length = 0;
  if (value < 0) text[length++] = '-';
  while (count > 0) text[length++] = reversed[--count];
  return length;
}

}  // namespace record_echo
