# SPDX-License-Identifier: MIT
# Sourced by the project's scripts. require_tools NAME TOOL:PACKAGE...: where
# a tool is missing, installs its Debian package if this runs as root with
# apt-get; otherwise names what is missing and the command that installs it,
# and fails. A TOOL that starts with / is a file that must exist. Without the
# packages' recommendations: with i386 or armhf added, wine64's would bring
# wine32, which this kernel cannot run and which breaks wine.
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
  # A package of another architecture (musl-dev:arm64) needs that architecture added first.
  local package architectures=() add_architectures=""
  for package in "${missing[@]}"; do
    [ "${package#*:}" != "$package" ] && architectures+=("${package#*:}")
  done
  for package in ${architectures[@]+"${architectures[@]}"}; do
    add_architectures+="dpkg --add-architecture $package && "
  done
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "$who: installing ${missing[*]}" >&2
    for package in ${architectures[@]+"${architectures[@]}"}; do dpkg --add-architecture "$package"; done
    apt-get update -qq >&2 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2
    return
  fi
  echo "$who: missing: ${missing[*]}" >&2
  echo "$who: install them with: ${add_architectures}apt-get update && apt-get install ${missing[*]} (as root, or with sudo)" >&2
  return 1
}
