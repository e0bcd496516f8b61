// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The whole dialogue on arbitrary input, checked against a model built from the
// C library's own conversions and printf; and the same bytes through a Windows
// console's text logic (console_text.h, on a stand-in console), as UTF-8
// written and as UTF-16 read in pieces of sizes the input gives, checked
// against the whole converted at once and against iconv.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console_stand_in.h"
#include "console_text.h"
#include "conversions.h"
#include "dialogue.h"
#include "float_bits.h"
#include "memory_input.h"

namespace {

using namespace record_echo;

// Room for the report with the longest name and the widest values.
constexpr std::size_t kReportCapacity = 1024;

// The input being checked, to show with a failure.
std::string current_input;

// Text as C would write it in quotes, so that white space and bytes that are
// not text show.
std::string quoted(const std::string& text) {
  std::string shown = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '"' || c == '\\') {
      shown += '\\';
      shown += c;
    } else if (byte < 0x20 || byte >= 0x7F) {
      constexpr char kHexDigits[] = "0123456789ABCDEF";
      shown.append("\\x").append(1, kHexDigits[byte >> 4]).append(1, kHexDigits[byte & 0xF]);
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

// Where the model lives, which every failure names, so that a change to the
// dialogue that the model has not followed says where to follow it.
constexpr char kModelFile[] = "tests/fuzz/dialogue_fuzzer.cpp";

void require(bool holds, const char* what) {
  if (!holds) {
    // NOLINTNEXTLINE(cert-err33-c): a message on the way to abort; nothing is left to do if it fails
    std::fprintf(stderr, "invariant broken: %s\ninput: %s\n(the invariant and the model are in %s)\n", what,
                 quoted(current_input).c_str(), kModelFile);
    std::abort();
  }
}

// The input as the C library sees it: the bytes and a terminating zero.
struct Text {
  std::string bytes;
  std::size_t at = 0;

  void skip_white_space() {
    while (at < bytes.size() && is_white_space(static_cast<unsigned char>(bytes[at]))) ++at;
  }
  const char* here() const { return bytes.c_str() + at; }
};

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool is_valid_utf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if (!is_continuation(static_cast<unsigned char>(text[i + k]))) return false;
    }
    i += length;
  }
  return true;
}

void check_number(Text& text, std::int32_t no) {
  text.skip_white_space();
  char* end = nullptr;
  const long value = std::strtol(text.here(), &end, 10);
  if (end == text.here()) {
    require(no == 0, "a number was stored where none could be read");
    return;
  }
  require(no == (value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value), "number differs from strtol");
  text.at = static_cast<std::size_t>(end - text.bytes.c_str());
}

// Returns how many bytes the name holds (it may hold zero bytes of its own).
std::size_t check_name(Text& text, const char (&name)[kNameCapacity]) {
  text.skip_white_space();
  std::size_t word_end = text.at;
  while (word_end < text.bytes.size() && !is_white_space(static_cast<unsigned char>(text.bytes[word_end]))) ++word_end;
  const std::string word = text.bytes.substr(text.at, word_end - text.at);
  text.at = word_end;

  constexpr std::size_t kMaxKept = kNameCapacity - 1;
  if (word.size() <= kMaxKept) {
    require(std::memcmp(name, word.data(), word.size()) == 0 && name[word.size()] == '\0', "name is not the word");
    return word.size();
  }
  // A cut keeps the first kMaxKept bytes, less the start of a character it would split.
  std::size_t kept = kMaxKept;
  while (kept > 0 && !(name[kept] == '\0' && std::memcmp(name, word.data(), kept) == 0)) --kept;
  require(std::memcmp(name, word.data(), kept) == 0 && name[kept] == '\0', "name is not a prefix of the word");
  require(kMaxKept - kept <= 3, "cut dropped more than one character");
  if (kept < kMaxKept) {
    require(is_continuation(static_cast<unsigned char>(word[kMaxKept])), "cut dropped bytes without splitting");
    require(static_cast<unsigned char>(word[kept]) >= 0xC0, "cut dropped bytes that start no character");
  }
  if (is_valid_utf8(word)) require(is_valid_utf8(word.substr(0, kept)), "cut left half a character");
  return kept;
}

void check_average(Text& text, float avg) {
  text.skip_white_space();
  char* end = nullptr;
  float expected = std::strtof(text.here(), &end);
  if (end == text.here()) expected = 0.0f;
  // Hexadecimal fractions are not ours to read: only their leading zero is taken.
  if (record_echo_test::is_hexadecimal(text.bytes, text.at)) expected = *text.here() == '-' ? -0.0f : 0.0f;
  if (std::isnan(expected)) {
    require(std::isnan(avg) && std::signbit(avg) == std::signbit(expected), "average should be this nan");
  } else {
    require(record_echo_test::same_bits(avg, expected), "average differs from strtof");
  }
}

// What a printf format gives, as the report writes it.
// NOLINTNEXTLINE(cert-dcl50-cpp): printf's form, so that the compiler checks each format against its values
__attribute__((format(printf, 1, 2))) std::string formatted(const char* format, ...) {
  char text[kReportCapacity];
  va_list values;
  va_start(values, format);
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): a false report; va_start has just set values
  const int length = std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  require(length >= 0 && static_cast<std::size_t>(length) < sizeof text, "a report line does not fit");
  return text;
}

