#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# What tools/release and cpack tell a releaser who lacks something, each in a
# scratch copy that changes nothing on this machine.
# Usage: release_script_test.sh SOURCE_DIR CASE (the cases are below)
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A source tree outside any clone, whose commit no export filled in.
unreleased_tree() {
  mkdir -p "$scratch/tree"
  (cd "$source_dir" && tar -cf - --exclude='./build*' --exclude=./dist --exclude=./.git .) | tar -xf - -C "$scratch/tree"
  # shellcheck disable=SC2016 # git archive's placeholders, left unfilled
  printf 'date=$Format:%%ct$\nauthor=$Format:%%an <%%ae>$\n' >"$scratch/tree/packaging/source-commit"
}

fail() { echo "FAIL: $*"; exit 1; }

# An apt-cache whose policy, like the real one's, has a block for each
# package asked, going on after its candidate: a reader that stops there
# must not take it for no candidate.
apt_cache_stub() { # candidate
  cat >"$scratch/bin/apt-cache" <<EOF
#!/bin/sh
shift
for package; do
  printf '%s:\n  Installed: (none)\n  Candidate: %s\n' "\$package" '$1'
  sleep 0.2
  printf '  Version table:\n'
done
EOF
  chmod 755 "$scratch/bin/apt-cache"
}
# require, as the scripts that source it call it.
require_probe() { # tree
  PATH="$scratch/bin:$PATH" bash -c 'set -euo pipefail && source "$1"/tools/require-tools.sh && require release probe' sh "$1"
}

