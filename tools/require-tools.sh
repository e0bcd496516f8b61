#!/usr/bin/env bash
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# What the project's scripts need, from tools/packages. Sourced, it gives
#   require WHO NAME...  where each NAME is a group of tools/packages ("build",
#                        "release", a stage of .ci/run) or a target of
#                        packaging/targets (the tools to make its file), or
#                        TARGET:check (the tools to run its program here);
#   require_tools WHO TOOL...  for tools named one by one.
# Where a tool is missing, it installs its package if this runs as root with
# apt-get; otherwise it names what is missing and the command that installs
# it, and fails. Run as a script, it does the same for the NAMEs given:
#   bash tools/require-tools.sh linux-s390x windows-x86_64:check
# Packages come without their recommendations: with i386 or armhf added,
# wine64's would bring wine32, which this kernel cannot run and which breaks wine.
# shellcheck source=targets.sh
source "$(dirname "${BASH_SOURCE[0]}")/targets.sh"

# The rows of tools/packages (on standard input) that a group needs.
group_rows() { awk -F '\t' -v group="$1" '{ n = split($3, g, " "); for (i = 1; i <= n; i++) if (g[i] == group) print }'; }
# group_tools GROUP: the tools of a group, one a line.
group_tools() {
  local rows
  rows=$(packages) || return 1
  group_rows "$1" <<<"$rows" | cut -f 1
}

require() {
  local who=$1 name named rows known tools=() named_tools=()
  shift
  rows=$(packages) && known=$(target_names) || return 1
  for name in "$@"; do
    if grep -qxF "${name%:check}" <<<"$known"; then
      if [ "${name%:check}" != "$name" ]; then
        named=$(target_tools "${name%:check}" check) || return 1
      else
        named=$(target_tools "$name" build) || return 1
      fi
    else
      named=$(group_rows "$name" <<<"$rows" | cut -f 1)
      if [ -z "$named" ]; then
        echo "$who: $name is neither a group of $packages_file nor a target of $targets_file" >&2
        return 1
      fi
    fi
    # One tool a word: no tool's name has a space.
    read -r -d '' -a named_tools <<<"$named" || true
    tools+=(${named_tools[@]+"${named_tools[@]}"})
  done
  require_tools "$who" ${tools[@]+"${tools[@]}"}
}

# tool_present TOOL: a command on PATH, or a file (a glob may stand in a folder's name).
tool_present() {
  if [ "${1#/}" != "$1" ]; then compgen -G "$1" >/dev/null; else command -v "$1" >/dev/null; fi
}

# The packages of those named that the configured archive does not have: a
# package of an architecture that none of its Release files lists, or one
# that apt-cache finds no candidate for. A package of an architecture not
# yet added (dpkg --add-architecture) cannot be asked for, and is not named;
# nor is anything before the first apt-get update.
unavailable_packages() {
  command -v apt-cache >/dev/null && command -v dpkg >/dev/null || return 0
  local package architecture native archived foreign
  native=$(dpkg --print-architecture 2>/dev/null) || return 0
  [ -n "$native" ] || return 0
  foreign=$(dpkg --print-foreign-architectures)
  archived=$(sed -n 's/^Architectures: //p' /var/lib/apt/lists/*Release 2>/dev/null | tr ' ' '\n' | sort -u)
  # No lists yet (apt-get update never ran): nothing can be told.
  [ -n "$archived" ] || return 0
  local asked=() policy
  for package in "$@"; do
    architecture=${package#*:}
    [ "$architecture" != "$package" ] || architecture=$native
    if ! grep -qxF "$architecture" <<<"$archived"; then
      echo "$package"
    elif [ "$architecture" = "$native" ] || grep -qxF "$architecture" <<<"$foreign"; then
      asked+=("$package")
    fi
  done
  [ ${#asked[@]} -gt 0 ] || return 0
  # One question for them all: each apt-cache reads the whole archive's lists.
  policy=$(apt-cache policy "${asked[@]}" 2>/dev/null) || true
  # A block per package it knows, headed "NAME:" (musl-dev:arm64:).
  awk -v asked="${asked[*]}" '
    /^[^ ]/ { name = $0; sub(/:$/, "", name) }
    $1 == "Candidate:" && $2 != "(none)" { candidate[name] = 1 }
    END { n = split(asked, names, " "); for (i = 1; i <= n; i++) if (!(names[i] in candidate)) print names[i] }' <<<"$policy"
}

# A package the configured archive does not have: no command installs it
# here, so none is offered for it.
refuse_unavailable() { # who, packages...
  local who=$1 unavailable
  shift
  unavailable=$(unavailable_packages "$@")
  [ -n "$unavailable" ] || return 0
  echo "$who: missing: $*" >&2
  echo "$who: the configured archive has no $(tr '\n' ' ' <<<"$unavailable")(apt-cache finds no such package, or no such architecture): no command installs it here" >&2
  return 1
}

require_tools() {
  local who=$1 tool package rows missing=() missing_tools=() still_missing=()
  shift
  rows=$(packages) || return 1
  for tool in "$@"; do
    package=$(awk -F '\t' -v tool="$tool" '$1 == tool { print $2; exit }' <<<"$rows")
    if [ -z "$package" ]; then
      echo "$who: $packages_file names no package for $tool" >&2
      return 1
    fi
    tool_present "$tool" || { missing+=("$package"); missing_tools+=("$tool ($package)"); }
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  # A package of another architecture (musl-dev:arm64) needs that architecture added first.
  local architectures=() add_architectures=""
  mapfile -t architectures < <(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | awk '!seen[$0]++')
  for package in ${architectures[@]+"${architectures[@]}"}; do
    add_architectures+="dpkg --add-architecture $package && "
  done
  local installer=yes
  [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null || installer=no
  # The archive's lists as they are now, before anything is asked of them.
  if [ "$installer" = yes ]; then apt-get update -qq >&2 || return 1; fi
  refuse_unavailable "$who" "${missing[@]}" || return 1
  if [ "$installer" = no ]; then
    echo "$who: missing: ${missing[*]}" >&2
    echo "$who: install them with: ${add_architectures}apt-get update && apt-get install ${missing[*]} (as root, or with sudo)" >&2
    return 1
  fi
  local foreign added=()
  foreign=$(dpkg --print-foreign-architectures 2>/dev/null) || true
  for package in ${architectures[@]+"${architectures[@]}"}; do
    grep -qxF "$package" <<<"$foreign" || added+=("$package")
  done
  if [ ${#added[@]} -gt 0 ]; then
    for package in "${added[@]}"; do dpkg --add-architecture "$package"; done
    # Only now can the packages of those architectures be asked for.
    apt-get update -qq >&2 && refuse_unavailable "$who" "${missing[@]}" || return 1
  fi
  echo "$who: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2 || return 1
  # A package that installed, or was there already, may still not give the
  # tool: a wrong row of tools/packages. Say so, rather than succeed.
  for tool in "${missing_tools[@]}"; do
    tool_present "${tool% (*}" || still_missing+=("$tool")
  done
  [ ${#still_missing[@]} -eq 0 ] && return 0
  echo "$who: still missing after the install: ${still_missing[*]}" >&2
  echo "$who: each package above gives no such tool here: correct its row in $packages_file" >&2
  return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ $# -gt 0 ] || { echo "usage: bash tools/require-tools.sh GROUP|TARGET|TARGET:check..." >&2; exit 2; }
  require require-tools "$@"
fi
