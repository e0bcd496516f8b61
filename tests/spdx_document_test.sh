#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The release's bill of materials, checked for what SPDX 2.3 asks of a
# tag-value document and what the release promises of it: the document's
# required fields; for each package its name, unique SPDXID, download
# location and FilesAnalyzed; each release file of SHA256SUMS named once with
# its SHA-1 and SHA-256 as the file has them; the source commit; every
# relationship between identifiers it defines, and every LicenseRef defined.
# And NTIA's minimum elements: for each package its supplier, name, version
# and unique identifier, and a relationship; the author of the data and its
# timestamp; and each .deb's Depends as DEPENDS_ON packages of those
# versions. And each package's licence, concluded and declared, and its
# copyright text, none NOASSERTION. A failure names the package and the
# element it lacks.
# Usage: spdx_document_test.sh DIST VERSION
set -euo pipefail
dist=$1 version=$2
document=$dist/record-echo-$version.spdx
fail() { echo "FAIL: $document: $*" >&2; exit 1; }
[ -f "$document" ] || fail "no such document"
field() { sed -n "s/^$1: //p" "$document"; }

[ "$(field SPDXVersion)" = SPDX-2.3 ] || fail "SPDXVersion is not SPDX-2.3"
[ "$(field DataLicense)" = CC0-1.0 ] || fail "DataLicense is not CC0-1.0"
[ "$(sed -n 3p "$document")" = "SPDXID: SPDXRef-DOCUMENT" ] || fail "the document's SPDXID is not SPDXRef-DOCUMENT"
for required in DocumentName DocumentNamespace Created; do
  [ "$(field "$required" | wc -l)" -eq 1 ] || fail "it needs one $required"
done
field Creator | grep -qE '^(Person|Organization): ' || fail "no Creator names a person or organization: NTIA's author of the data"
field Created | grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$' || fail "Created is not a UTC time"
field DocumentNamespace | grep -qE '^[a-z]+://[^ #]+$' || fail "DocumentNamespace is not a URI without #"

# Each package, as a record of its fields.
packages=$(awk '/^PackageName: / { if (p) print p; p = ""; inside = 1 } inside && /^(PackageName|SPDXID|PackageVersion|PackageSupplier|PackageDownloadLocation|FilesAnalyzed|PackageFileName|PackageChecksum|PackageLicenseConcluded|PackageLicenseDeclared|PackageCopyrightText): / { p = p (p ? "|" : "") $0 } END { if (p) print p }' "$document")
# A package's field, from its record.
package_field() { # record, field
  tr '|' '\n' <<<"$1" | sed -n "s/^$2: //p"
}
ids=$(field SPDXID)
[ "$(sort <<<"$ids" | uniq -d)" = "" ] || fail "SPDXIDs repeat: $(sort <<<"$ids" | uniq -d)"
relationships=$(field Relationship)
while IFS= read -r package; do
  for required in PackageName SPDXID PackageDownloadLocation FilesAnalyzed; do
    [[ $package == *"$required: "* ]] || fail "a package lacks $required: $package"
  done
  name=$(package_field "$package" PackageName) id=$(package_field "$package" SPDXID)
  supplier=$(package_field "$package" PackageSupplier) package_version=$(package_field "$package" PackageVersion)
  [[ $supplier =~ ^(Person|Organization):\ [^\ ] ]] || fail "$name: no supplier (NTIA's supplier name)"
  [[ -n $package_version && $package_version != NOASSERTION ]] || fail "$name: no version (NTIA's component version)"
  grep -qE "^[^ ]+ [A-Z_]+ $id\$|^$id " <<<"$relationships" || fail "$name: in no relationship (NTIA's dependency relationship)"
  # Its licence and copyright, as the release's sources state them (FSCT's minimum).
  for stated in PackageLicenseConcluded PackageLicenseDeclared PackageCopyrightText; do
    value=$(package_field "$package" "$stated")
    [[ -n $value && $value != NOASSERTION && $value != "<text></text>" ]] || fail "$name: no $stated"
  done
done <<<"$packages"

commit=$(field PackageSourceInfo | sed -n 's/^the source tree of commit \([0-9a-f]\{40\}\)$/\1/p')
[ -n "$commit" ] || fail "it names no source commit"

while read -r sum file; do
  [ "$file" != "$(basename "$document")" ] || continue
  record=$(grep -F "PackageFileName: $file|" <<<"$packages" || true)
  [ "$(grep -c . <<<"$record")" -eq 1 ] || fail "$file is not named once"
  [[ $record == *"PackageChecksum: SHA256: $sum"* ]] || fail "$file's SHA-256 is not $sum"
  [[ $record == *"PackageChecksum: SHA1: $(sha1sum "$dist/$file" | cut -d ' ' -f 1)"* ]] || fail "$file's SHA-1 is wrong"
done <"$dist/SHA256SUMS"
grep -q "^Relationship: SPDXRef-file-[^ ]* STATIC_LINK " "$document" || fail "no file names a component linked into it"

# Each .deb needs at run time what its Depends names, at the version it names.
for deb in "$dist"/*.deb; do
  [ -e "$deb" ] || continue
  file=$(basename "$deb")
  id=$(package_field "$(grep -F "PackageFileName: $file|" <<<"$packages")" SPDXID)
  IFS=, read -r -a depends <<<"$(dpkg-deb -f "$deb" Depends)"
  for dependency in ${depends[@]+"${depends[@]}"}; do
    read -r name _ depends_version <<<"${dependency//[()]/ }"
    name=${name%%:*}
    found=no
    while read -r target; do
      record=$(grep -F "SPDXID: $target|" <<<"$packages" || true)
      if [ "$(package_field "$record" PackageName)" = "$name" ] &&
         [ "$(package_field "$record" PackageVersion)" = "${depends_version:-NOASSERTION}" ]; then
        found=yes
      fi
    done < <(sed -n "s/^$id DEPENDS_ON //p" <<<"$relationships")
    [ "$found" = yes ] || fail "$file: no DEPENDS_ON $name ${depends_version:-} (its Depends: $dependency)"
  done
done

while read -r a _ b; do
  for id in "$a" "$b"; do grep -qxF "$id" <<<"$ids" || fail "a relationship names $id, which it does not define"; done
done <<<"$relationships"
while read -r ref; do
  grep -qx "LicenseID: $ref" "$document" || fail "$ref is used and not defined"
done < <(grep -oE 'LicenseRef-[A-Za-z0-9.-]+' "$document" | sort -u)
echo "spdx_document: $document as SPDX 2.3 and NTIA's minimum elements ask"
