#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The release's bill of materials, checked for what SPDX 2.3 asks of a
# tag-value document and what the release promises of it: the document's
# required fields; for each package its name, unique SPDXID, download
# location and FilesAnalyzed; each release file of SHA256SUMS named once with
# its SHA-1 and SHA-256 as the file has them; the source commit; every
# relationship between identifiers it defines, and every LicenseRef defined.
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
for required in DocumentName DocumentNamespace Creator Created; do
  [ "$(field "$required" | wc -l)" -eq 1 ] || fail "it needs one $required"
done
field Created | grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$' || fail "Created is not a UTC time"
field DocumentNamespace | grep -qE '^[a-z]+://[^ #]+$' || fail "DocumentNamespace is not a URI without #"

# Each package, as a record of its fields.
packages=$(awk '/^PackageName: / { if (p) print p; p = ""; inside = 1 } inside && /^(PackageName|SPDXID|PackageDownloadLocation|FilesAnalyzed|PackageFileName|PackageChecksum): / { p = p (p ? "|" : "") $0 } END { if (p) print p }' "$document")
ids=$(field SPDXID)
[ "$(sort <<<"$ids" | uniq -d)" = "" ] || fail "SPDXIDs repeat: $(sort <<<"$ids" | uniq -d)"
while IFS= read -r package; do
  for required in PackageName SPDXID PackageDownloadLocation FilesAnalyzed; do
    [[ $package == *"$required: "* ]] || fail "a package lacks $required: $package"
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

while read -r a _ b; do
  for id in "$a" "$b"; do grep -qxF "$id" <<<"$ids" || fail "a relationship names $id, which it does not define"; done
done < <(field Relationship)
while read -r ref; do
  grep -qx "LicenseID: $ref" "$document" || fail "$ref is used and not defined"
done < <(grep -oE 'LicenseRef-[A-Za-z0-9.-]+' "$document" | sort -u)
echo "spdx_document: $document as SPDX 2.3 asks"
