#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# tools/bill-of-materials and tests/spdx_document_test.sh together, on a
# release of two small files: a .deb that depends on libc6 and a tarball
# with one component linked in. The document made must pass the check, and
# with one of NTIA's minimum elements taken out, the check must fail naming
# the package and the element.
# Usage: bill_of_materials_test.sh SOURCE_DIR CASE
#   CASE: complete, no-supplier, no-version, no-dependency, other-version, no-author,
#         no-licence, no-copyright
set -euo pipefail
source_dir=$1 case=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# dpkg-deb takes a control folder that others can read, whatever the caller's umask.
umask 022
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v dpkg-deb >/dev/null || { echo "no dpkg-deb here (apt-get install dpkg)"; exit 77; }
version=1.0.0 deb=record-echo_1.0.0_amd64.deb tarball=record-echo-1.0.0-linux-x86_64.tar.gz
dist=$scratch/dist components=$scratch/components
mkdir -p "$dist" "$components" "$scratch/deb/DEBIAN"
printf '%s\n' "Package: record-echo" "Version: $version" "Architecture: amd64" \
  "Maintainer: Ann Example <ann@example.org>" "Depends: libc6 (>= 2.34)" "Description: a test" \
  >"$scratch/deb/DEBIAN/control"
dpkg-deb --root-owner-group -b "$scratch/deb" "$dist/$deb" >/dev/null
printf 'a program\n' | gzip -n >"$dist/$tarball"
: >"$components/$deb.components"
printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' musl-dev:amd64 1.2.3-1 "musl libc" MIT copyright \
  "Reiner Example <reiner@example.org>" /usr/lib/musl/libc.a >"$components/$tarball.components"

# The packages' copyright files: a machine-readable one, and one of free form.
mkdir -p "$scratch/doc/musl-dev" "$scratch/doc/libc6"
printf '%s\n' "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "" "Files: *" \
  "Copyright: 2005-2020 Rich Example <rich@example.org>" "           2016 Another Example" "License: MIT" \
  >"$scratch/doc/musl-dev/copyright"
printf '%s\n' "The C library." "" "    Copyright (C) 1991-2015 Free Software Foundation, Inc." \
  "the above copyright notice is kept." >"$scratch/doc/libc6/copyright"
export DEBIAN_DOC_DIR=$scratch/doc

document=$dist/record-echo-$version.spdx
bash "$source_dir/tools/bill-of-materials" "$dist" "$components" "$version" \
  0123456789abcdef0123456789abcdef01234567 1700000000 "Ann Example <ann@example.org>" >"$scratch/made"
# Each case takes one element out of the document made.
case $case in
  complete) expected="" ;;
  no-supplier)
    sed "/^PackageName: $tarball\$/,/^\$/{/^PackageSupplier: /d}" "$scratch/made" >"$document"
    expected="$tarball: no supplier" ;;
  no-version)
    sed '/^PackageName: musl libc$/,/^$/{/^PackageVersion: /d}' "$scratch/made" >"$document"
    expected="musl libc: no version" ;;
  no-dependency)
    sed '/ DEPENDS_ON /d' "$scratch/made" >"$document"
    expected="libc6: in no relationship" ;;
  other-version)
    sed 's/^PackageVersion: 2.34$/PackageVersion: 2.35/' "$scratch/made" >"$document"
    expected="$deb: no DEPENDS_ON libc6 2.34" ;;
  no-author)
    sed '/^Creator: Person: /d' "$scratch/made" >"$document"
    expected="no Creator names a person or organization" ;;
  no-licence)
    sed '/^PackageName: libc6$/,/^$/{s/^PackageLicenseConcluded: .*/PackageLicenseConcluded: NOASSERTION/}' "$scratch/made" >"$document"
    expected="libc6: no PackageLicenseConcluded" ;;
  no-copyright)
    sed "/^PackageName: $tarball\$/,/^\$/{/^PackageCopyrightText: /d}" "$scratch/made" >"$document"
    expected="$tarball: no PackageCopyrightText" ;;
  *) fail "no case $case" ;;
esac
[ -n "$expected" ] || cp "$scratch/made" "$document"
(cd "$dist" && sha256sum -- "$deb" "$tarball" "$(basename "$document")" >SHA256SUMS)
status=0
bash "$source_dir/tests/spdx_document_test.sh" "$dist" "$version" >"$scratch/out" 2>&1 || status=$?
if [ -z "$expected" ]; then
  [ "$status" -eq 0 ] || { cat "$scratch/out" >&2; fail "the document made does not pass its check"; }
  # Its dependency, as the .deb states it, with the supplier and version.
  grep -qx 'PackageName: libc6' "$document" || fail "the document names no libc6 for $deb"
  grep -qx 'PackageVersion: 2.34' "$document" || fail "the document gives libc6 no version 2.34, as $deb's Depends does"
  grep -qx "PackageSupplier: Person: Reiner Example (reiner@example.org)" "$document" ||
    fail "the component's supplier is not its Debian package's maintainer"
  # Each copyright from its source: the project's LICENSE, a Copyright
  # field's holders, a free-form file's copyright line and not its prose.
  copyright=$(sed -n '/^PackageName: musl libc$/,/^$/p' "$document" | sed -n '/^PackageCopyrightText: /,/<\/text>$/p')
  [ "$copyright" = $'PackageCopyrightText: <text>2005-2020 Rich Example <rich@example.org>\n2016 Another Example</text>' ] ||
    fail "the component's copyright is not its copyright file's holders: $copyright"
  copyright=$(sed -n '/^PackageName: libc6$/,/^$/p' "$document" | grep '^PackageCopyrightText: ')
  [ "$copyright" = 'PackageCopyrightText: <text>Copyright (C) 1991-2015 Free Software Foundation, Inc.</text>' ] ||
    fail "the runtime package's copyright is not its copyright file's line: $copyright"
  sed -n "/^PackageName: $tarball\$/,/^\$/p" "$document" | grep -qxF "PackageCopyrightText: <text>$(grep -m 1 '^Copyright' "$source_dir/LICENSE")" ||
    fail "the tarball's copyright does not start with the project's, from LICENSE"
else
  [ "$status" -ne 0 ] || fail "the check passed a document without: $expected"
  grep -qF "$expected" "$scratch/out" || { cat "$scratch/out" >&2; fail "the check did not say: $expected"; }
fi
echo "ok: $case"
