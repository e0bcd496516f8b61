// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The console's text logic against a stand-in console: reads that end where
// a row says (before a pair, between its halves, right after it), Ctrl-Z,
// reads broken off by Ctrl-C (ending the program, or ignored),
// writes cut at every byte of a character, a console that takes fewer units
// than asked or none, and bytes that are not UTF-8. Conversions of valid
// text are checked against iconv.
#include "console_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console_stand_in.h"
#include "named_rows.h"
#include "same_text.h"

namespace record_echo_test {
namespace {

using record_echo::ConsoleText;

// A buffer as large as the program's: the console's own limit of units a read applies.
constexpr std::size_t kLargeCapacity = 65536;
const std::string kReplacement = "\xEF\xBF\xBD";

constexpr char kEndedByCtrlC[] = "<ended by Ctrl-C>";

// What each console_read gives, a string each, up to and with the 0 of the
// end, or up to Ctrl-C's ending the program.
std::vector<std::string> read_all(ConsoleText& console, StandInConsole& device, std::size_t capacity) {
  std::vector<std::string> gave;
  std::string buffer(capacity, '\0');
  // Three bytes a unit, and no more than the console's array holds.
  device.most_asked = std::min(capacity / 3, record_echo::kConsoleUnitsPerRead);
  constexpr int kMostReads = 100000;  // a reader whose end never comes would loop for ever
  for (int reads = 0; reads < kMostReads; ++reads) {
    long got;
    try {
      got = record_echo::console_read(console, buffer.data(), capacity);
    } catch (const EndedByCtrlC&) {
      gave.emplace_back(kEndedByCtrlC);
      return gave;
    }
    if (got < 0) {
      gave.push_back("<error " + std::to_string(errno) + ">");
      continue;
    }
    gave.push_back(buffer.substr(0, static_cast<std::size_t>(got)));
    if (got == 0) return gave;
  }
  ADD_FAILURE() << "no end of input after " << kMostReads << " reads";
  return gave;
}

struct ReadRow {
  const char* title;
  std::vector<std::optional<std::u16string>> console_reads;
  std::vector<std::string> program_reads;  // each read's bytes, then "" at the end
  bool ctrl_c_ends_program = false;        // else an empty console read (Ctrl-C) is ignored
};

void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.title; }

const std::string kGrinning = "\xF0\x9F\x98\x80";  // U+1F600, D83D DE00
const std::u16string kGrinningUnits = u"\U0001F600";

const ReadRow kReadRows[] = {
    {"read ends before a pair", {u"ab", u"\U0001F600cd"}, {"ab", kGrinning + "cd", ""}},
    {"read ends between the halves",
     {u"ab\xD83D",
      u"\xDE00"
      u"cd"},
     {"ab", kGrinning + "cd", ""}},
    {"read ends right after a pair", {u"ab\U0001F600", u"cd"}, {"ab" + kGrinning, "cd", ""}},
    {"read of a first half alone", {u"\xD83D", u"\xDE00"}, {kGrinning, ""}},
    {"U+D7FF", {u"\uD7FF"}, {"\xED\x9F\xBF", ""}},
    {"U+E000", {u"\uE000"}, {"\xEE\x80\x80", ""}},
    {"U+FFFF", {u"\uFFFF"}, {"\xEF\xBF\xBF", ""}},
    {"U+10000 cut", {u"\xD800", u"\xDC00"}, {"\xF0\x90\x80\x80", ""}},
    {"U+10FFFF cut", {u"\xDBFF", u"\xDFFF"}, {"\xF4\x8F\xBF\xBF", ""}},
    {"U+10000 whole", {u"\U00010000"}, {"\xF0\x90\x80\x80", ""}},
    {"U+10FFFF whole", {u"\U0010FFFF"}, {"\xF4\x8F\xBF\xBF", ""}},
    {"lone second half",
     {u"a\xDC00"
      u"b"},
     {"a" + kReplacement + "b", ""}},
    {"lone first half",
     {u"a\xD800"
      u"b"},
     {"a" + kReplacement + "b", ""}},
    {"first half, then input ends", {u"a\xD83D"}, {"a", kReplacement, ""}},
    {"two first halves", {u"\xD83D\xD83D", u"\xDE00"}, {kReplacement, kGrinning, ""}},
    {"cut pair, then another read", {u"x\xD83D", u"\xDE00", u"y"}, {"x", kGrinning, "y", ""}},
    {"Ctrl-Z at the start of a line", {u"\x1A\r\n", u"more"}, {""}},
    {"Ctrl-Z in the middle of a line",
     {u"ab\x1A"
      u"cd\r\n"},
     {"ab", ""}},
    {"Ctrl-Z at the end of a line", {u"ab\x1A\r\n", u"cd"}, {"ab", ""}},
    {"Ctrl-Z right after a cut pair", {u"a\xD83D", u"\x1A\r\n"}, {"a", kReplacement, ""}},
    {"a failed read keeps the held half",
     {u"a\xD83D", std::nullopt, u"\xDE00"},
     {"a", "<error " + std::to_string(EIO) + ">", kGrinning, ""}},
    // Ctrl-C breaks a read off: it never ends input nor drops a held half.
    {"Ctrl-C before any answer", {u""}, {kEndedByCtrlC}, true},
    {"Ctrl-C mid-dialogue", {u"7\r\n", u""}, {"7\r\n", kEndedByCtrlC}, true},
    {"Ctrl-C right after a cut pair", {u"a\xD83D", u""}, {"a", kEndedByCtrlC}, true},
    {"ignored Ctrl-C right after a cut pair", {u"a\xD83D", u"", u"\xDE00"}, {"a", kGrinning, ""}},
    {"ignored Ctrl-C, then more text", {u"7\r\n", u"", u"Ann\r\n"}, {"7\r\n", "Ann\r\n", ""}},
    {"ignored Ctrl-C twice before any answer", {u"", u"", u"7\r\n"}, {"7\r\n", ""}},
};

class ConsoleReads : public testing::TestWithParam<ReadRow> {};

TEST_P(ConsoleReads, GiveTheBytesOfWhatWasTyped) {
  StandInConsole device;
  device.reads = GetParam().console_reads;
  device.ctrl_c_ends_program = GetParam().ctrl_c_ends_program;
  ConsoleText console{.device = &device};
  EXPECT_EQ(read_all(console, device, kLargeCapacity), GetParam().program_reads);
  // Each read broken off waited for Ctrl-C's handler before anything else.
  EXPECT_EQ(device.ctrl_c_waits, static_cast<std::size_t>(std::count(GetParam().console_reads.begin(),
                                                                     GetParam().console_reads.end(), u"")));
}

// The text up to the first Ctrl-Z, as read in any pieces, is iconv's UTF-8 of it.
TEST_P(ConsoleReads, AgreeWithIconvOnValidText) {
  std::u16string typed;
  for (const auto& read : GetParam().console_reads) typed += read.value_or(u"");
  typed = typed.substr(0, typed.find(u'\x1A'));
  const std::optional<std::string> expected = reference_utf8(typed);
  if (!expected) return;  // a lone half: iconv has no answer, the row states it
  std::string joined;
  if (GetParam().ctrl_c_ends_program) return;  // the program ends before the text does
  for (const std::string& read : GetParam().program_reads) {
    if (read.rfind("<error", 0) != 0) joined += read;
  }
  EXPECT_EQ(joined, *expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConsoleReads, testing::ValuesIn(kReadRows), ByTitle{});

// A reader that never stops reading fails its row at the stand-in's own
// deadline, saying so, rather than at ctest's bare timeout.
TEST(ConsoleRead, ThatNeverEndsFailsAtTheRowsDeadline) {
  StandInConsole device;
  device.most_reads = 100;
  device.reads.assign(device.most_reads + 1, std::u16string());
  device.most_asked = record_echo::kConsoleUnitsPerRead;
  ConsoleText console{.device = &device};
  char buffer[kLargeCapacity];
  try {
    record_echo::console_read(console, buffer, sizeof buffer);
    ADD_FAILURE() << "a console broken off for ever gave a read";
  } catch (const std::logic_error& failure) {
    EXPECT_NE(std::string(failure.what()).find("goes on reading"), std::string::npos) << failure.what();
  }
}

// A read of the console asks for no more units than the program's buffer
// can take as UTF-8, nor than its own array holds, however small or large
// the buffer.
TEST(ConsoleRead, AsksForNoMoreThanItsBufferHolds) {
  for (const std::size_t capacity : {record_echo::kMinConsoleReadCapacity, std::size_t{9}, std::size_t{100},
                                     std::size_t{12288}, std::size_t{12291}, kLargeCapacity}) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    StandInConsole device;
    device.reads = {std::u16string(20000, u'\u20AC')};  // three bytes each
    ConsoleText console{.device = &device};
    std::string all;
    for (const std::string& read : read_all(console, device, capacity)) {
      EXPECT_LE(read.size(), capacity);
      all += read;
    }
    EXPECT_EQ(all.size(), 20000u * 3);
  }
}

TEST(ConsoleRead, RefusesABufferTooSmallForAPair) {
  StandInConsole device;
  device.reads = {u"a"};
  ConsoleText console{.device = &device};
  char buffer[record_echo::kMinConsoleReadCapacity - 1];
  errno = 0;
  EXPECT_EQ(record_echo::console_read(console, buffer, sizeof buffer), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(device.reads_made, 0u);
}

// Once Ctrl-Z has come, the console is not read again.
TEST(ConsoleRead, EndedInputStaysEnded) {
  StandInConsole device;
  device.reads = {u"a\x1A", u"b"};
  ConsoleText console{.device = &device};
  EXPECT_EQ(read_all(console, device, kLargeCapacity), (std::vector<std::string>{"a", ""}));
  char buffer[16];
  EXPECT_EQ(record_echo::console_read(console, buffer, sizeof buffer), 0);
  EXPECT_EQ(device.reads_made, 1u);
}

// Each console keeps its own held half: one's cut pair is not another's.
TEST(ConsoleRead, EachConsoleHoldsItsOwnHalf) {
  StandInConsole first_device, second_device;
  first_device.reads = {u"x\xD83D", u"\xDE00"};
  second_device.reads = {u"y"};
  ConsoleText first{.device = &first_device}, second{.device = &second_device};
  first_device.most_asked = second_device.most_asked = record_echo::kConsoleUnitsPerRead;
  char buffer[kLargeCapacity];
  ASSERT_EQ(record_echo::console_read(first, buffer, sizeof buffer), 1);
  ASSERT_EQ(record_echo::console_read(second, buffer, sizeof buffer), 1);
  EXPECT_EQ(buffer[0], 'y');
  ASSERT_EQ(record_echo::console_read(first, buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), kGrinning);
}

// Writes: the text, cut into two writes at each of its bytes, comes out as
// iconv's UTF-16 of the whole, however the console takes the units.
const std::vector<std::string> kMixedCharacters = {"a", "\xC3\xA9", "\xE2\x82\xAC", kGrinning, "z"};  // a é € U+1F600 z
const std::string kMixed = [] {
  std::string text;
  for (const std::string& character : kMixedCharacters) text += character;
  return text;
}();

struct TakeRow {
  const char* title;
  std::vector<long> write_limits;
};

void PrintTo(const TakeRow& row, std::ostream* os) { *os << row.title; }

const TakeRow kTakeRows[] = {
    {"all it is given", {}},
    {"one unit a write", {1}},
    {"three, then one a write", {3, 1}},
};

class ConsoleWrites : public testing::TestWithParam<TakeRow> {};

TEST_P(ConsoleWrites, CutAtEveryByteComeOutWhole) {
  const std::optional<std::u16string> expected = reference_utf16(kMixed);
  ASSERT_TRUE(expected);
  for (std::size_t cut = 0; cut <= kMixed.size(); ++cut) {
    SCOPED_TRACE("cut after byte " + std::to_string(cut));
    StandInConsole device;
    device.write_limits = GetParam().write_limits;
    ConsoleText console{.device = &device};
    ASSERT_TRUE(record_echo::console_write(console, kMixed.data(), cut));
    ASSERT_TRUE(record_echo::console_write(console, kMixed.data() + cut, kMixed.size() - cut));
    ASSERT_TRUE(record_echo::console_finish_write(console));
    EXPECT_EQ(device.written, *expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Consoles, ConsoleWrites, testing::ValuesIn(kTakeRows), ByTitle{});

// A write longer than the console's own transfer goes out whole, in turn.
TEST(ConsoleWrite, LongerThanATransferComesOutWhole) {
  std::string text;
  while (text.size() < 3 * record_echo::kConsoleUnitsPerRead) text += kMixed;
  StandInConsole device;
  ConsoleText console{.device = &device};
  ASSERT_TRUE(record_echo::console_write(console, text.data(), text.size()));
  ASSERT_TRUE(record_echo::console_finish_write(console));
  EXPECT_TRUE(same_text(device.written, *reference_utf16(text)));
}

// Byte by byte: each write holds back what it cannot write yet, and no
// more: a write that ends on a character's boundary holds nothing, so that
// a prompt is on the screen before the read waits.
TEST(ConsoleWrite, ByteByByteHoldsOnlyTheCutCharacter) {
  StandInConsole device;
  ConsoleText console{.device = &device};
  std::string whole;
  for (const std::string& character : kMixedCharacters) {
    for (std::size_t typed = 1; typed <= character.size(); ++typed) {
      SCOPED_TRACE("byte " + std::to_string(typed) + " of the character after \"" + whole + "\"");
      ASSERT_TRUE(record_echo::console_write(console, &character[typed - 1], 1));
      if (typed == character.size()) whole += character;
      EXPECT_EQ(console.held_count, typed == character.size() ? 0 : typed);
      EXPECT_EQ(device.written, *reference_utf16(whole));
    }
  }
  ASSERT_TRUE(record_echo::console_finish_write(console));
  EXPECT_EQ(device.written, *reference_utf16(kMixed));
}

struct WriteFailure {
  const char* title;
  std::vector<long> write_limits;
};

void PrintTo(const WriteFailure& row, std::ostream* os) { *os << row.title; }

const WriteFailure kWriteFailures[] = {
    {"takes none", {0}},
    {"takes some, then none", {2, 0}},
    {"fails", {-1}},
};

class ConsoleWriteFailures : public testing::TestWithParam<WriteFailure> {};

// A console that takes nothing is a failure, not a write to retry for ever.
TEST_P(ConsoleWriteFailures, AreWriteErrors) {
  StandInConsole device;
  device.write_limits = GetParam().write_limits;
  ConsoleText console{.device = &device};
  errno = 0;
  EXPECT_FALSE(record_echo::console_write(console, "hello", 5));
  EXPECT_EQ(errno, EIO);
}

INSTANTIATE_TEST_SUITE_P(Consoles, ConsoleWriteFailures, testing::ValuesIn(kWriteFailures), ByTitle{});

struct NotUtf8Row {
  const char* title;
  std::string bytes;
  std::u16string units;
};

void PrintTo(const NotUtf8Row& row, std::ostream* os) { *os << row.title; }

// Each maximal part of a character that is not UTF-8 is one U+FFFD.
const NotUtf8Row kNotUtf8Rows[] = {
    {"a byte that starts nothing",
     "A\xFF"
     "B",
     u"A\uFFFDB"},
    {"a second half alone", "\x80", u"\uFFFD"},
    {"an overlong lead", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"an overlong three-byte form", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"a lead past F4", "\xF5\x80", u"\uFFFD\uFFFD"},
    {"a lead past F7, then a second half", "\xF8\x80", u"\uFFFD\uFFFD"},
    {"four second halves", "\x80\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"a character cut by another",
     "\xF0\x9F\x98"
     "A",
     u"\uFFFDA"},
    {"a character cut by the end", "x\xE2\x82", u"x\uFFFD"},
    {"the largest three-byte lead's range", "\xED\x9F\xBF", u"\uD7FF"},
    {"the smallest four-byte character", "\xF0\x90\x80\x80", u"\U00010000"},
    {"the largest", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

class ConsoleNotUtf8 : public testing::TestWithParam<NotUtf8Row> {};

TEST_P(ConsoleNotUtf8, ShowsAsReplacementCharacters) {
  StandInConsole device;
  ConsoleText console{.device = &device};
  ASSERT_TRUE(record_echo::console_write(console, GetParam().bytes.data(), GetParam().bytes.size()));
  ASSERT_TRUE(record_echo::console_finish_write(console));
  EXPECT_EQ(device.written, GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConsoleNotUtf8, testing::ValuesIn(kNotUtf8Rows), ByTitle{});

// Unicode's table of well-formed UTF-8 (Table 3-7): each lead byte, the
// sequence's length, and the range its second byte must lie in; every later
// byte lies in 80..BF. A byte that is no row's lead starts no character.
struct WellFormedLead {
  unsigned char first, last, length, second_low, second_high;
};
constexpr WellFormedLead kWellFormedLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};
// Each edge of every second byte's range, and the bytes just outside them.
constexpr unsigned char kSecondBytes[] = {0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
constexpr unsigned char kContinuation = 0x80;
constexpr std::size_t kTrailingForNoLead = 2;

// Every byte from 80 to FF as a lead, with each second byte, then the
// continuation bytes its row asks for: a well-formed sequence is iconv's one
// character; otherwise the lead alone is one U+FFFD (its maximal part), and
// each byte after it is itself or one U+FFFD.
TEST(ConsoleNotUtf8, EveryLeadByteAndTheEdgesOfItsSecond) {
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    const WellFormedLead* row = nullptr;
    for (const WellFormedLead& candidate : kWellFormedLeads) {
      if (lead >= candidate.first && lead <= candidate.last) row = &candidate;
    }
    for (const unsigned char second : kSecondBytes) {
      std::string bytes{static_cast<char>(lead), static_cast<char>(second)};
      bytes.append(row != nullptr ? row->length - 2u : kTrailingForNoLead, static_cast<char>(kContinuation));
      std::u16string expected;
      if (row != nullptr && second >= row->second_low && second <= row->second_high) {
        expected = reference_utf16(bytes).value();
      } else {
        expected = u"\uFFFD";
        expected += second < 0x80 ? static_cast<char16_t>(second) : u'\uFFFD';
        expected.append(bytes.size() - 2, u'\uFFFD');
      }
      SCOPED_TRACE("bytes " + hex_units(bytes, 0, bytes.size()));
      StandInConsole device;
      ConsoleText console{.device = &device};
      ASSERT_TRUE(record_echo::console_write(console, bytes.data(), bytes.size()));
      ASSERT_TRUE(record_echo::console_finish_write(console));
      EXPECT_TRUE(same_text(device.written, expected));
    }
  }
}

// Every character, through both conversions, against iconv: the whole range,
// one character each, and the surrogates' halves alone.
TEST(ConsoleConversions, EveryCharacterAgreesWithIconv) {
  std::u16string all;
  for (char32_t code = 1; code <= 0x10FFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    if (code < 0x10000) {
      all += static_cast<char16_t>(code);
    } else {
      all += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      all += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  std::string bytes(all.size() * 3, '\0');
  bytes.resize(record_echo::utf16_to_utf8(all.data(), all.size(), bytes.data()));
  const std::optional<std::string> expected_bytes = reference_utf8(all);
  ASSERT_TRUE(expected_bytes);
  EXPECT_TRUE(same_text(bytes, *expected_bytes));
  std::u16string units(bytes.size(), u'\0');
  units.resize(record_echo::utf8_to_utf16(bytes.data(), bytes.size(), units.data()));
  EXPECT_TRUE(same_text(units, all));
}

}  // namespace
}  // namespace record_echo_test
