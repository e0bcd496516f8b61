#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# What the README says each kind of Linux program is protected by, read from
# the program itself:
#   both   position-independent (ELF type DYN), full RELRO (a GNU_RELRO
#          segment, bound now), a stack that is not executable, and the stack
#          protector (it calls __stack_chk_fail);
#   glibc  linked dynamically, and fortified: it calls at least one of glibc's
#          checked functions (__*_chk), which a fortified build uses only
#          where the compiler sees the size of what a call writes into;
#   musl   static-pie: no dynamic loader, so it needs no C library on the
#          machine; and no fortified calls, which musl does not have.
# A static program keeps its symbols only until it is stripped: give it unstripped.
# Usage: elf_protections_test.sh glibc|musl PROGRAM
set -eu
kind=$1 program=$2
fail() { echo "$program: $*" >&2; exit 1; }
headers=$(readelf -hlW "$program") || fail "readelf cannot read it"
dynamic=$(readelf -dW "$program")
symbols=$(readelf -sW --dyn-syms "$program" | awk '$8 != "" { print $8 }' | sed 's/@.*//' | sort -u)

printf '%s\n' "$headers" | grep -qE 'Type: +DYN' || fail "is not position-independent"
printf '%s\n' "$headers" | grep -q GNU_RELRO || fail "has no RELRO segment"
printf '%s\n' "$dynamic" | grep -qE 'BIND_NOW|Flags:.* NOW' || fail "is not bound now, so its RELRO is partial"
printf '%s\n' "$headers" | grep -E 'GNU_STACK' | grep -q 'RWE' && fail "has an executable stack"
printf '%s\n' "$headers" | grep -q GNU_STACK || fail "does not say its stack is not executable"
printf '%s\n' "$symbols" | grep -qx '__stack_chk_fail\(_local\)\?' || fail "calls no stack protector (or was stripped)"
fortified=$(printf '%s\n' "$symbols" | grep -x '__.*_chk' | grep -vx '__stack_chk_fail\(_local\)\?' || true)
case $kind in
  glibc)
    printf '%s\n' "$headers" | grep -q INTERP || fail "names no dynamic loader"
    [ -n "$fortified" ] || fail "calls no fortified (__*_chk) function"
    echo "$program: PIE, full RELRO, no executable stack, stack protector, fortified calls:" \
      "$(printf '%s\n' "$fortified" | tr '\n' ' ')"
    ;;
  musl)
    printf '%s\n' "$headers" | grep -q INTERP && fail "names a dynamic loader: it is not static"
    [ -z "$fortified" ] || fail "calls fortified functions ($fortified): say so in the README"
    echo "$program: static-pie, full RELRO, no executable stack, stack protector, no fortified calls"
    ;;
  *)
    echo "elf_protections_test.sh: no kind $kind" >&2
    exit 2
    ;;
esac