case $2 in
  missing-tools)
    # Not root, with an apt-get that must not be run: the list and the command instead.
    unreleased_tree
    printf '%s\n' 'sh | dash | probe' 'no-such-tool-a | package-a | probe' \
      '/no/such/file | package-b:arm64 | probe' >>"$scratch/tree/tools/packages"
    mkdir "$scratch/bin"
    printf '#!/bin/sh\necho 1000\n' >"$scratch/bin/id"
    printf '#!/bin/sh\ntouch "%s/apt-get-ran"\n' "$scratch" >"$scratch/bin/apt-get"
    chmod 755 "$scratch/bin/id" "$scratch/bin/apt-get"
    apt_cache_stub 1.0
    status=0
    require_probe "$scratch/tree" >"$scratch/out" 2>&1 || status=$?
    cat "$scratch/out"
    [ "$status" -ne 0 ] || fail "succeeded with tools missing"
    [ ! -e "$scratch/apt-get-ran" ] || fail "ran apt-get without being root"
    grep -qx 'release: missing: package-a package-b:arm64' "$scratch/out" || fail "did not list the missing packages"
    grep -qx 'release: install them with: dpkg --add-architecture arm64 \&\& apt-get update \&\& apt-get install package-a package-b:arm64 (as root, or with sudo)' \
      "$scratch/out" || fail "did not give the install command"
    ;;
  still-missing-after-install)
    # As root, with an apt-get that installs without error but gives nothing:
    # the tool is named as still missing, with its package, and require fails.
    unreleased_tree
    printf '%s\n' 'no-such-tool-a | package-a | probe' '/no/such/file | package-b:arm64 | probe' \
      >>"$scratch/tree/tools/packages"
    mkdir "$scratch/bin"
    printf '#!/bin/sh\necho 0\n' >"$scratch/bin/id"
    printf '#!/bin/sh\necho "$*" >>"%s/installer-ran"\n' "$scratch" >"$scratch/bin/apt-get"
    cp "$scratch/bin/apt-get" "$scratch/bin/dpkg"
    chmod 755 "$scratch/bin/id" "$scratch/bin/apt-get" "$scratch/bin/dpkg"
    apt_cache_stub 1.0
    status=0
    require_probe "$scratch/tree" >"$scratch/out" 2>&1 || status=$?
    cat "$scratch/out"
    [ "$status" -ne 0 ] || fail "succeeded with the tools still missing"
    grep -q 'install.*package-a package-b:arm64' "$scratch/installer-ran" || fail "did not install the packages"
    grep -qx 'release: still missing after the install: no-such-tool-a (package-a) /no/such/file (package-b:arm64)' \
      "$scratch/out" || fail "did not name what is still missing"
    ;;
  package-not-in-archive)
    # A package the configured archive lacks (apt-cache finds no candidate):
    # named as such, and no install command, which could not succeed, offered.
    [ -n "$(ls /var/lib/apt/lists/*Release 2>/dev/null)" ] || { echo "no apt lists here: nothing to ask"; exit 77; }
    unreleased_tree
    printf '%s\n' 'no-such-tool-a | package-a | probe' >>"$scratch/tree/tools/packages"
    mkdir "$scratch/bin"
    printf '#!/bin/sh\necho 1000\n' >"$scratch/bin/id"
    chmod 755 "$scratch/bin/id"
    apt_cache_stub '(none)'
    status=0
    require_probe "$scratch/tree" >"$scratch/out" 2>&1 || status=$?
    cat "$scratch/out"
    [ "$status" -ne 0 ] || fail "succeeded with a tool missing"
    grep -q 'the configured archive has no package-a ' "$scratch/out" || fail "did not say the archive lacks it"
    ! grep -q 'install them with' "$scratch/out" || fail "offered an install command that cannot succeed"
    ;;
  targets-extra-field | targets-renamed-column | packages-missing-field)
    # A list of another shape is refused, naming the file and line, before anything is built.
    unreleased_tree
    case $2 in
      targets-extra-field) sed -i 's/^\(linux-s390x .*\)$/\1 | extra/' "$scratch/tree/packaging/targets" ;;
      targets-renamed-column) sed -i 's/^target \( *\)| kind /target \1| sort /' "$scratch/tree/packaging/targets" ;;
      packages-missing-field) sed -i 's/^\(cmake *| cmake *\)| build$/\1/' "$scratch/tree/tools/packages" ;;
    esac
    status=0
    (cd "$scratch/tree" && RECORD_ECHO_MAINTAINER='A B <a@b.c>' bash tools/release) >"$scratch/out" 2>&1 || status=$?
    cat "$scratch/out"
    [ "$status" -ne 0 ] || fail "released from a list of another shape"
    grep -qE '(packaging/targets|tools/packages):[0-9]+: ' "$scratch/out" || fail "did not name the file and line"
    [ ! -e "$scratch/tree/build-release" ] || fail "built something first"
    ;;
  no-maintainer)
    unreleased_tree
    status=0
    (cd "$scratch/tree" && env -u RECORD_ECHO_MAINTAINER -u DEBFULLNAME -u DEBEMAIL bash tools/release) \
      >"$scratch/out" 2>&1 || status=$?
    cat "$scratch/out"
    [ "$status" -ne 0 ] || fail "released without a maintainer"
    [ "$(wc -l <"$scratch/out")" -eq 1 ] || fail "said more than one line"
    grep -q "RECORD_ECHO_MAINTAINER.*DEBFULLNAME.*DEBEMAIL" "$scratch/out" || fail "did not say how to name one"
    [ ! -e "$scratch/tree/build-release" ] || fail "built something first"
    ;;
  cpack-no-maintainer)
    unreleased_tree
    (cd "$scratch/tree" && env -u RECORD_ECHO_MAINTAINER -u DEBFULLNAME -u DEBEMAIL \
      cmake -S . -B build -DBUILD_TESTING=OFF && cmake --build build) >/dev/null
    status=0
    (cd "$scratch/tree/build" && cpack -G DEB) >"$scratch/out" 2>&1 || status=$?
    cat "$scratch/out"
    [ "$status" -ne 0 ] || fail "made a package without a maintainer"
    tr '\n' ' ' <"$scratch/out" | tr -s ' ' | grep -q "RECORD_ECHO_MAINTAINER.*DEBFULLNAME and DEBEMAIL" ||
      fail "did not say how to name a maintainer"
    ;;
  *)
    fail "unknown case $2"
    ;;
esac
echo "ok: $2"
