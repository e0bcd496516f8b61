#!/bin/sh
# Builds the .deb from a configured build tree, unpacks it into a temporary root
# and runs what it installed on the canonical input.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

(cd "$build" && cpack -G DEB -B "$root/package" >/dev/null)
deb=$(ls "$root"/package/*.deb)
dpkg-deb --info "$deb" | grep -q 'Package: record-echo'
dpkg-deb -x "$deb" "$root/installed"

for file in usr/bin/record-echo usr/share/man/man1/record-echo.1; do
  [ -f "$root/installed/$file" ] || { echo "missing from the package: $file"; exit 1; }
done

printf 'program by : Kelvadon No.23\nInput No:\nInput Your Name :\nInput Your avg :\nYour No. 7 \nYour Name Ann \nAvg 3.50 \n --------------------\n------ Ann \n------ 7 \n------ 3.500000 ' >"$root/expected"
printf '7\nAnn\n3.5\n' | "$root/installed/usr/bin/record-echo" >"$root/actual"
cmp "$root/expected" "$root/actual"
echo "installed record-echo writes the expected report"
