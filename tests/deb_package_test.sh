#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Builds the .deb from a configured build tree and checks what it installs:
# "unpacked", into a temporary root; "installed", only when
# RECORD_ECHO_TEST_INSTALL=1 asks for it (as root), installed for real with
# apt-get, used from PATH, found by man, and removed again. Exits 77 (skipped)
# where it was not asked to, or could not, check all of it.
# Usage: deb_package_test.sh BUILD unpacked|installed
set -eu
build=$1 mode=$2
skipped=77
root=$(mktemp -d)
installed_here=no
# Another apt-get at work holds dpkg's lock: wait for it rather than fail.
wait_for_lock=DPkg::Lock::Timeout=300
cleanup() {
  if [ "$installed_here" = yes ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o "$wait_for_lock" record-echo >/dev/null
  fi
  rm -rf "$root"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$root/package" >"$root/cpack.log" 2>&1) ||
  { cat "$root/cpack.log" >&2; echo "cpack could not make the package" >&2; exit 1; }
deb=$(ls "$root"/package/*.deb)
# Its field read whole: dpkg-deb cut off by an early reader would leave its scratch behind.
[ "$(dpkg-deb --field "$deb" Package)" = record-echo ] || { echo "$deb is not record-echo's package" >&2; exit 1; }
dpkg-deb -x "$deb" "$root/unpacked"

for file in usr/bin/record-echo usr/share/man/man1/record-echo.1.gz \
            usr/share/doc/record-echo/copyright usr/share/doc/record-echo/changelog.gz; do
  [ -f "$root/unpacked/$file" ] || { echo "missing from the package: $file"; exit 1; }
done

# writes_the_report WHICH PROGRAM: what the canonical case expects, as the canary checks it.
writes_the_report() {
  bash "$(dirname "$0")/canary.sh" "$2" >/dev/null ||
    { echo "the $1 program does not do what tests/cases/canonical.t expects (above)" >&2; exit 1; }
  echo "$1 record-echo does what tests/cases/canonical.t expects"
}
writes_the_report unpacked "$root/unpacked/usr/bin/record-echo"
[ "$mode" = installed ] || exit 0

if [ "${RECORD_ECHO_TEST_INSTALL:-}" != 1 ]; then
  echo "not installed for real: set RECORD_ECHO_TEST_INSTALL=1 (as root) to install, use and remove it"
  exit "$skipped"
fi
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null; then
  echo "RECORD_ECHO_TEST_INSTALL=1 needs root and apt-get" >&2
  exit 1
fi
if dpkg-query -W -f '${Status}' record-echo 2>/dev/null | grep -q 'ok installed'; then
  echo "record-echo is already installed here: left as it is, not installed again"
  exit "$skipped"
fi
installed_here=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o "$wait_for_lock" "$deb" >/dev/null
[ "$(command -v record-echo)" = /usr/bin/record-echo ] ||
  { echo "record-echo on PATH is '$(command -v record-echo)', not the package's /usr/bin/record-echo" >&2; exit 1; }
writes_the_report installed "$(command -v record-echo)"
if command -v man >/dev/null; then
  [ "$(man -w record-echo)" = /usr/share/man/man1/record-echo.1.gz ]
  echo "man finds its manual page"
else
  echo "man is not installed here: the manual page was not looked up"
  exit "$skipped"
fi
