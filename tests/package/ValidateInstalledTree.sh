#!/usr/bin/env bash
# Unpacks the package into a temporary folder and validates its tree as it
# would be installed: the menu entry with desktop-file-validate, and the
# metadata with the files it names (the menu entry it launches, the icon)
# with appstreamcli validate-tree. Neither may report anything, down to
# pedantic hints: validate-tree even passes a tree without metadata, with
# no more than a hint saying so.
set -euo pipefail
package=$1

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$package" "$root"

checks=$(dirname "$0")
"$checks/ValidateQuietly.sh" desktop-file-validate "$root/usr/share/applications/org.quorvane.quorvane.desktop"

echo "$ appstreamcli validate-tree --no-net --pedantic --explain <package root>"
status=0
output=$(appstreamcli validate-tree --no-net --pedantic --explain "$root" 2>&1) || status=$?
echo "$output"
echo "exit status $status"
[ "$status" -eq 0 ] && ! grep -qE '^ *[EWIP]: ' <<<"$output"
