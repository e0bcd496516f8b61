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
#include <string>

#include "dialogue.h"
#include "name_lengths.h"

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

}  // namespace
}  // namespace record_echo