// The report as the model expects it: the dialogue's texts (dialogue.h), in
// the order the dialogue writes them, each with its value as strtol, the
// word's cut and strtof gave it.
std::string expected_report(const Record& record, std::size_t name_length) {
  // The report writes the name up to its first zero byte, as "%s" does.
  const std::string full_name(record.name, name_length), name = full_name.substr(0, full_name.find('\0'));
  return std::string(kBanner) + kAskNumber + kAskName + kAskAverage + formatted(kLabelledNumber, record.no) +
         formatted(kLabelledName, name.c_str()) + formatted(kLabelledAverage, double{record.avg}) + kHyphens +
         formatted(kSummaryName, name.c_str()) + formatted(kSummaryNumber, record.no) +
         formatted(kSummaryAverage, double{record.avg});
}

// Sizes of pieces, 1 to kMostPiece, taken from the input's own bytes in turn.
constexpr std::size_t kMostPiece = 17;
std::size_t piece_size(const std::string& bytes, std::size_t k) {
  return bytes.empty() ? 1 : static_cast<unsigned char>(bytes[k % bytes.size()]) % kMostPiece + 1;
}

void check_console_writes(const std::string& bytes) {
  record_echo_test::StandInConsole device;
  // The console takes 1 to 4 units a write, the last of these for the rest.
  for (std::size_t k = 0; k < 4; ++k)
    device.write_limits.push_back(static_cast<long>(piece_size(bytes, k + 1) % 4 + 1));
  ConsoleText console{.device = &device};
  for (std::size_t at = 0, k = 0; at < bytes.size(); ++k) {
    const std::size_t size = std::min(piece_size(bytes, k), bytes.size() - at);
    require(console_write(console, bytes.data() + at, size), "a console write failed");
    at += size;
  }
  require(console_finish_write(console), "the console's last write failed");
  std::u16string whole(bytes.size(), u'\0');
  whole.resize(utf8_to_utf16(bytes.data(), bytes.size(), whole.data()));
  require(device.written == whole, "UTF-8 written to a console in pieces differs from the whole converted at once");
  if (const auto reference = record_echo_test::reference_utf16(bytes)) {
    require(*reference == whole, "UTF-8 to UTF-16 differs from iconv's");
  }
}

void check_console_reads(const std::string& bytes) {
  const std::u16string units = record_echo_test::from_utf16le_bytes(bytes);
  record_echo_test::StandInConsole device;
  for (std::size_t at = 0, k = 0; at < units.size(); ++k) {
    // Now and then Ctrl-C breaks a read off, ignored: nothing may be lost.
    if (piece_size(bytes, k) == kMostPiece) device.reads.emplace_back(u"");
    const std::size_t size = std::min(piece_size(bytes, k), units.size() - at);
    device.reads.emplace_back(units.substr(at, size));
    at += size;
  }
  ConsoleText console{.device = &device};
  std::string read;
  char buffer[kMinConsoleReadCapacity + kMostPiece * 3];
  for (std::size_t k = 0;; ++k) {
    const std::size_t capacity = kMinConsoleReadCapacity + (piece_size(bytes, k) - 1) * 3;
    device.most_asked = capacity / 3;
    const long got = console_read(console, buffer, capacity);
    require(got >= 0 && static_cast<std::size_t>(got) <= capacity, "a console read failed or overran");
    if (got == 0) break;
    read.append(buffer, static_cast<std::size_t>(got));
  }
  const std::u16string typed = units.substr(0, units.find(u'\x1A'));
  std::string whole(typed.size() * 3, '\0');
  whole.resize(utf16_to_utf8(typed.data(), typed.size(), whole.data()));
  require(read == whole, "UTF-16 read from a console in pieces differs from the whole converted at once");
  if (const auto reference = record_echo_test::reference_utf8(typed)) {
    require(*reference == whole, "UTF-16 to UTF-8 differs from iconv's");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  current_input.assign(reinterpret_cast<const char*>(data), size);
  Record record{};
  char report[kReportCapacity];
  Reader in = memory_reader(data, size);
  Writer out = memory_writer(report, sizeof report);
  run_dialogue(in, out, record);
  require(out.error == 0, "report did not fit");

  Text text{std::string(reinterpret_cast<const char*>(data), size)};
  check_number(text, record.no);
  const std::size_t name_length = check_name(text, record.name);
  check_average(text, record.avg);
  const std::string written(report, out.length), expected = expected_report(record, name_length);
  if (written != expected) {
    // NOLINTNEXTLINE(cert-err33-c): a message on the way to abort; nothing is left to do if it fails
    std::fprintf(stderr,
                 "the dialogue wrote:  %s\n"
                 "the model expects:   %s\n"
                 "(the model, %s: the dialogue's texts in expected_report's order, the values as strtol, "
                 "strtof and printf give them; if a question was added, the model needs it too)\n",
                 quoted(written).c_str(), quoted(expected).c_str(), kModelFile);
    require(false, "the report differs from the model's");
  }
  check_console_writes(current_input);
  check_console_reads(current_input);
  return 0;
}
