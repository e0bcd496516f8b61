# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Included by cmake/target.cmake for a tarball, which sets RECORD_ECHO_MUSL_TRIPLE
# and the compilers first. The program's sources include only C headers, so they are
# compiled against musl's headers (and the compiler's own) with no C++ library
# at all, and linked as a static-pie program from musl's start files and C
# library: no dynamic loader, no shared library, one file that runs on any
# Linux of its architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(musl_include /usr/include/${RECORD_ECHO_MUSL_TRIPLE})
set(musl_lib /usr/lib/${RECORD_ECHO_MUSL_TRIPLE})
foreach(musl_file ${musl_include}/stdio.h ${musl_lib}/rcrt1.o ${musl_lib}/libc.a)
  if(NOT EXISTS ${musl_file})
    message(FATAL_ERROR "musl for ${RECORD_ECHO_MUSL_TRIPLE} is not installed (${musl_file} is missing): bash tools/require-tools.sh ${RECORD_ECHO_TARGET} installs it")
  endif()
endforeach()

function(record_echo_compiler_file name variable)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} ${path} PARENT_SCOPE)
endfunction()
record_echo_compiler_file(include compiler_include)
record_echo_compiler_file(crtbeginS.o compiler_crtbegin)
record_echo_compiler_file(crtendS.o compiler_crtend)
record_echo_compiler_file(libgcc.a compiler_runtime)

set(musl_compile "-nostdinc -isystem ${musl_include} -isystem ${compiler_include}")
set(CMAKE_C_FLAGS_INIT "${musl_compile}")
set(CMAKE_CXX_FLAGS_INIT "${musl_compile} -nostdinc++ -fno-exceptions -fno-rtti")
# rcrt1.o relocates a static-pie program itself; crti/crtbegin and crtend/crtn
# bracket the objects, in this order. The C library and the compiler's runtime
# need each other (on Arm, division by zero raises a signal). Not every
# target's compiler driver knows -static-pie (Arm's names a dynamic loader
# anyway), so the linker is also told the parts of it.
foreach(language C CXX)
  set(CMAKE_${language}_LINK_EXECUTABLE
    "<CMAKE_${language}_COMPILER> <FLAGS> <CMAKE_${language}_LINK_FLAGS> <LINK_FLAGS> -static-pie -Wl,--no-dynamic-linker -nostdlib ${musl_lib}/rcrt1.o ${musl_lib}/crti.o ${compiler_crtbegin} <OBJECTS> -o <TARGET> <LINK_LIBRARIES> -Wl,--start-group ${musl_lib}/libc.a ${compiler_runtime} -Wl,--end-group ${compiler_crtend} ${musl_lib}/crtn.o")
endforeach()
# Always static: the option's own default would give CMake's PIE link flags,
# which do not mix with this link.
set(RECORD_ECHO_STATIC ON)

set(CMAKE_FIND_ROOT_PATH /usr/${RECORD_ECHO_MUSL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
