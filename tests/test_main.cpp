// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The main of every GoogleTest program here: GoogleTest's own, except that a
// test shows only its first few failed checks and then says how many more it
// had. A fault that breaks a table's every comparison (the differential
// tests compare thousands of values) then fills a screen, not megabytes;
// the first checks are what points at it. RECORD_ECHO_SHOWN_FAILURES=N shows
// N a test instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

constexpr int kShownFailuresPerTest = 3;

int shown_failures_per_test() {
  const char* setting = std::getenv("RECORD_ECHO_SHOWN_FAILURES");
  if (setting == nullptr || *setting == '\0') return kShownFailuresPerTest;
  char* end = nullptr;
  const long shown = std::strtol(setting, &end, 10);
  return *end == '\0' && shown >= 0 && shown <= 1000000 ? static_cast<int>(shown) : kShownFailuresPerTest;
}

// GoogleTest's printer, given a test's failed checks up to the limit.
class FirstFailuresPrinter final : public testing::TestEventListener {
 public:
  FirstFailuresPrinter(testing::TestEventListener* printer, int shown) : printer_(printer), shown_(shown) {}

  void OnTestStart(const testing::TestInfo& test) override {
    failures_ = 0;
    printer_->OnTestStart(test);
  }
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed() && ++failures_ > shown_) return;
    printer_->OnTestPartResult(result);
  }
  void OnTestEnd(const testing::TestInfo& test) override {
    if (failures_ > shown_) {
      std::cout << "(and " << failures_ - shown_
                << " more failed checks in this test, not shown: RECORD_ECHO_SHOWN_FAILURES=N shows N)" << std::endl;
    }
    printer_->OnTestEnd(test);
  }

  void OnTestProgramStart(const testing::UnitTest& unit) override { printer_->OnTestProgramStart(unit); }
  void OnTestIterationStart(const testing::UnitTest& unit, int iteration) override {
    printer_->OnTestIterationStart(unit, iteration);
  }
  void OnEnvironmentsSetUpStart(const testing::UnitTest& unit) override { printer_->OnEnvironmentsSetUpStart(unit); }
  void OnEnvironmentsSetUpEnd(const testing::UnitTest& unit) override { printer_->OnEnvironmentsSetUpEnd(unit); }
  void OnTestSuiteStart(const testing::TestSuite& suite) override { printer_->OnTestSuiteStart(suite); }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
  // GoogleTest's own printer still prints a suite's start and end here.
  void OnTestCaseStart(const testing::TestCase& suite) override { printer_->OnTestCaseStart(suite); }
  void OnTestCaseEnd(const testing::TestCase& suite) override { printer_->OnTestCaseEnd(suite); }
#endif
  void OnTestDisabled(const testing::TestInfo& test) override { printer_->OnTestDisabled(test); }
  void OnTestSuiteEnd(const testing::TestSuite& suite) override { printer_->OnTestSuiteEnd(suite); }
  void OnEnvironmentsTearDownStart(const testing::UnitTest& unit) override {
    printer_->OnEnvironmentsTearDownStart(unit);
  }
  void OnEnvironmentsTearDownEnd(const testing::UnitTest& unit) override { printer_->OnEnvironmentsTearDownEnd(unit); }
  void OnTestIterationEnd(const testing::UnitTest& unit, int iteration) override {
    printer_->OnTestIterationEnd(unit, iteration);
  }
  void OnTestProgramEnd(const testing::UnitTest& unit) override { printer_->OnTestProgramEnd(unit); }

 private:
  std::unique_ptr<testing::TestEventListener> printer_;
  int shown_;
  int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  // Absent when a flag asks for no printing of results.
  if (testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer())) {
    listeners.Append(new FirstFailuresPrinter(printer, shown_failures_per_test()));
  }
  return RUN_ALL_TESTS();
}
