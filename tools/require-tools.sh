# SPDX-License-Identifier: MIT
# Sourced by the project's scripts. require_tools NAME TOOL:PACKAGE...: where
# a tool is missing, installs its Debian package if this runs as root with
# apt-get; otherwise names what is missing and the command that installs it,
# and fails. A TOOL that starts with / is a file that must exist.
require_tools() {
  local who=$1 tool_package tool missing=()
  shift
  for tool_package in "$@"; do
    tool=${tool_package%%:*}
    if [ "${tool#/}" != "$tool" ]; then
      [ -e "$tool" ] || missing+=("${tool_package#*:}")
    else
      command -v "$tool" >/dev/null || missing+=("${tool_package#*:}")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "$who: installing ${missing[*]}" >&2
    apt-get update -qq >&2 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2
    return
  fi
  echo "$who: missing: ${missing[*]}" >&2
  echo "$who: install them with: apt-get install ${missing[*]} (as root, or with sudo)" >&2
  return 1
}
