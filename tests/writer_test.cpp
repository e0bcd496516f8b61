// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Output of any size goes through a buffer of any size: what reaches the file
// is exactly what a large buffer holds.
#include "writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "dialogue.h"
#include "name_lengths.h"
#include "named_rows.h"

namespace record_echo {
namespace {

constexpr std::size_t kReportCapacity = 1024;
// The widest report: the longest number, a name cut at its capacity, the
// largest float.
const std::string kInput =
    "-2147483648 " + record_echo_test::letters(record_echo_test::kNameBytes + 1) + " 3.4028235e38";

std::string report_in_memory() {
  Record record;
  char report[kReportCapacity];
  Reader in = memory_reader(reinterpret_cast<const unsigned char*>(kInput.data()), kInput.size());
  Writer out = memory_writer(report, sizeof report);
  run_dialogue(in, out, record);
  EXPECT_EQ(out.error, 0);
  return std::string(report, out.length);
}

TEST(Writer, SmallBuffersPassEverythingOn) {
  const std::string expected = report_in_memory();
  for (std::size_t capacity = 1; capacity <= 64; ++capacity) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    Record record;
    char buffer[64];
    Reader in = memory_reader(reinterpret_cast<const unsigned char*>(kInput.data()), kInput.size());
    Writer out = file_writer(ends[1], buffer, capacity);
    run_dialogue(in, out, record);
    EXPECT_TRUE(flush(out));
    close(ends[1]);
    std::string written(expected.size() + 1, '\0');
    ssize_t total = 0;
    for (ssize_t got;
         (got = read(ends[0], written.data() + total, written.size() - static_cast<std::size_t>(total))) > 0;) {
      total += got;
    }
    close(ends[0]);
    written.resize(static_cast<std::size_t>(total));
    EXPECT_EQ(written, expected) << "capacity " << capacity;
  }
}

TEST(Writer, MemoryKeepsWhatFitsThenFails) {
  char buffer[8];
  Writer out = memory_writer(buffer, sizeof buffer);
  write_text(out, "0123");
  print(out, "%s|", "456789");
  EXPECT_EQ(out.error, ENOSPC);
  EXPECT_EQ(std::string(buffer, out.length), "01234567");
  write_text(out, "x");
  EXPECT_EQ(out.length, sizeof buffer);
  EXPECT_FALSE(flush(out));
}

// A full buffer that cannot be written out stops the writing there, with the
// write's error, and nothing more is taken.
TEST(Writer, FailedFlushStopsTheWrite) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full here";
  char buffer[4];
  Writer out = file_writer(full, buffer, sizeof buffer);
  write_text(out, "0123456789");
  close(full);
  EXPECT_EQ(out.error, ENOSPC);
  EXPECT_EQ(out.length, 0u);
}

// A text longer than one print may make is a failure, not a silent cut, and
// nothing after it is written.
TEST(Writer, OverlongPrintFails) {
  char buffer[2 * kMaxPrinted];
  Writer out = memory_writer(buffer, sizeof buffer);
  const std::string longest(kMaxPrinted - 2, 'a');
  print(out, "[%s]", longest.c_str());
  EXPECT_EQ(out.error, 0);
  print(out, "[%s]", (longest + "b").c_str());
  EXPECT_EQ(out.error, EOVERFLOW);
  write_text(out, "after");
  EXPECT_EQ(std::string(buffer, out.length), "[" + longest + "]");
}

// The first failure is the one reported: an overlong print after it keeps it.
TEST(Writer, OverlongPrintKeepsAnEarlierFailure) {
  char buffer[1];
  Writer out = memory_writer(buffer, sizeof buffer);
  write_text(out, "ab");
  ASSERT_EQ(out.error, ENOSPC);
  print(out, "%s", std::string(kMaxPrinted + 1, 'a').c_str());
  EXPECT_EQ(out.error, ENOSPC);
}

// A NaN's text is the program's, its sign kept, where the C libraries
// differ (MinGW's drops it); every other value is printf's, in each block's format.
struct FloatRow {
  const char* title;
  double value;
  const char* labelled;  // the value's text in kLabelledAverage
  const char* summary;   // and in kSummaryAverage
};
const FloatRow kFloatRows[] = {
    {"negative_nan", -std::numeric_limits<double>::quiet_NaN(), "-nan", "-nan"},
    {"nan", std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
    {"negative_infinity", -std::numeric_limits<double>::infinity(), "-inf", "-inf"},
    {"negative_zero", -0.0, "-0.00", "-0.000000"},
    {"rounded", 2.675, "2.67", "2.675000"},
};

// The format's line with `value` in place of its conversion.
std::string with_value(const std::string& format, const char* value) {
  const std::size_t conversion = format.find('%');
  return format.substr(0, conversion) + value + format.substr(format.find('f', conversion) + 1);
}

class PrintFloat : public testing::TestWithParam<FloatRow> {};

TEST_P(PrintFloat, WritesTheBlocksText) {
  const FloatRow& row = GetParam();
  char buffer[2 * kMaxPrinted];
  Writer out = memory_writer(buffer, sizeof buffer);
  print_float(out, kLabelledAverage, row.value);
  EXPECT_EQ(std::string(buffer, out.length), with_value(kLabelledAverage, row.labelled));
  out = memory_writer(buffer, sizeof buffer);
  print_float(out, kSummaryAverage, row.value);
  EXPECT_EQ(std::string(buffer, out.length), with_value(kSummaryAverage, row.summary));
}

INSTANTIATE_TEST_SUITE_P(Rows, PrintFloat, testing::ValuesIn(kFloatRows), record_echo_test::ByTitle{});

}  // namespace
}  // namespace record_echo
