// SPDX-FileCopyrightText: The record-echo authors
// SPDX-License-Identifier: MIT
// The fuzz target without libFuzzer (g++, or clang without -DRECORD_ECHO_FUZZ):
// it replays each file of the folders and files named, as libFuzzer's -runs=0
// does, so that every build checks the fuzzer's model of the dialogue against
// its corpus. Options (-runs=0 and the like) are libFuzzer's, and ignored.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The file being replayed, named when the fuzz target aborts on it.
std::string replaying;

extern "C" void name_the_input(int) {
  constexpr char kLead[] = "replay: the input that failed: ";
  (void)!write(2, kLead, sizeof kLead - 1);
  (void)!write(2, replaying.data(), replaying.size());
  (void)!write(2, "\n", 1);
  // Returned to, abort puts back the default action and raises the signal again.
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (std::signal(SIGABRT, name_the_input) == SIG_ERR) return 1;
  if (inputs.empty()) {
    // NOLINTNEXTLINE(cert-err33-c): the status tells if the message cannot
    std::fprintf(stderr, "replay: no input to replay\n");
    return 1;
  }
  for (const auto& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      // NOLINTNEXTLINE(cert-err33-c): the status tells if the message cannot
      std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    replaying = input.string();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("replay: %zu inputs, each as the model says\n", inputs.size());
  return 0;
}
