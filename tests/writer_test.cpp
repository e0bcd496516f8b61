// SPDX-License-Identifier: MIT
// Output of any size goes through a buffer of any size: what reaches the file
// is exactly what a large buffer holds.
#include "writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "dialogue.h"

namespace record_echo {
namespace {

constexpr std::size_t kReportCapacity = 1024;
const std::string kInput = "-2147483648 abcdefghijklmnopqrstuvwxyz0123 3.4028235e38";

std::string report_in_memory() {
  Record record;
  char report[kReportCapacity];
  Reader in = memory_reader(reinterpret_cast<const unsigned char*>(kInput.data()), kInput.size());
  Writer out = memory_writer(report, sizeof report);
  run_dialogue(in, out, record);
  EXPECT_EQ(out.error, 0);
  return std::string(report, out.length);
}

// Default-initialised over memory that is not zero, as a local would be.
TEST(Record, StartsEmptyWhereverItLives) {
  alignas(Record) unsigned char storage[sizeof(Record)];
  std::memset(storage, 0xAA, sizeof storage);
  Record* const record = new (storage) Record;
  EXPECT_EQ(record->no, 0);
  EXPECT_EQ(std::string(record->name, sizeof record->name), std::string(kNameCapacity, '\0'));
  EXPECT_EQ(record->avg, 0.0f);
  EXPECT_FALSE(std::signbit(record->avg));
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
    for (ssize_t got; (got = read(ends[0], written.data() + total, written.size() - static_cast<std::size_t>(total))) > 0;) {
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
  print(out, "0123");
  print(out, "%s|", "456789");
  EXPECT_EQ(out.error, ENOSPC);
  EXPECT_EQ(std::string(buffer, out.length), "01234567");
  print(out, "x");
  EXPECT_EQ(out.length, sizeof buffer);
  EXPECT_FALSE(flush(out));
}

TEST(Writer, LiteralsAreSplitAtTheirConversion) {
  char buffer[64];
  Writer out = memory_writer(buffer, sizeof buffer);
  print(out, "[%d]", -7);
  print(out, "<%s>", "Ann");
  print(out, "(%.0f)", 2.5f);
  print(out, "(%.9f)", 0.1f);
  print(out, "%f", 1.0f);
  EXPECT_EQ(std::string(buffer, out.length), "[-7]<Ann>(2)(0.100000001)1.000000");
}

}  // namespace
}  // namespace record_echo
