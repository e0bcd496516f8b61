# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# How the program is compiled and linked for shipping: the OpenSSF compiler
# hardening guide's options where the toolchain makes ELF files and takes
# them, the stack protector and fortified calls for Windows, and the C++
# runtime kept out of the process.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# PIE, full RELRO with bind-now, the stack protector, fortified calls, and the
# guide's other options that this toolchain takes.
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

# Options the guide asks for that a compiler or linker may not know (GCC 12
# has no -fstrict-flex-arrays): each is taken where it is accepted, and those
# that are not are named once.
set(record_echo_not_taken "")
macro(record_echo_harden_compile option)
  string(MAKE_C_IDENTIFIER "RECORD_ECHO_CXX_TAKES${option}" record_echo_check)
  check_cxx_compiler_flag("${option}" ${record_echo_check})
  if(${record_echo_check})
    target_compile_options(record_echo_hardening INTERFACE "${option}")
  else()
    list(APPEND record_echo_not_taken "${option}")
  endif()
endmacro()
macro(record_echo_harden_link option)
  string(MAKE_C_IDENTIFIER "RECORD_ECHO_LINKER_TAKES${option}" record_echo_check)
  check_linker_flag(CXX "${option}" ${record_echo_check})
  if(${record_echo_check})
    target_link_options(record_echo_hardening INTERFACE "${option}")
  else()
    list(APPEND record_echo_not_taken "${option}")
  endif()
endmacro()

# Fortified calls need the optimiser; the sanitizers check the same things
# better. Level 3 where the C library's headers take it without a word
# (glibc's answer older compilers with a #warning), else 2.
macro(record_echo_fortify)
  if(NOT RECORD_ECHO_SANITIZE)
    set(CMAKE_REQUIRED_FLAGS "-O2 -Werror -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")
    check_cxx_source_compiles("#include <stdio.h>\nint main() { return puts(\"\"); }"
      RECORD_ECHO_FORTIFY_3)
    unset(CMAKE_REQUIRED_FLAGS)
    set(record_echo_fortify_level 2)
    if(RECORD_ECHO_FORTIFY_3)
      set(record_echo_fortify_level 3)
    endif()
    # Options, in this order: CMake writes definitions before options, so a
    # -U among the options would cancel a -D among the definitions. The -U
    # first quiets the redefinition warning where the compiler sets a level.
    set(record_echo_fortified TRUE)
    target_compile_options(record_echo_hardening INTERFACE
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${record_echo_fortify_level}>")
  endif()
endmacro()

if(record_echo_hardened)
  target_compile_options(record_echo_hardening INTERFACE -fstack-protector-strong)
  target_compile_definitions(record_echo_hardening INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(record_echo_hardening INTERFACE "LINKER:-z,relro,-z,now")
  record_echo_harden_compile(-fstack-clash-protection)
  record_echo_harden_compile(-fstrict-flex-arrays=3)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
    record_echo_harden_compile(-fcf-protection=full)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    record_echo_harden_compile(-mbranch-protection=standard)
  endif()
  record_echo_harden_link(LINKER:-z,nodlopen)
  record_echo_harden_link(LINKER:-z,noexecstack)
  record_echo_harden_link(LINKER:--as-needed)
  record_echo_harden_link(LINKER:--no-copy-dt-needed-entries)
  record_echo_fortify()
  if(record_echo_not_taken)
    list(JOIN record_echo_not_taken " " record_echo_not_taken)
    message(STATUS "record-echo: hardening options this toolchain does not take: ${record_echo_not_taken}")
  endif()
elseif(MINGW)
  # The Windows program: the stack protector and fortified calls come from
  # mingw-w64's libssp, linked in (-static) so that the program needs no
  # libssp-0.dll. libssp seeds its guard from ADVAPI32.dll, which every
  # Windows has, as it has KERNEL32.dll and msvcrt.dll.
  record_echo_harden_compile(-fstack-protector-strong)
  if(RECORD_ECHO_CXX_TAKES_fstack_protector_strong)
    target_link_options(record_echo_hardening INTERFACE -fstack-protector-strong)
  endif()
  record_echo_fortify()
  target_link_options(record_echo_hardening INTERFACE -static)
else()
  message(STATUS "record-echo: this toolchain gets no hardening flags")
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
