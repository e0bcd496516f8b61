# SPDX-License-Identifier: MIT
# Everything built on GoogleTest.
include(GoogleTest)

enable_language(C)
add_executable(peak_memory peak_memory.c)

add_library(record_echo_program_runner STATIC program_runner.cpp)
target_compile_definitions(record_echo_program_runner PRIVATE
  RECORD_ECHO_PATH="$<TARGET_FILE:record-echo>"
  RECORD_ECHO_PEAK_MEMORY_PATH="$<TARGET_FILE:peak_memory>")
target_link_libraries(record_echo_program_runner PRIVATE record_echo_warnings
  PUBLIC record_echo_sanitizers)
target_compile_features(record_echo_program_runner PUBLIC cxx_std_20)
add_dependencies(record_echo_program_runner record-echo peak_memory)

# Behaviour of the executable, through pipes and a terminal.
add_executable(end_to_end_test end_to_end_test.cpp)
target_link_libraries(end_to_end_test PRIVATE record_echo_program_runner GTest::gtest_main
  record_echo_warnings)
gtest_discover_tests(end_to_end_test)

# The conversions on their own.
add_executable(conversions_test conversions_test.cpp)
target_link_libraries(conversions_test PRIVATE record_echo_core GTest::gtest_main record_echo_warnings)
gtest_discover_tests(conversions_test)

add_executable(interactive_test interactive_test.cpp)
target_link_libraries(interactive_test PRIVATE record_echo_program_runner GTest::gtest_main
  record_echo_warnings)
gtest_discover_tests(interactive_test PROPERTIES TIMEOUT 60)

add_executable(faults_test faults_test.cpp)
target_link_libraries(faults_test PRIVATE record_echo_program_runner GTest::gtest_main
  record_echo_warnings)
gtest_discover_tests(faults_test)

add_executable(differential_test differential_test.cpp)
target_link_libraries(differential_test PRIVATE record_echo_core GTest::gtest_main record_echo_warnings)
gtest_discover_tests(differential_test)

add_executable(reader_test reader_test.cpp)
target_link_libraries(reader_test PRIVATE record_echo_core GTest::gtest_main record_echo_warnings)
gtest_discover_tests(reader_test)

# Among other commands: input left for the next one, non-blocking streams.
add_executable(shell_script_test shell_script_test.cpp)
target_link_libraries(shell_script_test PRIVATE record_echo_program_runner GTest::gtest_main
  record_echo_warnings)
gtest_discover_tests(shell_script_test)

# The bulk scans, with SSE2 where the target has it and with the portable code.
# The header alone: linking the library would bring in the other build of them.
add_executable(character_classes_test character_classes_test.cpp)
add_executable(character_classes_scalar_test character_classes_test.cpp)
target_compile_definitions(character_classes_scalar_test PRIVATE RECORD_ECHO_SCALAR_SCANS)
foreach(scan_test character_classes_test character_classes_scalar_test)
  target_include_directories(${scan_test} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_features(${scan_test} PRIVATE cxx_std_20)
  target_link_libraries(${scan_test} PRIVATE record_echo_sanitizers GTest::gtest_main record_echo_warnings)
  gtest_discover_tests(${scan_test} TEST_PREFIX "${scan_test}.")
endforeach()

add_executable(writer_test writer_test.cpp)
target_link_libraries(writer_test PRIVATE record_echo_core GTest::gtest_main record_echo_warnings)
gtest_discover_tests(writer_test)
