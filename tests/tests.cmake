# SPDX-License-Identifier: MIT
# Everything built on GoogleTest.
include(GoogleTest)

enable_language(C)
add_library(record_echo_program_runner STATIC program_runner.cpp)
target_compile_definitions(record_echo_program_runner PRIVATE RECORD_ECHO_PATH="$<TARGET_FILE:record-echo>")
target_link_libraries(record_echo_program_runner PRIVATE record_echo_warnings
  PUBLIC record_echo_sanitizers record_echo_dialogue_text)
# The program's figures (src/input_limits.h), which the tests take by name.
target_include_directories(record_echo_program_runner PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_features(record_echo_program_runner PUBLIC cxx_std_20)
add_dependencies(record_echo_program_runner record-echo)

# Under the sanitizers, neither of these works: their runtime's memory would
# be measured, LeakSanitizer refuses to run traced, and their own wrappers of
# read and write come before any preloaded library.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT RECORD_ECHO_SANITIZE)
  # The program's own memory, read from /proc at its exit.
  add_executable(own_memory own_memory.c)
  target_compile_definitions(record_echo_program_runner PRIVATE
    RECORD_ECHO_OWN_MEMORY_PATH="$<TARGET_FILE:own_memory>")
  add_dependencies(record_echo_program_runner own_memory)
  # Faults injected in front of the C library.
  add_library(record_echo_faults MODULE fault_injection.c)
  target_link_libraries(record_echo_faults PRIVATE ${CMAKE_DL_LIBS})
  target_compile_definitions(record_echo_program_runner PRIVATE
    RECORD_ECHO_FAULT_LIBRARY="$<TARGET_FILE_NAME:record_echo_faults>"
    RECORD_ECHO_FAULT_LIBRARY_DIR="$<TARGET_FILE_DIR:record_echo_faults>")
  add_dependencies(record_echo_program_runner record_echo_faults)
endif()

# A GoogleTest program made of NAME.cpp over LIBRARY; the rest goes to
# gtest_discover_tests. A table's rows are named by their titles
# (named_rows.h), so ctest need not print each row's value beside its name.
function(record_echo_gtest name library)
  add_executable(${name} ${name}.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${library} GTest::gtest_main record_echo_warnings)
  gtest_discover_tests(${name} NO_PRETTY_VALUES ${ARGN})
endfunction()

# Behaviour of the executable: through pipes, on a terminal, with its streams
# failing, among other commands of a script.
record_echo_gtest(end_to_end_test record_echo_program_runner)
record_echo_gtest(interactive_test record_echo_program_runner PROPERTIES TIMEOUT 60)
record_echo_gtest(faults_test record_echo_program_runner)
record_echo_gtest(fault_injection_test record_echo_program_runner)
record_echo_gtest(shell_script_test record_echo_program_runner)

# The parts on their own: the conversions, the reader, the writer, and the
# conversions against the C library.
record_echo_gtest(conversions_test record_echo_core)
record_echo_gtest(reader_test record_echo_core)
record_echo_gtest(writer_test record_echo_core)
record_echo_gtest(differential_test record_echo_core)
