#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# The built manual page:
#   lint      renders without a warning (mandoc's lint, else groff's warnings);
#   foot      as man(1) shows it, its last line names this program and version;
#   date      its date is the release's: the commit's, in the build's
#             release-identity (cmake/identity.cmake);
#   protections  its SECURITY CONSIDERATIONS list, for each kind of file in
#             turn, what docs/releasing.md's table of protections gives it;
#   protections-update  rewrites that list of the page (the source,
#             man/record-echo.1.in) from the table, for the update block.
# Usage: man_page_test.sh lint|foot|date|protections MAN_PAGE VERSION RELEASE_IDENTITY
#        man_page_test.sh protections-update MAN_PAGE
# (Its quotes of the program, and the values it states, are facts: tests/doc_facts_test.sh.)
set -eu
check=$1 page=$2 version=${3-} identity=${4-}
# For each kind of file, a line: the protections docs/releasing.md's table
# gives it, as the manual page lists them: a "yes" cell names the
# protection, "yes (why)" names it with its "(why)".
table_protections() {
  awk -F ' *[|] *' '
    /^## Protections$/ { inside = 1; next }
    inside && /^## / { exit }
    inside && /^[|] protection [|]/ { header = 1; next }
    inside && header && /^[|] --- / { next }
    inside && header && /^[|]/ {
      for (kind = 3; kind <= 5; kind++) {
        if ($kind ~ /^yes/) {
          named = $2 substr($kind, 4)
          list[kind] = list[kind] (list[kind] == "" ? "" : ", ") named
        }
      }
      next
    }
    inside && header { header = 0 }
    END { for (kind = 3; kind <= 5; kind++) print list[kind] }' "$(dirname "$0")/../docs/releasing.md"
}
case $check in
  lint)
    if command -v mandoc >/dev/null; then
      status=0
      warnings=$(mandoc -Tlint -W warning "$page" 2>&1) || status=$?
    elif command -v groff >/dev/null; then
      status=0
      warnings=$(groff -mandoc -Tutf8 -ww -z "$page" 2>&1) || status=$?
    else
      echo "neither mandoc nor groff here: the manual page is not checked"
      exit 77
    fi
    printf '%s' "$warnings"
    [ -z "$warnings" ] && [ "$status" -eq 0 ]
    ;;
  foot)
    command -v groff >/dev/null || { echo "no groff here: the foot is not checked"; exit 77; }
    foot=$(groff -mandoc -Tutf8 "$page" 2>&1 | sed '/^ *$/d' | tail -n 1)
    printf '%s\n' "$foot"
    case $foot in *BSD*) exit 1 ;; "record-echo $version"*) ;; *) exit 1 ;; esac
    ;;
  date)
    epoch=$(sed -n 's/^date=//p' "$identity")
    [ -n "$epoch" ] || { echo "no date known for this tree (not a clone, nor an export): not checked"; exit 77; }
    expected=$(LC_ALL=C date -u -d "@$epoch" '+%B %-d, %Y')
    dated=$(sed -n 's/^\.Dd //p' "$page")
    [ "$dated" = "$expected" ] || { echo "the manual page is dated '$dated'; the release's date is '$expected'" >&2; exit 1; }
    echo "the manual page is dated $dated, the release's date"
    ;;
  protections)
    expected=$(table_protections)
    listed=$(sed -n '/^\.Sh SECURITY CONSIDERATIONS$/,/^\.Sh /{/^\.It /{n;p;}}' "$page")
    if [ -z "$expected" ] || [ "$listed" != "$expected" ]; then
      diff <(echo "$listed") <(echo "$expected") >&2 || true
      echo "man/record-echo.1.in lists the protections (<) otherwise than docs/releasing.md's table gives them (>)" >&2
      exit 1
    fi
    echo "the manual page lists each kind of file's protections as docs/releasing.md's table gives them"
    ;;
  protections-update)
    expected=$(table_protections)
    [ "$(grep -c . <<<"$expected")" -eq 3 ] || { echo "docs/releasing.md: no table of protections for three kinds of file" >&2; exit 1; }
    # The line after each .It of SECURITY CONSIDERATIONS, in turn.
    awk -v lists="$expected" '
      BEGIN { split(lists, list, "\n") }
      /^\.Sh / { inside = ($0 == ".Sh SECURITY CONSIDERATIONS") }
      replace { print list[++kind]; replace = 0; next }
      inside && /^\.It / { replace = 1 }
      { print }' "$page" >"$page.new" && mv "$page.new" "$page"
    echo "$page: its protections as docs/releasing.md's table gives them"
    ;;
  *)
    echo "man_page_test.sh: no check $check" >&2
    exit 2
    ;;
esac
