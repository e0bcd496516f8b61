# SPDX-License-Identifier: MIT
# How the program is compiled and linked for shipping: Debian's usual hardening
# where the toolchain makes ELF files, and the C++ runtime kept out of the process.
include(CheckLinkerFlag)
include(CheckPIESupported)

# Stack protector, fortified calls, PIE, full RELRO with bind-now.
add_library(record_echo_hardening INTERFACE)
set(record_echo_hardened FALSE)
set(record_echo_fortified FALSE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  check_linker_flag(CXX "LINKER:-z,relro,-z,now" RECORD_ECHO_LINKER_HAS_RELRO_NOW)
  check_pie_supported(LANGUAGES CXX)
  if(RECORD_ECHO_LINKER_HAS_RELRO_NOW AND CMAKE_CXX_LINK_PIE_SUPPORTED)
    set(record_echo_hardened TRUE)
  endif()
endif()
if(record_echo_hardened)
  target_compile_options(record_echo_hardening INTERFACE -fstack-protector-strong)
  if(NOT RECORD_ECHO_SANITIZE)
    # Fortified calls need the optimiser; the sanitizers check the same things better.
    # Options, in this order: CMake writes definitions before options, so a
    # -U among the options would cancel a -D among the definitions. The -U
    # first quiets the redefinition warning where the compiler sets a level.
    set(record_echo_fortified TRUE)
    target_compile_options(record_echo_hardening INTERFACE
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  target_link_options(record_echo_hardening INTERFACE "LINKER:-z,relro,-z,now")
else()
  message(STATUS "record-echo: this toolchain gets no ELF hardening flags")
endif()

# The program uses nothing of the C++ runtime library, so its shared copy (and
# the cost of loading it) stays out of the process.
add_library(record_echo_linkage INTERFACE)
set(record_echo_static_pie FALSE)
if(RECORD_ECHO_STATIC)
  check_linker_flag(CXX "-static-pie" RECORD_ECHO_LINKER_HAS_STATIC_PIE)
  if(RECORD_ECHO_LINKER_HAS_STATIC_PIE AND record_echo_hardened)
    # Static, and still loaded at a random address. CMake's own PIE link flag
    # would undo it, so the program is compiled position-independent here instead.
    set(record_echo_static_pie TRUE)
    target_compile_options(record_echo_linkage INTERFACE -fPIE)
    target_link_options(record_echo_linkage INTERFACE -static-pie)
  else()
    message(STATUS "record-echo: no static-pie here; linking with -static")
    target_link_options(record_echo_linkage INTERFACE -static)
  endif()
else()
  check_linker_flag(CXX "-static-libstdc++" RECORD_ECHO_LINKER_HAS_STATIC_LIBSTDCXX)
  check_linker_flag(CXX "-static-libgcc" RECORD_ECHO_LINKER_HAS_STATIC_LIBGCC)
  if(RECORD_ECHO_LINKER_HAS_STATIC_LIBSTDCXX AND RECORD_ECHO_LINKER_HAS_STATIC_LIBGCC)
    target_link_options(record_echo_linkage INTERFACE -static-libstdc++ -static-libgcc)
  endif()
endif()

# PIE for the program and for the library it is made of.
function(record_echo_position_independent library program)
  if(record_echo_hardened)
    set_target_properties(${library} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(NOT record_echo_static_pie)
      set_target_properties(${program} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
  endif()
endfunction()
