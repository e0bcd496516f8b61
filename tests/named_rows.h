// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// Tables whose rows are tests of their own, so that a failure names its row and
// --gtest_filter or ctest -R runs one:
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, testing::ValuesIn(kRows), ByTitle{});
// Each row has a `const char* title`, short and unique in its table.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace record_echo_test {

// A title as a test name: letters and digits as they are, anything else '_'.
inline std::string test_name(const char* title) {
  std::string name;
  for (const char* c = title; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

struct ByTitle {
  template <class Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return test_name(info.param.title);
  }
};

}  // namespace record_echo_test
