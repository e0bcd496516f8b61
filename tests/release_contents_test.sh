#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# What a user finds in the release: the files the README's install table
# names, each in SHA256SUMS; in the archives beside the program, the short
# readme for its platform (packaging/README-windows.txt with CR LF in the zip,
# packaging/README-linux.txt in the tarballs), the licence, the notices of
# the code linked in (musl's, whole, in a tarball; the versions named those
# installed here), and a manual page whose foot names this version (as text,
# in CR LF, in the zip).
# Usage: release_contents_test.sh DIST VERSION
set -euo pipefail
# shellcheck source=../tools/targets.sh
source "$(dirname "$0")/../tools/targets.sh"
dist=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
notices=THIRD-PARTY-NOTICES.txt
# Each Debian package a notices file names is named at the version installed.
check_versions() { # notices file, archive
  local package named installed
  grep -q '^Debian package: ' "$1" || fail "$2's $notices names no Debian package"
  while read -r package named; do
    installed=$(dpkg-query -W -f '${Version}' "$package") || fail "$2's $notices names $package, which is not installed here"
    [ "$named" = "$installed" ] || fail "$2's $notices names $package $named; $installed is installed"
  done < <(tr -d '\r' <"$1" | sed -n 's/^Debian package: \([^ ]*\) \([^ ]*\)$/\1 \2/p')
}
readme_limit=4000

# The files the README's install table names are the release's files.
readme=$(dirname "$0")/../README.md
packaging=$(dirname "$0")/../packaging
# shellcheck disable=SC2016 # the backquotes are the table's, not the shell's
named=$(sed -n '/^## Install/,/^## /p' "$readme" | sed -n 's/^| [^|]* | `\([^`]*\)` |$/\1/p' |
  sed "s/VERSION/$version/" | sort)
# Beside them, the checksums and the bill of materials.
made=$(cd "$dist" && for file in *; do [ "$file" = SHA256SUMS ] || [ "$file" = "record-echo-$version.spdx" ] || echo "$file"; done | sort)
[ -f "$dist/record-echo-$version.spdx" ] || fail "no bill of materials, record-echo-$version.spdx"
grep -q "  record-echo-$version.spdx\$" "$dist/SHA256SUMS" || fail "the bill of materials is not in SHA256SUMS"
if [ "$named" != "$made" ]; then
  diff <(echo "$named") <(echo "$made") >&2 || true
  fail "README.md's install table (<) and the release's files (>) differ"
fi
# Each is in SHA256SUMS.
for file in $made; do
  grep -q "  $file\$" "$dist/SHA256SUMS" || fail "$file is not in SHA256SUMS"
done

for readme in "$packaging"/README-*.txt; do
  [ "$(wc -c <"$readme")" -le "$readme_limit" ] || fail "$readme is over $readme_limit bytes"
done

for target in $(targets_of_kind zip); do
  unzip -q "$dist/$(target_file "$target" "$version")" -d "$scratch"
  windows=$scratch/$(target_stem "$target" "$version")
  with_crlf "$packaging/README-windows.txt" | cmp -s - "$windows/README.txt" || fail "the zip lacks the Windows readme"
  grep -q '^EXIT STATUS' "$windows/record-echo.txt" || fail "the zip lacks the manual page as text"
  grep -q '^mingw-w64 runtime' "$windows/$notices" || fail "the zip's $notices lacks the mingw-w64 runtime"
  grep -q 'GCC Runtime Library Exception' "$windows/$notices" || fail "the zip's $notices names no part of GCC's runtime"
  check_versions "$windows/$notices" "the zip"
  if grep -qv $'\r$' "$windows/README.txt" || grep -qv $'\r$' "$windows/LICENSE.txt" ||
     grep -qv $'\r$' "$windows/record-echo.txt" || grep -qv $'\r$' "$windows/$notices"; then
    fail "a line in the zip's text files does not end in CR LF"
  fi
done

for target in $(targets_of_kind tarball); do
  archive=$(target_file "$target" "$version")
  tar -xzf "$dist/$archive" -C "$scratch"
  linux=$scratch/$(target_stem "$target" "$version")
  for file in record-echo record-echo.1 README.txt LICENSE "$notices"; do
    [ -f "$linux/$file" ] || fail "$archive lacks $file"
  done
  # musl's copyright and its MIT permission notice, as its licence asks.
  if ! grep -q '^Upstream-Name: musl$' "$linux/$notices" || ! grep -q 'Permission is hereby granted' "$linux/$notices"; then
    fail "$archive's $notices lacks musl's copyright and licence"
  fi
  grep -q 'GCC Runtime Library Exception' "$linux/$notices" || fail "$archive's $notices names no part of GCC's runtime"
  check_versions "$linux/$notices" "$archive"
  cmp -s "$packaging/README-linux.txt" "$linux/README.txt" || fail "$archive lacks the Linux readme"
  ! grep -qiE 'windows|\.exe' "$linux/README.txt" || fail "the Linux readme speaks of Windows"
  foot=$(groff -mandoc -Tutf8 "$linux/record-echo.1" 2>/dev/null | sed '/^ *$/d' | tail -n 1)
  case $foot in "record-echo $version"*) ;; *) fail "manual page foot: $foot" ;; esac
done
echo "ok: release contents"
